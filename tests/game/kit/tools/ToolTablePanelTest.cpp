// The tool-table panel's run, on the tests' own three-page layout and a table of its own: what
// is picked up and what not, the step a pick-up marks, the effect's context and its say over
// the copy, the drop, taps, a locked tool's shake, the guiding hand's drag to the cat, and a panel
// whose scene has gone.
#include <cmath>
#include <memory>

#include "FixturePanel.h"
#include "PanelGestures.h"

#include "kit/ToolTablePanel.h"
#include "minigames/VideoFailView.h"
#include "nodes/Sprite.h"

namespace velk::test {
namespace {

struct Work {
    int moves = 0;
    int drops = 0;
    bool holdCopy = false;   // the effect ends every move, so the copy stays where it is
    bool layOnMove = false;  // the effect lays the tool down for good at the next move
    eng::NodePtr catSeen;
    eng::Vec2 lastAt;
};

struct Scene {
    eng::NodePtr getCat() const { return cat; }
    void onCloseEye(bool closed) { eyes.push_back(closed); }
    eng::NodePtr cat = eng::Node::create();
    std::vector<bool> eyes;
};

class RecordingEffect : public ToolEffect<Work> {
public:
    bool onMoved(ToolContext<Work>& context, const eng::Touch&, eng::Vec2 at) const override {
        ++context.work.moves;
        context.work.catSeen = context.cat;
        context.work.lastAt = at;
        context.closeEyes(true);
        if (context.work.layOnMove) {
            context.lay();
            return false;
        }
        return !context.work.holdCopy;
    }
    void onDropped(ToolContext<Work>& context) const override { ++context.work.drops; }
};

const RecordingEffect kEffect;
const PanelTool<Work> kTable[] = {
    {.name = "shuzi",
     .copyPicture = "common/xingxing.png",
     .step = 0,
     .point = {0, 0, 0, 10},
     .effect = &kEffect},
    {.name = "shuazi",
     .copyPicture = "common/xingxing.png",
     .step = 1,
     .copyScale = 0.5f,
     .effect = &kEffect},
    {.name = "pen", .copyPicture = "common/xingxing.png", .jumpsOnTap = false},
    {.name = "kouhong_2", .copyPicture = "common/xingxing.png", .step = 2},  // locked in the lock table
};

class TablePanel : public ToolTablePanel<Scene, Work> {
public:
    static std::shared_ptr<TablePanel> create(const std::shared_ptr<Scene>& scene) {
        return createView<TablePanel>([&](TablePanel& panel) { panel.setScene(scene); });
    }
    void onRun() override {
        setToolTable(kTable);
        openUI({"toolpanel.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X});
        for (auto& page : eng::child(getUINode(), "tool")->getChildren())
            for (auto& tool : page->getChildren()) VelkLockManager::getInstance()->addNodeLock(tool.get());
        setMaxPage(3);
        onInitPage(false);
        getSteps().reset(3);
    }
    void onDropEndCallBack(const eng::Touch&) override { onDropEndViewFlyEffect(false); }
    void onToolPickedUp(const Tool& tool, eng::Sprite& copy) override {
        calls.push_back("pickedUp:" + std::string(tool.name));
        copy.setRotation(-45);
    }
    void onBeforeDrop() override { calls.push_back("beforeDrop"); }
    void onToolPutDown() override { calls.push_back("putDown"); }
    void onOtherToolClick(eng::Node& node) override { calls.push_back("other:" + node.getName()); }
    // With `ownTap`, taps go through the panel's own hook, which leaves the jumping hints be.
    void onTap(eng::Node& node, const eng::Touch& touch) override {
        if (!ownTap) return ToolTablePanel::onTap(node, touch);
        calls.push_back("tap:" + node.getName());
        tapTool(node);
    }
    bool ownTap = false;
    std::vector<std::string> calls;
};

class ToolTablePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(HarnessOptions{{680, 1024}});
        eng::FileUtils::instance().addSearchPath(toolFixtures().string());
        view.emplace(SCENE_MASK, [this] {
            panel = TablePanel::create(scene);
            return panel;
        });
        changeScene("SCENE_MASK");
        game->step(1.1f + kIntroSlide);
        ASSERT_TRUE(panel);
    }
    void TearDown() override {
        panel.reset();
        game.reset();
        view.reset();
    }
    eng::Vec2 centre(std::string_view path) const {
        return GameHarness::centreOf(*eng::findPath(panel->getUINode(), path));
    }
    // Presses the tool on the page shown and pulls it up 100 points.
    eng::Vec2 pull(std::string_view path) { return pullUp(*game, *eng::findPath(panel->getUINode(), path)); }
    void goToPage(int page) {
        panel->setCurrentPage(page);
        panel->onInitPage(true);
        game->step(kSnap);
    }

