// The node tree: drawing order, lookups, enter/exit hooks, and transforms under scale and
// rotation.
#include <vector>

#include "EngineFixture.h"

using namespace eng;

// Nodes are built into small trees, partly off stage, and then asked for their order, parent, box
// or displayed colours. Attaching a subtree to the running scene is what triggers the enter hooks,
// and removing it triggers the exit hooks. Geometry is checked with y pointing up and rotation
// clockwise, first in the parent's space and then in the world's. Only the hook test needs its own
// node type; the others use plain nodes.
class NodeTree : public EngineTest {};

TEST_F(NodeTree, ChildrenSortByZThenArrival) {
    auto p = addNode("p");
    auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    p->addChild(a, 1, "a");
    p->addChild(b, 0, "b");
    p->addChild(c, 1, "c");
    p->addChild(d, -1, "d");
    std::vector<std::string> names;
    for (auto& k : p->getChildren()) names.push_back(k->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"d", "b", "a", "c"}));
    // Setting the value a node already has must not count as a new arrival, or a would end up
    // behind c.
    a->setLocalZOrder(1);  // unchanged z keeps its place
    b->setLocalZOrder(1);  // a new z arrives last among equals
    names.clear();
    for (auto& k : p->getChildren()) names.push_back(k->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"d", "a", "c", "b"}));
    EXPECT_EQ(p->getChildByName("c"), c);
    EXPECT_EQ(p->getChildByName("zz"), nullptr);
}

TEST_F(NodeTree, EnterAndExitHooksFollowTheStage) {
    struct Probe : Node {
        std::vector<std::string>* log;
        void onEnter() override {
            // The base call comes first here and last in onExit, and it is the base that passes
            // the event to the children. This gives the nested order checked below.
            Node::onEnter();
            log->push_back("enter " + getName());
        }
        void onExit() override {
            log->push_back("exit " + getName());
            Node::onExit();
        }
    };
    std::vector<std::string> log;
    auto outer = std::make_shared<Probe>();
    // The log pointer has no default, so it must be set before the node enters the stage, where
    // the hooks use it.
    outer->log = &log;
    outer->setName("outer");
    auto inner = std::make_shared<Probe>();
    inner->log = &log;
    inner->setName("inner");
    outer->addChild(inner);
    // Neither node is on stage yet, so linking them calls no hook.
    EXPECT_TRUE(log.empty());
    scene->addChild(outer);
    EXPECT_TRUE(inner->isRunning());
    outer->removeFromParent();
    EXPECT_FALSE(inner->isRunning());
    // An override's own code runs after its children entered, and before they exit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter inner", "enter outer", "exit outer", "exit inner"}));
}

TEST_F(NodeTree, AddingANodeThatHasAParentIsRefused) {
    auto a = addNode("a"), b = addNode("b");
    auto c = Node::create();
    a->addChild(c);
    // Both this call and the next are ignored without changing either tree: c stays with a, and a
    // does not become its own child.
    b->addChild(c);
    a->addChild(a);
    EXPECT_EQ(c->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTree, BoundingBoxAndSpaceConversionsUnderScaleAndRotation) {
    auto parent = addNode();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto n = Node::create();
    parent->addChild(n);
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(10, 10);
    n->setRotation(90);  // clockwise: the content's +x points down the screen
    // The box is in the parent's space. A quarter turn makes the 40x20 content 20x40 around its
    // anchor at (10, 10), so x runs from 0 to 20 and y from -10 to 30.
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-4);
    EXPECT_NEAR(box.minY(), -10, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);

    // The content's centre lies at (10, 10) in the parent, which doubles it and adds (100, 200).
    // The next point is 20 further along the content's x, so it lies 40 lower in the world.
    EXPECT_VEC2_NEAR(n->convertToWorldSpace({20, 10}), Vec2(120, 220), 1e-3f);  // the anchor
    EXPECT_VEC2_NEAR(n->convertToWorldSpace({40, 10}), Vec2(120, 180), 1e-3f);  // +x went down
    EXPECT_VEC2_NEAR(n->convertToNodeSpace({120, 180}), Vec2(40, 10), 1e-3f);
    // The parent's scale counts here, unlike in getBoundingBox, so 20x40 becomes 40x80.
    Rect world = n->getWorldBoundingBox();
    EXPECT_NEAR(world.size.width, 40, 1e-3);
    EXPECT_NEAR(world.size.height, 80, 1e-3);

    n->setScale(-1, 1);  // flipped: the box stays a proper rectangle
    EXPECT_GT(n->getBoundingBox().size.height, 0);
}

TEST_F(NodeTree, DisplayedOpacityAndColourCascade) {
    auto p = addNode();
    p->setOpacity(128);
    p->setColor({255, 0, 128});
    auto c = Node::create();
    p->addChild(c);
    c->setOpacity(128);
    c->setColor({128, 255, 255});
    EXPECT_EQ(c->getOpacity(), 128);
    // The displayed value is the product over 255: 128 * 128 / 255 is 64.25, kept as 64, while the
    // node's own opacity stays 128. Colour multiplies per channel in the same way, so the parent's
    // zero green removes the child's.
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    EXPECT_EQ(c->getDisplayedColor(), (Color3B{128, 0, 128}));
}
