// The makeup panel: six pages of boxes, jars, brushes and lipsticks ("3_UI.csb") swiped sideways.
// It is a tool-table panel over the MakeUpTool table: the kit picks a brush or lipstick up, moves
// it and flies it home; this panel adds the makeup rules. A picked-up tool is tilted, wears the
// tip of the chosen item and paints its face layer of the cat as it moves (the stroke starts
// where the finger is); picking a brush up also opens its list. Tapping a box or jar opens its
// list (the eye-colour and eyeshadow boxes open and shut), tapping a lipstick box makes its
// lipstick hop, and after a choice in the list the tool that applies it hops until it is used.
// Turning the page shuts the boxes and slides the list out; leaving the stage wipes the paint.
#pragma once

#include <memory>
#include <string>

#include "kit/ToolTablePanel.h"
#include "scenes/makeup/MakeUpTools.h"

namespace velk {

class MakeUpView;

class MakeUpToolView : public ToolTablePanel<MakeUpView, MakeUpWork> {
public:
    static std::shared_ptr<MakeUpToolView> create(std::weak_ptr<MakeUpView> scene);

    void onRun() override;
    void onExit() override;
    bool onToolDropBegan(const eng::Touch& touch) override;
    void onDropEndCallBack(const eng::Touch& touch) override;
    void onDecodePage() override;
    // Every tap stops the hint hops first, also one on a locked tool before its video's offer.
    void onToolClick(const eng::Touch& touch) override;

    // The hint after a choice: every tool named `name` hops for ever, wearing the chosen tip.
    void onJumpTool(const std::string& name);
    // Every tool named `name` shown or hidden, and those named `name` + "kai" the other way.
    void onToolState(const std::string& name, bool state);

protected:
    void onToolPickedUp(const MakeUpTool& tool, eng::Sprite& copy) override;
    void onBeforeDrop() override;
    void onOtherToolClick(eng::Node& node) override;

private:
    eng::NodePtr getPage(int page) const;
    void openList(int list);
    void shutBoxes();
    void startStroke(const eng::Touch& touch);
};

}  // namespace velk
