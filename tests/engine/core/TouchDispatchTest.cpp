// Touch routing: priorities, swallowing, claims, and nodes or listeners that change mid-touch.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "input/EventDispatcher.h"

using namespace eng;

// Named listeners write each event they hear to a shared log, and the order of its entries is what
// the tests check. The began event goes to fixed listeners with negative priority, then to nodes
// from the topmost drawn down, then to positive priorities. What onBegan returns decides whether
// that listener also hears the moves and the end, and a claimer that swallows hides the touch from
// those after it. Listeners follow their node: off stage or paused, they hear nothing.
class TouchDispatch : public EngineTest {
protected:
    std::vector<std::string> log;
    EventDispatcher& events() { return Director::instance().getEventDispatcher(); }

    // The call-backs copy name and claim because they run long after this function has returned.
    // They also hold the fixture, which outlives each tap.
    TouchListenerPtr listener(const std::string& name, bool claim, bool swallow) {
        auto l = std::make_shared<TouchListener>();
        l->swallowTouches = swallow;
        l->onBegan = [this, name, claim](const Touch&) {
            log.push_back(name + " began");
            return claim;
        };
        l->onMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
        return l;
    }
    // The frame is stepped last, so the whole touch has been dealt with when the caller reads the
    // log.
    void tap(int id = 0) {
        auto& d = Director::instance();
        d.touchBegan(id, {10, 10});
        d.touchMoved(id, {12, 10});
        d.touchEnded(id, {12, 10});
        frames(1);
    }
};

TEST_F(TouchDispatch, TopmostDrawnFirstAcrossTheTreeAndFixedAround) {
    auto back = addNode("back");
    auto front = addNode("front");
    auto deep = Node::create();
    // The z of 5 ranks deep only among the children of back and cannot lift it over front, which
    // was added to the scene later.
    back->addChild(deep, 5);  // deep in an earlier subtree: still below everything of `front`
    events().addSceneGraphListener(listener("back", false, false), back.get());
    events().addSceneGraphListener(listener("deep", false, false), deep.get());
    events().addSceneGraphListener(listener("front", false, false), front.get());
    events().addFixedListener(listener("fixed+1", false, false), 1);
    events().addFixedListener(listener("fixed-3", false, false), -3);
    tap();
    // No listener claims the touch, so all five are asked and none hears the move or the end that
    // tap also sends.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-3 began", "front began", "deep began", "back began",
                                             "fixed+1 began"}));
}

TEST_F(TouchDispatch, SwallowingClaimerKeepsTheTouchAndGetsItsMovesAndEnd) {
    auto a = addNode("a"), b = addNode("b");
    events().addSceneGraphListener(listener("a", true, false), a.get());
    // Being added later, b is drawn above a and is asked first. Its claim swallows the touch, so a
    // does not even hear the began event although it would claim too.
    events().addSceneGraphListener(listener("b", true, true), b.get());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "b moved", "b ended"}));
    log.clear();
    b->setVisible(false);  // visibility does not gate listeners: the game's hit tests do
    // The node stays on stage and only its listener goes, which lets the next touch reach a.
    events().removeListenersFor(b.get());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a moved", "a ended"}));
}

TEST_F(TouchDispatch, NonSwallowingClaimersAllHearTheTouch) {
    auto a = addNode("a"), b = addNode("b");
    events().addSceneGraphListener(listener("a", true, false), a.get());
    events().addSceneGraphListener(listener("b", true, false), b.get());
    tap();
    // Claimers keep their order through the whole touch: each phase reaches b before a.
    EXPECT_EQ(log,
              (std::vector<std::string>{"b began", "a began", "b moved", "a moved", "b ended", "a ended"}));
}

