// The spa's tool panel: ten pages of tools ("1_ui.csb") swiped sideways, each tool tapped for a
// little jump or dragged onto the cat. The panel keeps the fourteen step flags of the activity
// and the counters the tools' effects use, puts the cat's close-ups, hints, foam and face drops
// in the state each page wants when the page changes, and counts clipped claws. The first drop
// after every step is done records the spa as finished and shows the navigation's next button.
//
// What each tool does to the cat lives in its MaskToolEffect; which tool is which lives in the
// MaskTool table. The scene (MaskView, this panel's parent) is reached through the parent link;
// MaskToolViewInstance watches the live panel for the scene and is empty while none is on stage.
#pragma once

#include <memory>
#include <vector>

#include "views/MoveToolView.h"

namespace velk {

class MaskView;
struct MaskTool;

class MaskToolView : public MoveToolView {
public:
    static constexpr int kPages = 10;
    static constexpr int kFruitPage = 7;
    static constexpr int kRubsToClean = 10;

    static std::weak_ptr<MaskToolView> MaskToolViewInstance;

    static std::shared_ptr<MaskToolView> create();

    void onRun() override;
    void ToolInit();
    void onDecodePage() override;
    void onToolClick(const eng::Touch& touch) override;
    bool onToolDropBegan(const eng::Touch& touch) override;
    void onToolDropMoved(const eng::Touch& touch) override;
    void onToolDropEnded(const eng::Touch& touch) override;
    void onDropEndCallBack(const eng::Touch& touch) override;
    void onCloseEye(bool closed) override;
    // The completion's show of the next button, whether or not it is already shown.
    void Next();
    // The completion check, once on the frame after a drop.
    void Update(float dt);
    // The claw counter, every frame once the clipper has been put down.
    void scheduleUpdate(float dt);
    void onExit() override;

    // The scene this panel belongs to, or null when its parent is not a spa scene.
    MaskView* getScene() const;
    // The groomed cat ("Cat" of the scene's layout).
    eng::NodePtr getCat() const;
    // The tool in hand was laid on the cat: its copy goes and the drag holds nothing any more.
    void onToolLaid();
    // Starts counting clipped claws every frame (starting it again changes nothing).
    void startClawCounter();
    // A spinning ear marker, shown at full opacity.
    static void startEarMarker(eng::Node& marker);
    // Foam the shampoo added shrinks away and goes.
    static void washAwayFoam(eng::Node& foam);

    const std::vector<bool>& getStepDone() const { return stepDone_; }
    void setStepDone(int step) { stepDone_.at(static_cast<size_t>(step)) = true; }
    int getMoveCount() const { return moveCount_; }
    void setMoveCount(int n) { moveCount_ = n; }
    int getEarRubCount() const { return earRubCount_; }
    void setEarRubCount(int n) { earRubCount_ = n; }
    int getDustRubCount() const { return dustRubCount_; }
    void setDustRubCount(int n) { dustRubCount_ = n; }

private:
    const MaskTool* getToolInHand() const;
    void onPickUpExtras(const MaskTool& tool);
    void decodeEars(int page);
    void decodeClaws(int page);
    void decodePuffBox();
    void onOpenPuffBox(eng::Node& box);
    void onTapOpenBox(eng::Node& box);
    void showNextHint(size_t closeUp);
    // The first child of page ten sharing the puff's tag (its shadow), or null.
    eng::NodePtr getPuffPartner() const;
    void updateCombStep(int step, const char* group);

    std::vector<bool> stepDone_;
    int moveCount_ = 0;
    int earRubCount_ = 0;
    int dustRubCount_ = 0;
};

}  // namespace velk
