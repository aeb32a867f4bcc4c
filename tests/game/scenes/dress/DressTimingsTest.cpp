// Dress-up as it looks while it happens: a category tap clicks and flashes grey; a necklace flies
// from the tapped icon to the neck in 0.5 s, growing from nothing, and lands with the sparkle
// sanhua.plist and the chime lingling.mp3; shoes change at once with the same sparkle and chime; a
// dress pulled out flies to the cat in 0.3 s while it turns a full 360 degrees and shrinks to 0.85;
// and a list opens at its far end and glides back to its first item in 0.5 s.
#include <algorithm>

#include "DressSession.h"
#include "kit/VelkEffectLayer.h"
#include "kit/buttons/NavigationSteps.h"

namespace velk::test {
namespace {

size_t played(const GameHarness& game, const std::string& sound) {
    auto effects = game.sounds("effect");
    return static_cast<size_t>(std::count(effects.begin(), effects.end(), sound));
}

size_t burstsOf(const std::string& file) {
    auto all = bursts();
    return static_cast<size_t>(std::count_if(
        all.begin(), all.end(), [&](const std::string& b) { return b.rfind(file + "@", 0) == 0; }));
}

TEST(DressTimings, ACategoryTapClicksAndFlashesGrey) {
    DressSession dress;
    dress.game.clearSounds();
    auto shoe = dress.scene()->getChildren();
    dress.game.touchDown(GameHarness::centreOf(*dress.game.node("tool/tool1/shoe")));
    dress.game.frames(1);
    dress.game.touchUp(GameHarness::centreOf(*dress.game.node("tool/tool1/shoe")));
    dress.game.frames(1);
    EXPECT_EQ(played(dress.game, "click_btn.mp3"), 1u);
    const eng::Color3B flash = dress.game.node("tool/tool1/shoe")->getColor();
    EXPECT_NE(flash, eng::Color3B::white()) << "grey right after the tap";
    dress.game.step(1.0f);
    EXPECT_EQ(dress.game.node("tool/tool1/shoe")->getColor(), eng::Color3B::white()) << "white again";
}

TEST(DressTimings, ANecklaceFliesFromTheTapToTheNeckInHalfASecondAndLandsWithASparkle) {
    DressSession dress;
    dress.turnPage(true);
    dress.openCategory("tool/tool2/neck");
    auto icon = dress.icon("xianglian1");
    const eng::Vec2 tap = GameHarness::centreOf(*icon);
    const std::string before = dress.picture("neck");
    dress.game.clearSounds();
    const size_t sparkles = burstsOf("sanhua.plist");
    dress.game.touchDown(tap);
    dress.game.frames(1);
    dress.game.touchUp(tap);
    dress.game.frames(1);  // the tap is chosen on this frame: the flight starts
    auto cat = dress.scene()->getCat();
    auto flier = cat->getChildren().back();
    ASSERT_EQ(flier->getName(), "4/2/xiangquan1.png") << "the flying necklace is the cat's last child";
    const eng::Vec2 start = cat->convertToNodeSpace(tap);
    EXPECT_NEAR(flier->getPositionX(), start.x, 20) << "it starts at the tapped icon";
    EXPECT_NEAR(flier->getPositionY(), start.y, 20);
    EXPECT_LT(flier->getScale(), 0.1f) << "from nothing";
    dress.game.step(0.25f);
    EXPECT_NEAR(flier->getScale(), 0.5f, 0.1f) << "half grown half-way";
    EXPECT_EQ(dress.picture("neck"), before);
    // It lands 0.5 s (30 frames) after the tap was chosen, the 0.25 s gone by included.
    const int landed = 15 + framesUntil(
                                dress.game, [&] { return dress.picture("neck") != before; }, 40);
    EXPECT_NEAR(landed, 30, 1) << "frames from the tap to the landing";
    EXPECT_EQ(dress.picture("neck"), "4/2/xiangquan1.png");
    EXPECT_EQ(flier->getParent(), nullptr) << "the flier is gone";
    EXPECT_EQ(burstsOf("sanhua.plist"), sparkles + 1);
    EXPECT_EQ(played(dress.game, "lingling.mp3"), 1u);
}

TEST(DressTimings, ShoesChangeAtOnceWithASparkleAndTheChime) {
    DressSession dress;
    dress.openCategory("tool/tool1/shoe");
    dress.game.clearSounds();
    const size_t sparkles = burstsOf("sanhua.plist");
    dress.game.tapAt(GameHarness::centreOf(*dress.icon("xie3")));
    EXPECT_EQ(dress.held("shoe"), std::vector<std::string>{"4/2/xie3.png"});
    EXPECT_EQ(burstsOf("sanhua.plist"), sparkles + 1);
    EXPECT_EQ(played(dress.game, "lingling.mp3"), 1u);
}

TEST(DressTimings, APulledDressFliesToTheCatInAThirdOfASecondTurningOnceAround) {
    DressSession dress;
    dress.openCategory("tool/tool1/dress");
    const eng::Vec2 from = GameHarness::centreOf(*dress.icon("lianyiqun3"));
    const auto window = eng::Director::instance().getWindowSize();
    dress.game.dragAt(from, {window.width * 0.3f, window.height * 0.5f}, 0.5f);  // lifts on its last frame
    auto copy = VelkEffectLayer::getInstance()->getChildByTag(10000);
    ASSERT_NE(copy, nullptr) << "the dragged dress flies on";
    // 0.3 s to the cat, then 0.3 s turning once around while it shrinks to 0.85; then it is worn.
    const float turnedFrom = copy->getRotation();
    dress.game.step(0.3f);
    EXPECT_NEAR(copy->getRotation(), turnedFrom, 15.0f) << "no turn on the way";
    dress.game.step(0.15f);
    EXPECT_NEAR(copy->getRotation() - turnedFrom, 180.0f, 20.0f) << "half a turn half-way through it";
    const int worn = 27 + framesUntil(
                              dress.game, [&] { return dress.picture("dress") == "4/2/YIFU3.png"; }, 30);
    EXPECT_NEAR(worn, 36, 1) << "frames from the lift to the arrival (0.6 s)";
    EXPECT_NEAR(copy->getRotation() - turnedFrom, 360.0f, 0.5f) << "a full turn";
    EXPECT_NEAR(copy->getScale(), 0.85f, 0.01f);
}

TEST(DressTimings, AListOpensAtItsFarEndAndGlidesBackInHalfASecond) {
    DressSession dress;
    dress.game.tap("tool/tool1/shoe");
    auto table = dress.scene()->getListView()->getTable();
    ASSERT_NE(table, nullptr);
    const eng::Vec2 far = table->maxContentOffset(), first = table->minContentOffset();
    ASSERT_NE(far, first) << "the list is longer than its window";
    // The glide takes 0.5 s (30 frames) from the frame the list was built on.
    const int glided = framesUntil(
        dress.game, [&] { return table->getContentOffset() == first; }, 60);
    EXPECT_NEAR(glided, 29, 1) << "frames after the tap's last one";
}

}  // namespace
}  // namespace velk::test
