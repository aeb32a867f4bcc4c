// The spa's tool panel: ten pages of tools ("1_ui.csb") swiped sideways, each tool tapped for a
// little jump or dragged onto the cat. It is a tool-table panel over the MaskTool table: the
// kit runs the pick-up, the moves and the drop; this panel adds the spa's rules. It keeps the
// fourteen step flags of the activity and the counters the tools' effects use, puts the cat's
// close-ups, hints, foam and face drops in the state each page wants when the page changes, opens
// the puff box, counts clipped claws, and starts the fruit clock. The first drop after every step
// is done records the spa as finished and shows the navigation's next button.
//
// The panel is given its scene (MaskView, which adds it as its child) when it is made and keeps a
// weak link to it; MaskToolViewInstance watches the live panel for the scene and is empty while
// none is on stage.
#pragma once

#include <memory>
#include <vector>

#include "kit/ToolTablePanel.h"
#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class MaskView;

class MaskToolView : public ToolTablePanel<MaskView, MaskWork> {
public:
    static constexpr int kPages = 10;
    static constexpr int kFruitPage = 7;

    static std::weak_ptr<MaskToolView> MaskToolViewInstance;

    static std::shared_ptr<MaskToolView> create(std::weak_ptr<MaskView> scene);

    void onRun() override;
    void ToolInit();
    void onDecodePage() override;
    void onDropEndCallBack(const eng::Touch& touch) override;
    // The completion's show of the next button, whether or not it is already shown.
    void Next();
    // The completion check, once on the frame after a drop.
    void Update(float dt);
    // The claw counter, every frame once the clipper has been put down.
    void scheduleUpdate(float dt);
    void onExit() override;

    // The groomed cat ("Cat" of the scene's layout).
    eng::NodePtr getCat() const override;
    // Starts counting clipped claws every frame (starting it again changes nothing).
    void startClawCounter();

    const std::vector<bool>& getStepDone() const { return getSteps().getFlags(); }
    void setStepDone(int step) { getSteps().setStepDone(step); }
    int getEarRubCount() const { return getWork().earRubCount; }
    int getDustRubCount() const { return getWork().dustRubCount; }

protected:
    void onBeforeDrop() override;
    void onToolPutDown() override;
    void onOtherToolClick(eng::Node& node) override;

private:
    void decodeEars(int page);
    void decodeClaws(int page);
    void decodePuffBox();
    void onOpenPuffBox(eng::Node& box);
    void onTapOpenBox(eng::Node& box);
    void showNextHint(size_t closeUp);
    // The first child of page ten sharing the puff's tag (its shadow), or null.
    eng::NodePtr getPuffPartner() const;
};

}  // namespace velk
