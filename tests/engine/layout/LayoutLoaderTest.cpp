// Loading layout files into node trees: every fixture loads cleanly with every property in place,
// and missing, malformed or doubtful files give one clear report naming the file and the spot.
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "layout/LayoutLoader.h"
#include "layout/LayoutRegistry.h"
#include "layout/NodeLookup.h"
#include "nodes/Label.h"
#include "nodes/Layer.h"
#include "nodes/ParticleSystem.h"
#include "nodes/ProgressBar.h"
#include "nodes/Sprite.h"

using namespace eng;

class LayoutLoaderTest : public LayoutTest {};

TEST_F(LayoutLoaderTest, EveryFixtureLayoutLoadsWithoutReports) {
    int loaded = 0;
    for (auto& entry : std::filesystem::directory_iterator(fixtureDir())) {
        // The iterator does not go into subfolders, so the faulty layouts under broken/ stay out
        // of this loop.
        if (entry.path().extension() != ".csb") continue;
        auto root = LayoutLoader::load(entry.path().filename().string());
        EXPECT_GT(root->getChildrenCount(), 0u) << entry.path();
        ++loaded;
    }
    // Without a minimum the test would pass even if the folder held no layouts and the loop
    // checked nothing.
    EXPECT_GE(loaded, 2);
    EXPECT_EQ(problemCount(), 0u) << reports();
}

TEST_F(LayoutLoaderTest, NodesGetTheirTypesAndEveryProperty) {
    auto root = LayoutLoader::load("panel.csb");
    ASSERT_EQ(problemCount(), 0u) << reports();
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getContentSize(), Size(680, 1024));

    std::vector<std::string> order;
    for (auto& c : root->getChildren()) order.push_back(c->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"shade", "plain", "panel"}));  // z, then file order

    auto shade = child<LayerColor>(root, "shade");
    EXPECT_EQ(shade->getColor(), Color3B::black());
    EXPECT_EQ(shade->getOpacity(), 128);
    EXPECT_EQ(shade->getLocalZOrder(), -1);
    EXPECT_EQ(shade->getContentSize(), Size(680, 1024));  // the design size when none is given

    auto panel = child(root, "panel");
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getPosition(), Vec2(340, 200));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(panel->getContentSize(), Size(400, 300));
    EXPECT_EQ(panel->getScaleX(), 1.5f);
    EXPECT_EQ(panel->getScaleY(), 0.5f);
    EXPECT_EQ(panel->getRotation(), 30);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getColor(), Color3B(255, 128, 0));
    EXPECT_EQ(panel->getLocalZOrder(), 2);

    auto star = child<Sprite>(panel, "star");
    EXPECT_EQ(star->getPictureName(), "star.png");
    EXPECT_EQ(star->getContentSize(), Size(8, 8));
    EXPECT_TRUE(star->isFlippedX());
    EXPECT_FALSE(star->isFlippedY());
    EXPECT_EQ(star->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(star->getPosition(), Vec2(10, 20));
    EXPECT_EQ(star->getTag(), 3);
    EXPECT_EQ(child<Sprite>(panel, "holder")->getContentSize(), Size(50, 60));

    auto title = child<Label>(panel, "title");
    EXPECT_EQ(title->getString(), "AiB");
    EXPECT_EQ(title->getFont(), "blocks.json");
    EXPECT_EQ(title->getFontSize(), 24);
    EXPECT_EQ(title->getTextColor(), Color4B(10, 20, 30, 200));
    EXPECT_NEAR(title->getContentSize().width, 43.2f, 1e-4) << "the fixture font's advances 8, 4, 6 at 24/10";

    auto progress = child<ProgressBar>(panel, "progress");
    EXPECT_EQ(progress->getPictureName(), "bar.png");
    EXPECT_EQ(progress->getPercentage(), 40);
    EXPECT_EQ(progress->getDirection(), ProgressBar::Direction::BottomToTop);
    EXPECT_EQ(progress->getAnchorPoint(), Vec2(0, 0));

    auto sparks = child<ParticleSystem>(panel, "sparks");
    EXPECT_EQ(sparks->getFileName(), "sparks.plist");
    EXPECT_EQ(sparks->getTotalParticles(), 10);

    auto plain = child(root, "plain");
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(plain->getContentSize(), Size(0, 0));
    EXPECT_EQ(plain->getTag(), Node::kNoTag);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_EQ(problemCount(), 0u) << reports();
}

