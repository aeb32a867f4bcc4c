// Helpers for the widget tests: a renderer that records what nodes ask it to draw (so geometry,
// texture coordinates and batching can be checked without a window), the folder of the small
// fixture files, and plain textures made in code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "SourceTree.h"
#include "core/Diagnostics.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Texture.h"

struct RecordedDraw {
    const eng::Texture* texture = nullptr;
    std::vector<eng::Vertex> vertices;
    std::vector<int> indices;
    eng::BlendMode blend = eng::BlendMode::Alpha;
};

class RecordingRenderer : public eng::Renderer {
public:
    std::vector<RecordedDraw> draws;

    void beginFrame(eng::Color4B) override {}
    void endFrame() override {}
    void drawTriangles(const eng::Texture* texture, const eng::Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, eng::BlendMode blend) override {
        draws.push_back(
            {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
    }
    void pushClip(const eng::Rect&) override {}
    void popClip() override {}
    eng::Size outputSize() const override { return {768, 1024}; }

    // Draws `node` where it stands in its tree, children included.
    void record(eng::Node& node) {
        draws.clear();
        eng::DrawState parent = node.getParent() ? node.getParent()->worldDrawState() : eng::DrawState{};
        node.visit(*this, parent);
    }
};

inline std::string widgetFixture(const std::string& name) {
    return (sourceTree("tests/engine/fixtures/widgets") / name).string();
}

inline eng::TexturePtr plainTexture(int width, int height, eng::Color4B color = {255, 255, 255, 255}) {
    eng::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, color);
    return eng::Texture::fromImage(image, "plain");
}

// Engine tests that also start from no reported problems.
class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::clearProblems();
    }
    // Messages reported since the test began that mention `word`.
    static size_t reportsMentioning(const std::string& word) {
        size_t n = 0;
        for (auto& m : eng::problemMessages()) n += m.find(word) != std::string::npos;
        return n;
    }
};