    std::optional<GameHarness> game;
    std::optional<ScopedSceneView> view;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    std::shared_ptr<TablePanel> panel;
};

TEST_F(ToolTablePanelTest, APickUpMakesTheCopyWithItsExtrasAndMarksTheStep) {
    pull("tool/tool1/shuazi");
    auto copy = panel->getDropingView();
    ASSERT_TRUE(copy);
    EXPECT_EQ(panel->getDropNode()->getName(), "shuazi");
    EXPECT_FLOAT_EQ(copy->getScaleX(), 0.5f) << "the table's copy scale, times the small scale of 1";
    EXPECT_TRUE(panel->getSteps().isStepDone(1));
    EXPECT_FALSE(panel->getSteps().isStepDone(0));
    EXPECT_EQ(panel->getMoveCount(), 0);
    EXPECT_EQ(panel->calls, std::vector<std::string>{"pickedUp:shuazi"});
    EXPECT_FLOAT_EQ(copy->getRotation(), -45) << "the panel's own extra on the copy";
}

TEST_F(ToolTablePanelTest, LockedToolsAndNodesOutsideTheTableStayPut) {
    pull("tool/tool1/mao");
    EXPECT_FALSE(panel->getDropNode()) << "mao is not in the table";
    game->touchUp(centre("tool/tool1/mao"));
    game->frames(1);
    goToPage(2);
    pull("tool/tool2/kouhong_2");
    EXPECT_FALSE(panel->getDropNode()) << "a locked tool is not picked up";
    EXPECT_FALSE(panel->getSteps().isStepDone(2));
}

TEST_F(ToolTablePanelTest, TheEffectWorksAtTheWorkingPointWithTheSceneAndHasItsSayOverTheCopy) {
    goToPage(3);
    auto finger = pull("tool/tool3/shuzi");
    auto copy = panel->getDropingView();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(panel->getSteps().isStepDone(0));
    finger += eng::Vec2{30, 0};
    game->touchMove(finger);
    game->frames(1);
    const auto& work = panel->getWork();
    EXPECT_EQ(work.moves, 1);
    EXPECT_EQ(panel->getMoveCount(), 1);
    EXPECT_EQ(work.catSeen, scene->cat) << "the context carries the scene's cat";
    EXPECT_VEC2_NEAR(work.lastAt, (finger + eng::Vec2{0, 10 * copy->getScaleY()}), 1e-3);
    EXPECT_VEC2_NEAR(copy->getPosition(), finger, 1e-3) << "the copy follows the finger";
    EXPECT_EQ(scene->eyes, std::vector<bool>{true}) << "the effect closed the eyes through the scene";

    panel->getWork().holdCopy = true;
    game->touchMove(finger + eng::Vec2{40, 0});
    game->frames(1);
    EXPECT_VEC2_NEAR(copy->getPosition(), finger, 1e-3) << "an effect that ends the move keeps the copy";

    game->touchUp(finger);
    game->frames(1);
    EXPECT_EQ(work.drops, 1);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"pickedUp:shuzi", "beforeDrop", "putDown"}));
    EXPECT_EQ(scene->eyes.back(), false) << "the eyes open at the drop";
    game->step(kFlyBack);
    EXPECT_FALSE(panel->getDropingView()) << "the copy flew home";
}

TEST_F(ToolTablePanelTest, AToolLaidDuringTheMoveLeavesNothingToDrop) {
    auto finger = pull("tool/tool1/shuazi");
    panel->getWork().layOnMove = true;
    game->touchMove(finger + eng::Vec2{10, 0});
    game->frames(1);
    EXPECT_FALSE(panel->getDropNode());
    EXPECT_FALSE(panel->getDropingView()) << "the copy is gone";
    EXPECT_FALSE(eng::findPath(panel->getUINode(), "tool/tool1/shuazi")->isVisible()) << "the tool stays out";
    game->touchUp(finger);
    game->frames(1);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"pickedUp:shuazi", "beforeDrop"}))
        << "a lift with nothing in hand";
    EXPECT_EQ(panel->getWork().drops, 0);
}

TEST_F(ToolTablePanelTest, TapsJumpTheTableToolsAndHandTheRestToThePanel) {
    game->tapAt(centre("tool/tool1/shuazi"));
    EXPECT_EQ(eng::findPath(panel->getUINode(), "tool/tool1/shuazi")->getNumberOfRunningActions(), 1u);
    game->tapAt(centre("tool/tool1/pen"));
    game->tapAt(centre("tool/tool1/mao"));
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"other:pen", "other:mao"}));
}

