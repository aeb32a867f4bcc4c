// Fitting layouts drawn for 680 x 1024 to the window: the scale factors, the nine alignments
// under each scale rule on portrait, tall and landscape windows, and timeline layouts.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "SourceTree.h"
#include "director/Director.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "services/layouts/VelkReaderManager.h"

namespace velk::test {
namespace {

using SM = VelkScreenManager;

const std::string kSlide = sourceTree("tests/game/fixtures/spine/slide.csb").string();

class ScreenFit : public ::testing::Test {
protected:
    void SetUp() override { saved_ = eng::Director::instance().getWindowSize(); }
    void TearDown() override { eng::Director::instance().setWindowSize(saved_); }
    static void window(float w, float h) { eng::Director::instance().setWindowSize({w, h}); }

private:
    eng::Size saved_;
};

TEST_F(ScreenFit, ScaleFactorsFollowTheWindow) {
    struct Case {
        eng::Size window;
        float fullX, fullY, big, small;
    };
    const Case cases[] = {
        {{768, 1024}, 1.129412f, 1.0f, 1.129412f, 1.0f},
        {{1080, 1920}, 1.588235f, 1.875f, 1.875f, 1.588235f},
        {{1024, 768}, 1.505882f, 0.75f, 1.505882f, 0.75f},
        {{1360, 2048}, 2.0f, 2.0f, 2.0f, 2.0f},  // equal ratios: big and small agree
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.window));
        window(c.window.width, c.window.height);
        EXPECT_NEAR(SM::getScreenFullScaleX(), c.fullX, 1e-5);
        EXPECT_NEAR(SM::getScreenFullScaleY(), c.fullY, 1e-5);
        EXPECT_NEAR(SM::getScreenBigScale(), c.big, 1e-5);
        EXPECT_NEAR(SM::getScreenSmallScale(), c.small, 1e-5);
        EXPECT_EQ(SM::getScreenBigScale680_1024(), SM::getScreenBigScale());
        EXPECT_EQ(SM::getScreenSmallScale680_1024(), SM::getScreenSmallScale());
    }
}

TEST_F(ScreenFit, PlacesTheDesignRectangleByAlignment) {
    struct Case {
        eng::Size window;
        SCALETYPE scale;
        ALIGNTYPE align;
        eng::Vec2 scaleXY, position;
    };
    const Case cases[] = {
        {{768, 1024}, SCALE_SMALL, ALIGN_CENTER, {1, 1}, {44, 0}},
        {{768, 1024}, SCALE_SMALL, ALIGN_RIGHT_BOTTOM, {1, 1}, {88, 0}},
        {{768, 1024}, SCALE_SMALL, ALIGN_LEFT_TOP, {1, 1}, {0, 0}},
        {{768, 1024}, SCALE_BIG, ALIGN_CENTER, {1.129412f, 1.129412f}, {0, -66.2588f}},
        {{768, 1024}, SCALE_FULL, ALIGN_CENTER, {1.129412f, 1}, {0, 0}},
        {{1080, 1920}, SCALE_SMALL, ALIGN_CENTER, {1.588235f, 1.588235f}, {0, 146.8235f}},
        {{1080, 1920}, SCALE_SMALL, ALIGN_TOP_CENTER, {1.588235f, 1.588235f}, {0, 293.6471f}},
        {{1080, 1920}, SCALE_SMALL, ALIGN_BOTTOM_CENTER, {1.588235f, 1.588235f}, {0, 0}},
        {{1080, 1920}, SCALE_BIG, ALIGN_CENTER, {1.875f, 1.875f}, {-97.5f, 0}},
        {{1080, 1920}, SCALE_FULL_Y, ALIGN_RIGHT_TOP, {1.875f, 1.875f}, {-195, 0}},
        {{1080, 1920}, SCALE_FULL_X, ALIGN_LEFT_CENTER, {1.588235f, 1.588235f}, {0, 146.8235f}},
        {{1024, 768}, SCALE_SMALL, ALIGN_CENTER, {0.75f, 0.75f}, {257, 0}},
        {{1024, 768}, SCALE_SMALL, ALIGN_RIGHT_CENTER, {0.75f, 0.75f}, {514, 0}},
        {{1024, 768}, SCALE_BIG, ALIGN_RIGHT_TOP, {1.505882f, 1.505882f}, {0, -774.0235f}},
        {{1024, 768}, SCALE_FULL, ALIGN_BOTTOM_CENTER, {1.505882f, 0.75f}, {0, 0}},
        // Values outside the rules: the layout's own scale stays, the position is (0, 0).
        {{768, 1024}, static_cast<SCALETYPE>(0), ALIGN_CENTER, {0.5f, 0.5f}, {214, 256}},
        {{768, 1024}, SCALE_SMALL, static_cast<ALIGNTYPE>(1), {1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.window) + " scale " + std::to_string(c.scale) + " align " +
                     std::to_string(c.align));
        window(c.window.width, c.window.height);
        auto root = eng::Node::create();
        root->setScale(0.5f);
        root->setPosition(7, 7);
        root->setContentSize({10, 10});  // never used: the design size counts
        VelkReaderManager::fitToScreen(*root, c.align, c.scale);
        EXPECT_NEAR(root->getScaleX(), c.scaleXY.x, 1e-4);
        EXPECT_NEAR(root->getScaleY(), c.scaleXY.y, 1e-4);
        EXPECT_VEC2_NEAR(root->getPosition(), c.position, 1e-3);
    }
}

