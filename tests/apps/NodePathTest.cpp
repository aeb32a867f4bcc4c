#include "NodePath.h"

#include "EngineFixture.h"

namespace velkcat {
namespace {

class NodePathTest : public EngineTest {
protected:
    // Names a node by what it is, so a failure says which one was found.
    eng::NodePtr child(const eng::NodePtr& parent, const std::string& name, const std::string& label,
                       int z = 0) {
        auto n = eng::Node::create();
        n->setName(name);
        n->setTag(static_cast<int>(labels.size()));
        labels.push_back(label);
        parent->addChild(n, z);
        return n;
    }
    std::string found(const std::string& path) {
        auto p = NodePath::parse(path);
        if (!p) return "(bad path)";
        auto n = p->find(*scene);
        return n ? labels[static_cast<size_t>(n->getTag())] : "(none)";
    }
    std::vector<std::string> labels;
};

TEST_F(NodePathTest, TheMatchDrawnLastWins) {
    auto panel = child(scene, "panel", "panel");
    child(panel, "btn", "panel btn");
    auto overlay = child(scene, "overlay", "overlay", 5);
    child(overlay, "btn", "overlay btn");
    auto under = child(scene, "under", "under", -1);
    child(under, "btn", "under btn");
    // A child with negative z draws before its parent, so the parent of the same name is on top.
    auto item = child(scene, "item", "outer item", 1);
    child(item, "item", "inner item", -1);

    EXPECT_EQ(found("btn"), "overlay btn");
    EXPECT_EQ(found("panel/btn"), "panel btn");
    EXPECT_EQ(found("under/btn"), "under btn");
    EXPECT_EQ(found("item"), "outer item");
    EXPECT_EQ(found("item/item"), "inner item");

    // Raising the panel above the overlay changes who is on top.
    panel->setLocalZOrder(9);
    EXPECT_EQ(found("btn"), "panel btn");
}

TEST_F(NodePathTest, ShownNodesWinOverHiddenOnes) {
    auto a = child(scene, "a", "a");
    child(a, "btn", "a btn");
    auto b = child(scene, "b", "b");
    child(b, "btn", "b btn");

    b->setVisible(false);  // a hidden ancestor hides the match
    EXPECT_EQ(found("btn"), "a btn");
    a->setVisible(false);  // nothing shown: the topmost match still answers
    EXPECT_EQ(found("btn"), "b btn");
}

TEST_F(NodePathTest, TheWholeChainMustMatch) {
    auto a = child(scene, "a", "a");
    auto b = child(a, "b", "a/b");
    child(b, "c", "a/b/c");
    auto x = child(scene, "x", "x");
    child(x, "c", "x/c");

    EXPECT_EQ(found("a/b/c"), "a/b/c");
    EXPECT_EQ(found("b/c"), "a/b/c");  // the chain may start anywhere
    EXPECT_EQ(found("x/c"), "x/c");
    EXPECT_EQ(found("a/c"), "(none)");  // a is c's grandparent, not its parent
    EXPECT_EQ(found("x/b/c"), "(none)");
    EXPECT_EQ(found("nothing"), "(none)");
}

TEST(NodePathParse, RefusesEmptyNames) {
    for (auto bad : {"", "/", "a/", "/a", "a//b"}) EXPECT_FALSE(NodePath::parse(bad)) << bad;
    auto p = NodePath::parse("ui/Cat 1/lian");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->names(), (std::vector<std::string>{"ui", "Cat 1", "lian"}));
}

}  // namespace
}  // namespace velkcat