TEST_F(LayoutLoaderTest, MalformedLayoutsAreReportedWithTheSpotAndGiveAnEmptyNode) {
    // Builds well-formed JSON, so that depth is its only fault. Each of the 1000 steps opens an
    // object and an array, the second loop closes them in reverse, and the innermost node is an
    // empty object.
    std::string deep = R"({"root": )";
    for (int i = 0; i < 1000; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 1000; ++i) deep += "]}";
    deep += "}";
    struct Case {
        const char* file;
        const char* text;  // null: read the file from the fixtures
        std::vector<std::string> fragments;
    };
    // Reports give a node's place twice: by names, as in "root/panel/star", and by its path in the
    // JSON, as in /root/children/0/children/0. A node without a name shows as "#" and its index,
    // so the first child of a nameless root is "#root/#0". In swap.csb frame 1 lies within the
    // 5-frame timeline, which leaves the picture on a plain node as the only thing wrong.
    const Case cases[] = {
        {"broken/bad_json.csb",
         nullptr,
         {"layout \"broken/bad_json.csb\": not valid JSON at byte 59", "line 2, column 57"}},
        {"broken/wrong_type.csb",
         nullptr,
         {"layout \"broken/wrong_type.csb\": node \"root/panel/star\" (at /root/children/0/children/0/scale)",
          "\"scale\" must be two numbers [x, y], not \"big\""}},
        {"broken/unknown_type.csb",
         nullptr,
         {"node \"root/ok\" (at /root/children/0/type)",
          "one of node, sprite, label, layerColor, progressBar, particle", "not \"button\""}},
        {"swap.csb",
         R"({"timeline": {"frames": 5}, "root": {"children": [{"keys": [{"frame": 1, "picture": "a.png"}]}]}})",
         {"node \"#root/#0\" key 0 (at /root/children/0/keys/0/picture)",
          "only sprites swap pictures, and this node is a node"}},
        {"fade.csb",
         R"({"root": {"name": "r", "opacity": 300}})",
         {"\"opacity\" must be a number from 0 to 255, not 300"}},
        {"rootless.csb",
         R"({"format": "velk-layout"})",
         {"layout \"rootless.csb\"", "there is no \"root\" node"}},
        {"deep.csb", deep.c_str(), {"nodes are nested too deeply"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        clearProblems();
        // For text given here the file name serves only as the name in reports; without text it is
        // the path to load.
        auto root = c.text ? LayoutLoader::loadFromText(c.text, c.file) : LayoutLoader::load(c.file);
        // One fault drops the whole tree: in wrong_type.csb the bad value sits in a grandchild,
        // yet not even its parent is kept.
        EXPECT_EQ(root->getChildrenCount(), 0u);
        EXPECT_EQ(root->getParent(), nullptr);
        ASSERT_EQ(problemCount(ProblemKind::BrokenFile), 1u) << reports();
        // Together with the count above, this shows that the fault caused no second report of
        // another kind. Stopping here also protects the index into the messages below.
        ASSERT_EQ(problemCount(), 1u) << reports();
        for (auto& f : c.fragments)
            EXPECT_NE(problemMessages()[0].find(f), std::string::npos) << f << "\n" << reports();
        // The stand-in's own lookups stay quiet: the one cause is reported already.
        child(root, "title");
        EXPECT_EQ(problemCount(), 1u) << reports();
    }
}

TEST_F(LayoutLoaderTest, MissingLayoutIsReportedOnceAndGivesAnEmptyNode) {
    auto root = LayoutLoader::load("nothere.csb");
    auto again = LayoutLoader::load("nothere.csb");
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // Each failed load gives its own node, so what a caller adds to one does not turn up in
    // another.
    EXPECT_NE(root, again);
    // Two loads, one report: repeats of the same missing file are not reported again.
    ASSERT_EQ(problemCount(ProblemKind::MissingFile), 1u) << reports();
    EXPECT_NE(problemMessages()[0].find("\"nothere.csb\""), std::string::npos) << reports();
    child(root, "title");
    EXPECT_EQ(problemCount(), 1u) << reports();
}

TEST_F(LayoutLoaderTest, DoubtfulContentIsReportedAndTheRestLoads) {
    struct Case {
        const char* text;
        std::string fragment;
    };
    // Mistakes that can be left out without harming the tree: an unknown key, a key frame at 12
    // when the timeline ends at 10, and key frames in a layout with no timeline to place them on.
    const Case cases[] = {
        {R"({"root": {"name": "root", "colour": [1, 2, 3], "children": [{"name": "a"}]}})",
         "(at /root/colour): unknown key \"colour\" ignored"},
        {R"({"timeline": {"frames": 10},
             "root": {"name": "root", "children": [{"name": "a", "keys": [{"frame": 12, "position": [0, 0]}]}]}})",
         "key frame 12 is past the timeline's 10 frames"},
        {R"({"root": {"name": "root", "children": [{"name": "a", "keys": [{"frame": 1, "position": [0, 0]}]}]}})",
         "key frames ignored: the layout has no \"timeline\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        clearProblems();
        auto root = LayoutLoader::loadFromText(c.text, "doubt.csb");
        // Finding the child shows that only the doubtful part was dropped; a malformed layout
        // would have given a node without children.
        EXPECT_NE(findChild(root, "a"), nullptr);
        ASSERT_EQ(problemCount(), 1u) << reports();
        EXPECT_NE(problemMessages()[0].find(c.fragment), std::string::npos) << reports();
    }
}

TEST_F(LayoutLoaderTest, RecordsOfLoadedTreesDieWithTheirTrees) {
    // Measured first because other trees may already have records; only the growth matters.
    size_t before = LayoutRegistry::instance().size();
    auto kept = LayoutLoader::load("blink.csb");
    // Each returned tree is discarded at the end of its statement and must take its record along.
    // Only the kept tree may add to the count, giving before + 1, where records that outlived
    // their trees would give before + 501.
    for (int i = 0; i < 500; ++i) LayoutLoader::load("blink.csb");
    EXPECT_EQ(LayoutRegistry::instance().size(), before + 1);
    // The kept tree's own record must survive the removal of 500 others made from the same file.
    EXPECT_EQ(layoutFileOf(*kept), "blink.csb");
}