TEST_F(ScreenFit, NodeScaleAndVisibilityLookUpTheAncestors) {
    auto outer = eng::Node::create(), middle = eng::Node::create(), leaf = eng::Node::create();
    outer->addChild(middle);
    middle->addChild(leaf);
    outer->setScale(2, 3);
    middle->setScale(0.5f, 0.25f);
    leaf->setScale(4, 1);
    EXPECT_FLOAT_EQ(SM::getScreenNodeScaleX(leaf.get()), 4.0f);
    EXPECT_FLOAT_EQ(SM::getScreenNodeScaleY(leaf.get()), 0.75f);

    leaf->setVisible(false);
    EXPECT_TRUE(SM::getScreenNodeVisible(leaf.get())) << "the node's own flag does not count";
    outer->setVisible(false);
    EXPECT_FALSE(SM::getScreenNodeVisible(leaf.get()));
}

TEST(ReaderManager, LoadsAndFitsALayoutFromTheAssets) {
    PlainSceneViews plain;
    GameHarness game;
    auto bg = VelkReaderManager::getNodeFromStudio("kaichang_beijing.csb", ALIGN_CENTER, SCALE_BIG);
    EXPECT_GT(bg->getChildrenCount(), 0u);
    EXPECT_EQ(bg->getParent(), nullptr);
    EXPECT_NEAR(bg->getScale(), 1.129412f, 1e-5);
    EXPECT_VEC2_NEAR(bg->getPosition(), eng::Vec2(0, -66.2588f), 1e-3);
}

TEST(ReaderManager, ATimelinePlayedOnceRemovesItsLayoutAtTheEnd) {
    PlainSceneViews plain;
    GameHarness game;
    auto once = VelkReaderManager::getActionNodeFromStudio(kSlide, ALIGN_LEFT_BOTTOM, SCALE_SMALL, false);
    auto looping = VelkReaderManager::getActionNodeFromStudio(kSlide, ALIGN_LEFT_BOTTOM, SCALE_SMALL, true);
    VelkMainLayer::getInstance()->addChild(once);
    VelkMainLayer::getInstance()->addChild(looping);
    auto dot = once->getChildByName("dot");

    game.frames(15);
    EXPECT_NEAR(dot->getPositionX(), 150, 1e-3);
    game.frames(14);
    EXPECT_NE(once->getParent(), nullptr);
    game.frames(1);
    EXPECT_EQ(once->getParent(), nullptr) << "30 frames of timeline: gone at 0.5 s";
    game.step(2.0f);
    EXPECT_NE(looping->getParent(), nullptr) << "a looping layout stays until its owner removes it";
}

}  // namespace
}  // namespace velk::test