TEST_F(ToolTablePanelTest, ATapStopsTheJumpingHintsUnlessThePanelTakesItsTapsItself) {
    for (bool ownTap : {false, true}) {
        SCOPED_TRACE(ownTap ? "the panel's own tap" : "the kit's tap");
        panel->ownTap = ownTap;
        panel->calls.clear();
        auto hinted = eng::findPath(panel->getUINode(), "tool/tool1/xing");
        hinted->runAction(ToolTablePanelBase::jumpForEver());
        game->tapAt(centre("tool/tool1/pen"));
        EXPECT_EQ(hinted->getNumberOfRunningActions(), ownTap ? 1u : 0u);
        EXPECT_EQ(panel->calls, ownTap ? (std::vector<std::string>{"tap:pen", "other:pen"})
                                       : (std::vector<std::string>{"other:pen"}));
        hinted->stopAllActions();
    }
}

TEST_F(ToolTablePanelTest, TheHandDragsFromATableToolStillToDoToTheCat) {
    scene->cat->setContentSize({200, 100});
    scene->cat->setPosition(240, 600);  // a cat in the middle: its box's centre at (340, 650)
    struct Case {
        const char* what;
        int page;
        int stepDone;  // -1: none
        const char* tool;
    };
    const Case cases[] = {
        {"the first table tool of the page", 1, -1, "tool/tool1/shuazi"},
        {"a tool whose step is done, none other working on the cat", 1, 1, "tool/tool1/shuazi"},
        {"the tool of the step to do", 3, 1, "tool/tool3/shuzi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        goToPage(c.page);
        if (c.stepDone >= 0) panel->getSteps().setStepDone(c.stepDone);
        const auto hint = panel->getGuideHint();
        ASSERT_TRUE(hint.tool);
        EXPECT_EQ(hint.tool, eng::findPath(panel->getUINode(), c.tool));
        EXPECT_EQ(hint.target, scene->cat);
    }

    // Shown, the hand fades in on the tool, then takes 1 s from the tool to the cat's middle. A
    // tap on the panel's background puts it off, and it starts again 1.5 s after.
    goToPage(1);
    game->tapAt({520, 10});
    game->step(1.5f + 0.02f);
    auto hand = panel->getGuide()->getHand();
    ASSERT_TRUE(hand->isVisible());
    auto where = [&] { return hand->getParent()->convertToWorldSpace(hand->getPosition()); };
    game->step(0.5f);
    EXPECT_VEC2_NEAR(where(), centre("tool/tool1/shuazi"), 1.0f);
    game->step(0.05f + 1.0f);
    EXPECT_VEC2_NEAR(where(), (eng::Vec2{340, 650}), 1.0f);

    // A drag is what it showed: the hand goes and waits for idleness from now on.
    pull("tool/tool1/shuazi");
    EXPECT_FALSE(hand->isVisible());
    EXPECT_TRUE(panel->getGuide()->isHintFollowed());
}

TEST_F(ToolTablePanelTest, ALockedToolShakesItsHeadWithABumpAndOffersItsVideo) {
    goToPage(2);
    game->clearSounds();
    auto locked = eng::findPath(panel->getUINode(), "tool/tool2/kouhong_2");
    game->tapAt(centre("tool/tool2/kouhong_2"));
    EXPECT_EQ(game->sounds("effect"), std::vector<std::string>{"pengzhuang.mp3"});
    game->step(0.05f);
    EXPECT_GT(std::abs(locked->getRotation()), 4) << "rocking";
    game->step(0.35f);
    EXPECT_FLOAT_EQ(locked->getRotation(), 0) << "upright again after 0.34 s";
    bool offered = false;
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        offered = offered || std::dynamic_pointer_cast<VideoFailView>(child);
    EXPECT_TRUE(offered) << "the offer still comes (no video is ready: the offer says so)";
}

TEST_F(ToolTablePanelTest, WithItsSceneGoneThePanelStillDragsAndTouchesNoScene) {
    std::weak_ptr<Scene> gone = scene;
    scene.reset();
    ASSERT_TRUE(gone.expired()) << "the panel keeps only a weak link";
    goToPage(3);
    auto finger = pull("tool/tool3/shuzi");
    game->touchMove(finger + eng::Vec2{10, 0});
    game->frames(1);
    EXPECT_EQ(panel->getWork().catSeen, nullptr);
    EXPECT_EQ(panel->getCat(), nullptr);
    game->touchUp(finger);
    game->frames(1);
    EXPECT_EQ(panel->getWork().drops, 1);
}

}  // namespace
}  // namespace velk::test
