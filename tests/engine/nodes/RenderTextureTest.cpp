#include <filesystem>
#include <thread>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "nodes/Layer.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "render/RenderFixture.h"

using eng::Color4B;

namespace {

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kTransparent{0, 0, 0, 0};

class RenderTextureTest : public RenderBackendTest {
protected:
    void SetUp() override {
        RenderBackendTest::SetUp();
        eng::clearProblems();
        scene->addChild(eng::LayerColor::create(kBlue));
        // A half-transparent red square inside a moved parent, and a green one elsewhere.
        auto holder = eng::Node::create();
        holder->setPosition(10, 10);
        scene->addChild(holder);
        red = eng::Sprite::createWithTexture(solidTexture(8, 8, {255, 0, 0, 255}));
        red->setPosition(10, 10);
        red->setOpacity(128);
        holder->addChild(red);
        auto green = eng::Sprite::createWithTexture(solidTexture(8, 8, {0, 255, 0, 255}));
        green->setPosition(44, 44);
        scene->addChild(green);
    }
    eng::RenderTexturePtr snapshotOfRed() {
        auto rt = eng::RenderTexture::create(kSize, kSize);
        rt->begin();
        rt->visit(*red);
        rt->end();
        return rt;
    }

    eng::SpritePtr red;
    TempFolder folder;
    const std::filesystem::path dir = folder.path();
};

TEST_P(RenderTextureTest, HoldsOnlyWhatWasVisitedWhereItIsOnScreen) {
    auto img = snapshotOfRed()->readPixels();
    ASSERT_EQ(img.width(), kSize);
    ASSERT_EQ(img.height(), kSize);
    // Straight colour with the half alpha it was drawn with, at its world place (20, 20).
    EXPECT_TRUE(colorNear(pixelAt(img, 20, 20), {255, 0, 0, 128}, 3));
    EXPECT_TRUE(colorNear(pixelAt(img, 44, 44), kTransparent, 0)) << "a node that was not visited";
    EXPECT_TRUE(colorNear(pixelAt(img, 5, 5), kTransparent, 0)) << "the background was not visited";
    EXPECT_TRUE(colorNear(pixelAt(img, 30, 20), kTransparent, 0));
}

TEST_P(RenderTextureTest, ItsSpriteShowsTheSnapshotLikeTheOriginal) {
    if (software()) GTEST_SKIP() << "SDL's software renderer blends premultiplied pictures approximately";
    auto rt = snapshotOfRed();
    red->setVisible(false);
    // Centred on the render texture's origin: at the window's centre it covers the window.
    rt->setPosition(32, 32);
    scene->addChild(rt);
    auto img = drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(img, 20, 20), {128, 0, 127, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(img, 5, 5), kBlue, 0));
}

TEST_P(RenderTextureTest, ClearFillsAndEmpties) {
    auto rt = snapshotOfRed();
    rt->clear({0, 255, 0, 128});
    EXPECT_TRUE(colorNear(pixelAt(rt->readPixels(), 20, 20), {0, 255, 0, 128}, 3));
    rt->clear(kTransparent);
    EXPECT_TRUE(colorNear(pixelAt(rt->readPixels(), 20, 20), kTransparent, 0));
    // begin() keeps what is there: two visits add up.
    rt->begin();
    rt->visit(*red);
    rt->visit(*red);
    rt->end();
    EXPECT_TRUE(colorNear(pixelAt(rt->readPixels(), 20, 20), {255, 0, 0, 191}, 3));
}

// The pixels are read after the next frame, the PNG written on another thread, and the caller
// hears of it on its own thread once the work is collected.
TEST_P(RenderTextureTest, SavesAPngWithAlphaAfterTheNextFrame) {
    std::filesystem::create_directories(dir);
    auto path = dir / "snapshot.png";
    auto rt = snapshotOfRed();
    int calls = 0;
    bool ok = false;
    std::thread::id heardOn;
    rt->saveToFile(path, [&](bool success) {
        ++calls;
        ok = success;
        heardOn = std::this_thread::get_id();
    });
    const auto expected = rt->readPixels();
    rt.reset();  // the save still happens
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    frames(1);
    eng::Director::instance().finishBackgroundWork();
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    auto loaded = eng::Image::loadPng(path);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->byteSize(), expected.byteSize());
    EXPECT_TRUE(std::equal(expected.data(), expected.data() + expected.byteSize(), loaded->data()));
    EXPECT_EQ(pixelAt(*loaded, 20, 20).a, pixelAt(expected, 20, 20).a);

    // An unwritable path: the callback hears of it.
    eng::clearProblems();
    snapshotOfRed()->saveToFile(dir / "no-such-folder" / "x.png", [&](bool success) { ok = success; });
    frames(1);
    eng::Director::instance().finishBackgroundWork();
    EXPECT_FALSE(ok);
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::Other), 1u) << "reported on the frames' thread";
}

TEST_P(RenderTextureTest, DrawingItselfIsRefused) {
    auto rt = snapshotOfRed();
    scene->addChild(rt);
    rt->begin();
    rt->visit(*rt);
    rt->end();
    EXPECT_GE(eng::problemCount(eng::ProblemKind::Other), 1u);
    EXPECT_TRUE(colorNear(pixelAt(rt->readPixels(), 20, 20), {255, 0, 0, 128}, 3));
}

INSTANTIATE_RENDER_BACKENDS(RenderTextureTest);

class RenderTextureWithoutRendererTest : public EngineTest {};

TEST_F(RenderTextureWithoutRendererTest, ReportsAndDoesNothing) {
    eng::clearProblems();
    ASSERT_EQ(eng::Director::instance().getRenderer(), nullptr);
    auto rt = eng::RenderTexture::create(32, 32);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getSprite()->getContentSize(), eng::Size(32, 32));
    auto node = addNode();
    rt->begin();
    rt->visit(*node);
    rt->end();
    rt->clear({255, 0, 0, 255});
    EXPECT_TRUE(rt->readPixels().empty());
    int calls = 0;
    bool ok = true;
    TempFolder folder;
    rt->saveToFile(folder.path() / "never-written.png", [&](bool s) {
        ++calls;
        ok = s;
    });
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_GE(eng::problemCount(eng::ProblemKind::Other), 1u);
}

TEST_F(RenderTextureWithoutRendererTest, RefusesUnusableSizes) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {100000, 10}}) {
        eng::clearProblems();
        EXPECT_EQ(eng::RenderTexture::create(w, h), nullptr) << w << "x" << h;
        EXPECT_EQ(eng::problemCount(), 1u);
    }
}

}  // namespace
