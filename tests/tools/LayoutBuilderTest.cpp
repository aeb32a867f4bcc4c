// The layout builder writes what the engine's loader reads: a layout built in C++ loads back
// into the same tree (types, names, tags, transforms, colours, order, pictures, timeline), and
// values the engine would misread are refused while the pack is being made.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "director/Director.h"
#include "layout/Layout.h"
#include "layout/LayoutLoader.h"
#include "layout/Timeline.h"
#include "nodes/Sprite.h"
#include "pack/Pack.h"
#include "paint/Canvas.h"

using assetgen::Key;
using assetgen::Layout;
using assetgen::PackError;

// Gives each test its own pack folder holding two small pictures under common/, with the engine
// pointed at it. Layouts go from builder to loader as text, so no layout file is ever written.
class LayoutBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is shared by the whole process, so state from an earlier test has to go
        // first.
        eng::Director::instance().reset();
        assetgen::Pack pack(dir.path(), nullptr);
        pack.addPicture("common/dot.png", assetgen::Canvas(20, 10));
        pack.addPicture("common/other.png", assetgen::Canvas(6, 4));
        // This also empties the texture cache and the problem list, so a later problemCount()
        // covers only what the test itself loads.
        tooltest::usePack(dir.path());
    }
    // The file lookup is a singleton that still points into dir, and dir is destroyed with the
    // fixture right after this.
    void TearDown() override { eng::FileUtils::instance().reset(); }

    eng::NodePtr load(const Layout& layout) {
        return eng::LayoutLoader::loadFromText(layout.document(), layout.fileName());
    }

    TempFolder dir;
};

TEST_F(LayoutBuilderTest, EverySetPropertyLoadsBack) {
    Layout layout("screen.csb");
    // Setters return the node they were called on, so the chain ends in the panel itself. Nodes
    // are held by pointer, which keeps this reference good while more are added.
    auto& panel =
        layout.node("panel").at(10, 20).size(300, 200).scale(2, 0.5).rotation(15).opacity(1).tag(7).z(3);
    // A bare name is found through the "common" search path, while "common/other.png" below is
    // found straight under the root; both forms have to load.
    panel.sprite("dot", "dot.png")
        .at(5, 6)
        .anchor(0, 1)
        .color(100, 150, 200)
        .visible(false)
        .flip(true, false);
    panel.sprite("late", "common/other.png").z(-1);
    layout.layerColor("shade", 10, 20, 30, 680, 1024).opacity(128);

    eng::NodePtr root = load(layout);
    ASSERT_EQ(eng::problemCount(), 0u) << tooltest::problems();
    // The test sets no size on the layout; 680 is the design width that the Layout constructor
    // gives the root.
    EXPECT_EQ(root->getContentSize().width, 680);
    auto p = root->getChildByName("panel");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getPosition().x, 10);
    EXPECT_EQ(p->getPosition().y, 20);
    EXPECT_EQ(p->getContentSize().height, 200);
    EXPECT_FLOAT_EQ(p->getScaleX(), 2);
    EXPECT_FLOAT_EQ(p->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(p->getRotation(), 15);
    // Opacity runs from 0 to 255, so 1 is almost invisible. A reader that took it for a fraction
    // would return 255 here.
    EXPECT_EQ(p->getOpacity(), 1);
    EXPECT_EQ(p->getTag(), 7);
    EXPECT_EQ(p->getLocalZOrder(), 3);

    auto dot = std::dynamic_pointer_cast<eng::Sprite>(p->getChildByName("dot"));
    ASSERT_TRUE(dot);
    // No size() was set on the sprite, so the width comes from the 20 by 10 canvas made in
    // SetUp().
    EXPECT_EQ(dot->getContentSize().width, 20);  // the picture's own size
    EXPECT_EQ(dot->getAnchorPoint().y, 1);
    EXPECT_EQ(dot->getColor().g, 150);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_TRUE(dot->isFlippedX());
    ASSERT_EQ(p->getChildrenCount(), 2u);
    EXPECT_EQ(p->getChildByName("late")->getLocalZOrder(), -1);
    EXPECT_EQ(root->getChildByName("shade")->getOpacity(), 128);
}

