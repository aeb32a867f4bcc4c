// Every picture the build's pack put into an atlas draws exactly as its own file does: each one
// is drawn once through the engine's texture cache (a region of its atlas page) and once from its
// own file read alone, on the same coloured ground, and the two frames must match pixel for pixel.
// A page stored unlike its index says (trimmed, shifted, denser) or an index entry pointing at the
// wrong place shows here as pictures cut or overlapping their neighbours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolTestSupport.h"
#include "core/Diagnostics.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "display/Display.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"
#include "render/Image.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace {

// Every atlassed picture fits an eighth of a 1024 page; the window leaves a margin around it.
constexpr int kWindow = 160;
constexpr int kTolerance = 2;  // channel steps of rounding between two draws of the same texels

struct Drawn {
    eng::Image frame;
    int width = 0, height = 0;
};

class AtlasPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("VELK_ASSETS");
        pack = root && *root ? root : VELK_PACK_DIR;
        auto& director = eng::Director::instance();
        director.reset();
        director.setWindowSize({kWindow, kWindow});
        scene = eng::Scene::create();
        director.runWithScene(scene);
        tooltest::usePack(pack);
        eng::DisplayOptions options;
        options.size = {kWindow, kWindow};
        options.headless = true;
        display = eng::Display::open(options);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        display.reset();
        eng::FileUtils::instance().reset();
        eng::TextureCache::instance().clear();
        eng::Director::instance().reset();
    }

    // The picture drawn at (16, 16) from its bottom-left corner over an orange ground, so both
    // colour and coverage differences show.
    eng::Image draw(const eng::TexturePtr& texture) {
        scene->removeAllChildren();
        scene->addChild(eng::LayerColor::create({230, 120, 40, 255}));
        auto sprite = eng::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(16, 16);
        scene->addChild(sprite);
        auto shot = display->screenshot();
        EXPECT_TRUE(shot.has_value());
        return shot ? std::move(*shot) : eng::Image{};
    }

    std::filesystem::path pack;
    eng::ScenePtr scene;
    std::unique_ptr<eng::Display> display;
};

TEST_F(AtlasPicturesTest, EveryPictureDrawnFromItsAtlasMatchesItsOwnFile) {
    const auto index = nlohmann::json::parse(tooltest::readAll(pack / "atlas/index.json")).at("pictures");
    ASSERT_GT(index.size(), 0u);
    std::vector<std::string> wrong;
    for (const auto& [name, place] : index.items()) {
        auto fromAtlas = eng::TextureCache::instance().get(name);
        ASSERT_NE(fromAtlas, nullptr) << name;
        ASSERT_NE(fromAtlas->atlas(), nullptr) << name << " is listed but not drawn from its atlas";
        auto own = eng::Image::loadPng(pack / name);
        ASSERT_TRUE(own) << name;
        EXPECT_EQ(own->width(), place.at(3).get<int>()) << name;
        EXPECT_EQ(own->height(), place.at(4).get<int>()) << name;
        const eng::Image a = draw(fromAtlas);
        const eng::Image b = draw(eng::Texture::fromImage(*own, name + " alone"));
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const eng::Color4B p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(p.r - q.r) > kTolerance || std::abs(p.g - q.g) > kTolerance ||
                    std::abs(p.b - q.b) > kTolerance || std::abs(p.a - q.a) > kTolerance) {
                    if (differing++ == 0) firstX = x, firstY = y;
                }
            }
        if (differing > 0)
            wrong.push_back(name + " (" + place.at(0).get<std::string>() + "): " + std::to_string(differing) +
                            " pixels differ, the first at (" + std::to_string(firstX) + ", " +
                            std::to_string(firstY) + ") from the top left");
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pictures draw unlike their own files:\n"
                               << ::testing::PrintToString(wrong);
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
}

}  // namespace