TEST_F(TouchDispatch, OffStageAndPausedNodesAreSkipped) {
    auto a = addNode("a"), b = addNode("b");
    events().addSceneGraphListener(listener("a", true, false), a.get());
    events().addSceneGraphListener(listener("b", true, false), b.get());
    a->pause();
    // Without cleanup the listener stays registered, so the silence comes from b being off stage
    // and not from a lost listener.
    b->removeFromParent(false);
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatch, NodeRemovedMidTouchHearsNothingMoreAndNothingCrashes) {
    auto a = addNode("a");
    std::weak_ptr<Node> weak = a;
    auto l = listener("a", true, true);
    // Replaces the helper's call-back. The move handler below captures the test's handle by
    // reference, so its reset really gives up that handle.
    l->onBegan = [&](const Touch&) {
        log.push_back("a began");
        return true;
    };
    l->onMoved = [&](const Touch&) {
        log.push_back("a moved");
        // The node goes away while its own listener is being called. The end of the same touch
        // then has no one to go to, which is why the log stops at the move.
        a->removeFromParent();
        a.reset();
    };
    events().addSceneGraphListener(l, a.get());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a moved"}));
    EXPECT_TRUE(weak.expired());
    // By the end of a further touch, the listener of the destroyed node must be gone from the
    // dispatcher too.
    tap();
    EXPECT_EQ(events().touchListenerCount(), 0u);
}

TEST_F(TouchDispatch, ListenerAddedDuringDispatchHearsFromNextTouch) {
    auto a = addNode("a"), b = addNode("b");
    auto la = listener("a", false, false);
    la->onBegan = [&](const Touch&) {
        log.push_back("a began");
        // b is drawn above a, so its turn in this touch has already passed by rank. The new
        // listener must not be slipped into the round that is running.
        events().addSceneGraphListener(listener("b", false, false), b.get());
        return false;
    };
    events().addSceneGraphListener(la, a.get());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"a began"}));
}

TEST_F(TouchDispatch, TouchCarriesStartAndPreviousLocations) {
    auto a = addNode("a");
    std::vector<Touch> seen;
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [&](const Touch& t) {
        // Stores copies, so each entry keeps the locations as they were at that event.
        seen.push_back(t);
        return true;
    };
    l->onMoved = [&](const Touch& t) { seen.push_back(t); };
    l->onEnded = [&](const Touch& t) { seen.push_back(t); };
    events().addSceneGraphListener(l, a.get());
    auto& d = Director::instance();
    d.touchBegan(3, {1, 2});
    d.touchMoved(3, {5, 6});
    d.touchEnded(3, {7, 8});
    d.touchMoved(4, {0, 0});  // never began: ignored
    frames(1);
    ASSERT_EQ(seen.size(), 3u);
    // The third entry is the end of the touch: it is at (7, 8), the previous location is that of
    // the move, and the start is still where the touch began.
    EXPECT_EQ(seen[2].id, 3);
    EXPECT_EQ(seen[2].getLocation(), Vec2(7, 8));
    EXPECT_EQ(seen[2].getStartLocation(), Vec2(1, 2));
    EXPECT_EQ(seen[2].getPreviousLocation(), Vec2(5, 6));
}

TEST_F(TouchDispatch, GoingToTheBackgroundCancelsEveryFingerStillDown) {
    auto a = addNode("a");
    auto l = listener("a", true, true);
    l->onCancelled = [this](const Touch& t) { log.push_back("a cancelled " + std::to_string(t.id)); };
    events().addSceneGraphListener(l, a.get());
    auto& d = Director::instance();
    d.touchBegan(1, {10, 10});
    d.touchBegan(2, {20, 10});
    frames(1);
    log.clear();
    d.enterBackground();
    EXPECT_EQ(log, (std::vector<std::string>{"a cancelled 1", "a cancelled 2"}));
    EXPECT_FALSE(d.isTouchDown(1));
    EXPECT_FALSE(d.isTouchDown(2));
    d.enterForeground();
    d.touchEnded(1, {10, 10});  // an end that comes after all is for no one
    frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchDispatch, BackKeyReachesKeyListenersOnStage) {
    auto a = addNode("a");
    std::vector<KeyCode> released;
    auto k = std::make_shared<KeyListener>();
    k->onReleased = [&](KeyCode c) { released.push_back(c); };
    events().addKeyListener(k, a.get());
    Director::instance().keyReleased(KeyCode::Back);
    frames(1);
    // The listener is kept but its node is off stage, so the second release goes unheard and the
    // list holds a single Back.
    a->removeFromParent(false);
    Director::instance().keyReleased(KeyCode::Back);
    frames(1);
    EXPECT_EQ(released, std::vector<KeyCode>{KeyCode::Back});
}