TEST_F(LayoutBuilderTest, TimelineKeysPlayOnTheLoadedTree) {
    Layout layout("moving.csb");
    layout.timeline(60);
    // The keys are added backwards, frame 30 before frame 0, to show that the builder sorts them.
    layout.sprite("arrow", "dot.png")
        .at(100, 100)
        .key(Key(30).position(130, 100).picture("other.png"))
        .key(Key(0).position(100, 100).opacity(0));

    eng::NodePtr root = load(layout);
    ASSERT_EQ(eng::problemCount(), 0u) << tooltest::problems();
    auto timeline = eng::Timeline::of(*root);
    ASSERT_TRUE(timeline);
    // 60 frames last one second, so the engine plays a timeline at 60 frames a second.
    EXPECT_FLOAT_EQ(timeline->getDuration(), 1.0f);
    ASSERT_EQ(timeline->getTracks().size(), 1u);
    const auto& track = timeline->getTracks()[0];
    ASSERT_EQ(track.position.keys.size(), 2u);
    EXPECT_EQ(track.position.keys[0].first, 0);  // keys come out in frame order
    EXPECT_EQ(track.position.keys[1].second.x, 130);
    // Each property has its own list of keys: both frames set a position, but only frame 30 sets a
    // picture.
    ASSERT_EQ(track.picture.keys.size(), 1u);
    EXPECT_EQ(track.picture.keys[0].second, "other.png");
}

TEST_F(LayoutBuilderTest, ReferencesListEveryNamedAssetOnce) {
    Layout layout("refs.csb");
    layout.timeline(10);
    layout.sprite("a", "dot.png").key(Key(5).picture("other.png"));
    layout.sprite("b", "dot.png");
    layout.node("box").particle("p", "burst.plist");
    layout.label("l", "Hi").font("fonts/default.otf");
    layout.progressBar("bar", "bar.png");
    // "dot.png" is used by two sprites yet listed once, "other.png" is named only by a key, and
    // the list is in alphabetical order.
    EXPECT_EQ(layout.references(), (std::vector<std::string>{"bar.png", "burst.plist", "dot.png",
                                                             "fonts/default.otf", "other.png"}));
}

TEST_F(LayoutBuilderTest, RefusesWhatTheEngineWouldMisread) {
    Layout layout("bad.csb");
    // These five calls throw at once, since each value can be judged without the rest of the
    // layout.
    EXPECT_THROW(layout.sprite("s", "dot.png").opacity(256), PackError);
    EXPECT_THROW(layout.node("n").size(-1, 5), PackError);
    EXPECT_THROW(layout.child("absent"), PackError);
    EXPECT_THROW(layout.node("k").key(Key(2)).key(Key(2)), PackError);
    EXPECT_THROW(layout.timeline(0), PackError);

    Layout noTimeline("keys.csb");
    // This key is accepted for now because timeline() may still be called later; only document()
    // can tell that it never was.
    noTimeline.node("n").key(Key(5).opacity(10));
    EXPECT_THROW(noTimeline.document(), PackError);

    Layout tooLate("late.csb");
    tooLate.timeline(20);
    // Frame 21 is the first one past a 20-frame timeline. The node sits two levels deep so that
    // the message has to give the whole path from the root.
    tooLate.node("deep").node("n").key(Key(21).opacity(10));
    try {
        tooLate.document();
        FAIL() << "a key after the timeline's end was written";
    } catch (const PackError& e) {
        EXPECT_NE(std::string(e.what()).find("\"late.csb\", node root/deep/n"), std::string::npos)
            << e.what();
    }
}
