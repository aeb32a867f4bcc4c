// One frame's drawing, written down instead of drawn: the scene is visited into a record, the
// record is compared with the previous frame's, and only then drawn into the real renderer. A
// frame that draws exactly what the previous one drew (the same triangles, colours, pictures
// with the same content, clips and targets) changes nothing on screen and need not be drawn at
// all; a frame that differs in a few draws changes only the area those draws covered, before and
// after, which is all a renderer that still holds the previous frame has to draw again.
// Pictures are told apart by their content stamp, so a picture changed in place counts as a
// change. A frame that draws into a render target counts as changed everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/Renderer.h"

namespace eng {

class FrameRecord : public Renderer {
public:
    // Starts an empty record of a frame drawn into an output of `output` pixels.
    void start(Size output);

    void beginFrame(Color4B clear) override;
    void endFrame() override {}
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void drawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color,
                  BlendMode blend) override;
    void pushClip(const Rect& windowRect) override;
    void popClip() override;
    Size outputSize() const override { return output_; }
    // Drawing into a target is written down like the rest, and done when the record is drawn.
    bool pushTarget(Texture& target) override;
    void popTarget() override;
    void clear(Color4B color) override;

    // The part of the window where this frame's pixels may differ from `previous`'s: nothing
    // (an empty rectangle) when both draw the same, the whole window when they differ in kind.
    Rect changedArea(const FrameRecord& previous) const;
    // Draws the record into `out`: the whole frame, or with `within`, only that part of the
    // window (the renderer keeps the rest from the frame drawn before).
    void drawInto(Renderer& out, std::optional<Rect> within = std::nullopt) const;

private:
    enum class Kind : uint8_t { Triangles, Quad, PushClip, PopClip, PushTarget, PopTarget, Clear };
    struct Command {
        explicit Command(Kind k) : kind(k) {}
        Kind kind;
        BlendMode blend = BlendMode::Alpha;
        Texture* texture = nullptr;
        uint64_t stamp = 0;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        Rect rect;  // a clip's rectangle; for draws into the window, what they cover
        Color4B color;
    };
    void addDraw(Kind kind, const Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount);
    bool sameDraw(const Command& a, const FrameRecord& other, const Command& b) const;
    Rect window() const { return {{0, 0}, output_}; }

    Size output_;
    std::optional<Color4B> clearColor_;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int targetDepth_ = 0;
    std::vector<int> clipDepths_{0};  // clips pushed, in the window and in each target begun
    bool drawsIntoTargets_ = false;
};

}  // namespace eng
