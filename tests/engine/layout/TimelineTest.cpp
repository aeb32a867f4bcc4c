// Playing a layout's timeline on its loaded tree: linear moves between keys, switches at keys,
// the picture swap, looping from a clean frame 0, the end of a single play, and the action's
// obedience to pausing and removal.
#include <cmath>

#include "LayoutFixture.h"
#include "layout/LayoutLoader.h"
#include "layout/NodeLookup.h"
#include "layout/Timeline.h"
#include "nodes/Sprite.h"

using namespace eng;

class TimelineTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        root = LayoutLoader::load("blink.csb");
        scene->addChild(root);
        star = child<Sprite>(root, "star");
        late = child(root, "late");
    }

    // Steps until the timeline stands at `frame` (it started at frame 0 when played).
    void toFrame(int frame) {
        frames(frame - at);
        at = frame;
    }

public:
    struct Expected {
        int frame;
        Vec2 starPosition;
        float starOpacity, starRotation, starScale;
        bool starVisible;
        const char* picture;
        Vec2 latePosition;
    };
    void expectFrame(const Expected& e) {
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        toFrame(e.frame);
        EXPECT_VEC2_NEAR(star->getPosition(), e.starPosition, 1e-3f);
        EXPECT_NEAR(star->getOpacity(), e.starOpacity, 0.5f);
        EXPECT_NEAR(star->getRotation(), e.starRotation, 1e-3f);
        EXPECT_FLOAT_EQ(star->getScaleX(), e.starScale);
        EXPECT_FLOAT_EQ(star->getScaleY(), e.starScale);
        EXPECT_EQ(star->isVisible(), e.starVisible);
        EXPECT_EQ(star->getPictureName(), e.picture);
        EXPECT_VEC2_NEAR(late->getPosition(), e.latePosition, 1e-3f);
    }

protected:
    NodePtr root, late;
    SpritePtr star;
    int at = 0;
};

// The keys of blink.csb: star at 0 (position, opacity 0, rotation 0), 12 (hidden, a bigger
// picture: a frame that 1/60 s steps reach a hair early) and 20 (moved up 60, opacity 255,
// scale 2, rotation 90); "late" at 10 and 40 only.
const TimelineTest::Expected kOnePlay[] = {
    {0, {100, 200}, 0, 0, 1, true, "star.png", {5, 5}},
    {5, {100, 215}, 63.75f, 22.5f, 1, true, "star.png", {5, 5}},  // before late's first key: its own place
    {10, {100, 230}, 127.5f, 45, 1, true, "star.png", {50, 5}},
    {11, {100, 233}, 140.25f, 49.5f, 1, true, "star.png", {51, 5}},
    {12, {100, 236}, 153, 54, 1, false, "star_big.png", {52, 5}},
    {19, {100, 257}, 242.25f, 85.5f, 1, false, "star_big.png", {59, 5}},
    {20, {100, 260}, 255, 90, 2, false, "star_big.png", {60, 5}},  // scale has one key: it changes there
    {40, {100, 260}, 255, 90, 2, false, "star_big.png", {80, 5}},
};

TEST_F(TimelineTest, PlaysKeysLinearlyAndSwitchesAtKeys) {
    auto timeline = Timeline::of(*root);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getFrames(), 40);
    EXPECT_FLOAT_EQ(timeline->getDuration(), 40.0f / 60.0f);

    ASSERT_NE(Timeline::play(root, false), nullptr);
    for (const auto& e : kOnePlay) expectFrame(e);
    EXPECT_EQ(star->getContentSize(), Size(16, 16));  // the swapped picture's size
    EXPECT_EQ(problemCount(), 0u) << reports();
}

TEST_F(TimelineTest, OnePlayLeavesHeldValuesAloneEndsAtItsLastFrameAndHolds) {
    auto once = Timeline::play(root, false);
    toFrame(25);
    star->setPosition(1, 1);  // past its last position key the timeline no longer writes it
    toFrame(39);
    EXPECT_EQ(star->getPosition(), Vec2(1, 1));
    EXPECT_FALSE(once->isDone());
    toFrame(40);
    EXPECT_TRUE(once->isDone());
    late->setPosition(2, 2);
    toFrame(50);
    EXPECT_EQ(late->getPosition(), Vec2(2, 2));
    EXPECT_FALSE(star->isVisible());
}

TEST_F(TimelineTest, LoopStartsEveryRoundFromTheSameState) {
    auto looping = Timeline::play(root, true);
    toFrame(45);  // frame 5 of the second round: visibility, picture and late's place as at the start
    EXPECT_FALSE(looping->isDone());
    EXPECT_VEC2_NEAR(star->getPosition(), Vec2(100, 215), 1e-3f);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(star->getPictureName(), "star.png");
    EXPECT_VEC2_NEAR(late->getPosition(), Vec2(5, 5), 1e-3f);
    toFrame(70);
    EXPECT_FALSE(star->isVisible());
    EXPECT_EQ(star->getPictureName(), "star_big.png");
}

TEST_F(TimelineTest, FollowsItsRootsPausingAndRemoval) {
    Timeline::play(root, true);
    toFrame(10);
    root->pause();
    frames(10);
    EXPECT_VEC2_NEAR(star->getPosition(), Vec2(100, 230), 1e-3f);
    root->resume();
    frames(5);
    EXPECT_VEC2_NEAR(star->getPosition(), Vec2(100, 245), 1e-3f);

    root->removeFromParent();
    scene->addChild(root);
    frames(5);
    EXPECT_VEC2_NEAR(star->getPosition(), Vec2(100, 245), 1e-3f);
}

TEST_F(TimelineTest, HoldsItsNodesWeakly) {
    Timeline::play(root, true);
    std::weak_ptr<Node> gone = late;
    root->removeChild(late);
    late.reset();
    EXPECT_TRUE(gone.expired());
    frames(50);  // the track of the dead node is skipped
    EXPECT_VEC2_NEAR(star->getPosition(), Vec2(100, 230), 1e-3f);
}

TEST_F(TimelineTest, PlayingALayoutWithoutTimelineIsReported) {
    auto plain = LayoutLoader::load("panel.csb");
    EXPECT_EQ(Timeline::of(*plain), nullptr);
    EXPECT_EQ(Timeline::play(plain, false), nullptr);
    ASSERT_EQ(problemCount(), 1u);
    EXPECT_NE(problemMessages()[0].find("layout \"panel.csb\" has no timeline"), std::string::npos)
        << reports();
}
