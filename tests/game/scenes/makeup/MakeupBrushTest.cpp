// The makeup brushes as the child handles them: a pulled brush is turned -45 degrees and paints
// with DRAW_COPY, radius 25 and gap filling from where the finger is; each move paints at the
// tilted brush's tip, w x 0.70710677 to the left of the finger and h x 0.5 x 0.70710677 above it;
// the brushing sound plays only while the tip is over the brush's face layer; and a list opens at
// its far end and glides back to its first item in 0.5 s.
#include "MakeupSession.h"
#include "kit/buttons/NavigationSteps.h"
#include "paint/VelkDrawManager.h"

namespace velk::test {
namespace {

eng::Vec2 inLayer(const eng::NodePtr& layer, eng::Vec2 world) {
    return layer->convertToNodeSpace(world);
}

TEST(MakeupBrush, APulledBrushIsTurnedAndPaintsWithRadius25FromTheFinger) {
    MakeupSession makeup;
    makeup.pickUp("tool/tool1/yanxianbi");
    auto copy = makeup.panel()->getDropingView();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getRotation(), -45.0f);
    auto* paint = VelkDrawManager::getInstance();
    EXPECT_EQ(paint->getRadius(), 25);
    EXPECT_TRUE(paint->getIsAuto());
    EXPECT_EQ(paint->getDrawType(), DRAW_COPY);
    // The stroke's first sample is the finger itself, not the brush's tip.
    const eng::Vec2 first = paint->getLastSample(), finger = inLayer(makeup.face("yanxian"), makeup.finger);
    EXPECT_NEAR(first.x, finger.x, 0.01f);
    EXPECT_NEAR(first.y, finger.y, 0.01f);
    makeup.drop();
}

TEST(MakeupBrush, EachMovePaintsAtTheTipOfTheTiltedBrush) {
    for (const char* brush : {"tool/tool1/yanxianbi", "tool/tool2/yanyingbi"}) {
        MakeupSession makeup;
        if (std::string(brush).find("tool2") != std::string::npos) makeup.goToPage(2);
        makeup.pickUp(brush);
        auto copy = makeup.panel()->getDropingView();
        ASSERT_NE(copy, nullptr) << brush;
        const eng::Vec2 to = makeup.finger + eng::Vec2{-30, 20};
        makeup.game.touchMove(to);
        makeup.game.frames(1);
        const eng::Size size = copy->getContentSize();
        const eng::Vec2 tip = to + eng::Vec2{size.width * -0.70710677f * copy->getScaleX(),
                                             size.height * 0.5f * 0.70710677f * copy->getScaleY()};
        const eng::Vec2 sample = VelkDrawManager::getInstance()->getLastSample();
        const eng::Vec2 expected =
            inLayer(std::string(brush).find("yanying") != std::string::npos ? makeup.face("yanying")
                                                                            : makeup.face("yanxian"),
                    tip);
        EXPECT_NEAR(sample.x, expected.x, 0.05f) << brush;
        EXPECT_NEAR(sample.y, expected.y, 0.05f) << brush;
        makeup.finger = to;
        makeup.drop();
    }
}

TEST(MakeupBrush, TheBrushingSoundPlaysOnlyOverTheFaceLayer) {
    MakeupSession makeup;
    makeup.pickUp("tool/tool1/yanxianbi");
    makeup.game.clearSounds();
    // The tip well away from the face: over the top left corner of the window.
    const eng::Vec2 away = eng::Vec2{60, 960} - makeup.tipOffset();
    for (int i = 0; i < 6; ++i) {
        makeup.game.touchMove(away + eng::Vec2{static_cast<float>(i % 2), 0});
        makeup.game.frames(1);
    }
    auto effects = makeup.game.sounds("effect");
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "shua.mp3"), 0) << "no brushing off the face";
    makeup.strokeOver(makeup.face("yanxian"));
    effects = makeup.game.sounds("effect");
    EXPECT_GE(std::count(effects.begin(), effects.end(), "shua.mp3"), 1) << "brushing over the liner's layer";
    makeup.drop();
}

TEST(MakeupBrush, AListOpensAtItsFarEndAndGlidesBackInHalfASecond) {
    MakeupSession makeup;
    makeup.game.tap("tool/tool1/yanxianhe");  // the eyeliner box: list 6, twelve colours
    auto table = makeup.list()->getTable();
    ASSERT_NE(table, nullptr);
    // The tap's two frames: the list was built on the first.
    const eng::Vec2 far = table->maxContentOffset(), first = table->minContentOffset();
    ASSERT_NE(far, first) << "the list is longer than its window";
    // The glide takes 0.5 s (30 frames) from the frame the list was built on.
    const int glided = framesUntil(
        makeup.game, [&] { return table->getContentOffset() == first; }, 60);
    EXPECT_NEAR(glided, 29, 1) << "frames after the tap's last one";
}

}  // namespace
}  // namespace velk::test
