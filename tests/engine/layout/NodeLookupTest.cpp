// Finding named nodes: a missing one is reported once with its parent and layout and replaced by
// a detached placeholder of the asked type; optional lookups answer null quietly.
#include <functional>

#include "LayoutFixture.h"
#include "layout/LayoutLoader.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"

using namespace eng;

// Loads panel.csb for each test, runs lookups from its root and its "panel" node, then reads the
// recorded problems to see what was reported. child, childByTag, childAtPath and descendant must
// hand back a node even on a miss, so placeholder and report text are checked together. findChild
// and findPath must answer null and leave the record empty. One record serves all lookups of a
// test, so the counts are exact and the table of misses clears it before each case.
class NodeLookupTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        root = LayoutLoader::load("panel.csb");
        // Looked up with findChild because a miss there gives null, which the assert can stop on;
        // child would answer a placeholder and the test would run on with it.
        panel = findChild(root, "panel");
        ASSERT_NE(panel, nullptr);
    }
    NodePtr root, panel;
};

TEST_F(NodeLookupTest, MissingChildIsReportedOnceAndReplacedByADetachedPlaceholder) {
    auto first = child(panel, "lian");
    auto second = child(panel, "lian");
    ASSERT_EQ(problemCount(ProblemKind::MissingNode), 1u) << reports();
    EXPECT_EQ(problemMessages()[0], "missing node: \"lian\" under \"panel\" in layout \"panel.csb\"");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getName(), "lian");
    EXPECT_NE(first, second);  // each caller gets its own; none shares changes with another
    EXPECT_EQ(panel->getChildrenCount(), 5u);

    // Below a placeholder everything is a placeholder, quietly: the cause is reported already.
    auto deeper = childAtPath<Sprite>(first, "mianmo/eye");
    EXPECT_EQ(deeper->getParent(), nullptr);
    EXPECT_EQ(problemCount(), 1u) << reports();
}

TEST_F(NodeLookupTest, RequiredLookupsFindWhatIsThere) {
    EXPECT_EQ(child(root, "panel"), panel);
    EXPECT_EQ(childByTag(panel, 3)->getName(), "star");
    EXPECT_EQ(childAtPath<Sprite>(root, "panel/star")->getPictureName(), "star.png");
    // Empty path segments are skipped: the leading, doubled and trailing slashes leave just
    // "panel", then "star".
    EXPECT_EQ(childAtPath(root, "/panel//star/"), child(panel, "star"));
    EXPECT_EQ(descendant<Sprite>(root, "holder")->getContentSize(), Size(50, 60));
    EXPECT_EQ(problemCount(), 0u) << reports();
}

TEST_F(NodeLookupTest, EachKindOfMissReportsWhatWasWantedWhere) {
    struct Case {
        // A callable, so that the lookup runs inside the loop after the record is cleared and not
        // while the table is being built.
        std::function<NodePtr()> lookup;
        std::string message;
    };
    // In the first case the report names the segment that failed, "cat" under "panel"; "ear" below
    // it adds no second report.
    const Case cases[] = {
        {[&] { return childAtPath(root, "panel/cat/ear"); },
         "\"cat\" under \"panel\" in layout \"panel.csb\""},
        {[&] { return childByTag(panel, 42); }, "tag 42 under \"panel\" in layout \"panel.csb\""},
        {[&] { return descendant(root, "tail"); },
         "\"tail\" (anywhere) under \"root\" in layout \"panel.csb\""},
        {[&] { return child<Sprite>(root, "plain"); },
         "\"plain\" under \"root\" in layout \"panel.csb\" is a Node, not a Sprite"},
        {[&] { return child(Node::create(), "x"); }, "\"x\" under an unnamed Node"},
        {[&] { return child(nullptr, "x"); }, "\"x\" under a missing node"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        clearProblems();
        auto found = c.lookup();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getParent(), nullptr);
        ASSERT_EQ(problemCount(ProblemKind::MissingNode), 1u) << reports();
        EXPECT_EQ(problemMessages()[0], "missing node: " + c.message);
    }
}

TEST_F(NodeLookupTest, OptionalLookupsAnswerNullQuietly) {
    EXPECT_EQ(findChild(root, "nothing"), nullptr);
    EXPECT_EQ(findPath(root, "panel/nothing/star"), nullptr);
    // child would report a miss, so the zero count below also proves that "star" was really found.
    EXPECT_EQ(findPath(root, "panel/star"), child(panel, "star"));
    EXPECT_EQ(findChild(nullptr, "x"), nullptr);
    EXPECT_EQ(problemCount(), 0u) << reports();
}

TEST_F(NodeLookupTest, NodesKnowTheLayoutTheyCameFromEvenInsideAnother) {
    auto inner = LayoutLoader::load("blink.csb");
    panel->addChild(inner);
    EXPECT_EQ(layoutFileOf(*child(panel, "star")), "panel.csb");
    // Both layouts have a "star", so the answer has to come from the node itself and not from the
    // top of the tree it now hangs in.
    EXPECT_EQ(layoutFileOf(*child(inner, "star")), "blink.csb");
    EXPECT_EQ(layoutFileOf(*scene), "");
    // Called only for its report; the placeholder is dropped.
    child(inner, "moon");
    ASSERT_EQ(problemCount(), 1u);
    EXPECT_EQ(problemMessages()[0], "missing node: \"moon\" under \"root\" in layout \"blink.csb\"");
}
