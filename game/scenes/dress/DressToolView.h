// The dress-up category panel "4_ui.csb": two pages of category tools at the bottom of the
// screen, only ever tapped. A tap on a category opens the scene's item list for it (the
// catalogue says which; some categories hold no items and open an empty list) and flashes the
// tool grey; "Up_Button" shrinks away, settling the strip and its second page; the greyed-out
// "bingjiling" opens the notice "xuankuang" over a dimmed scene, and its "no" closes it again.
// The notice is fitted apart from the panel, so it shows whole in wide windows too.
#pragma once

#include <memory>

#include "kit/MoveToolView.h"

namespace velk {

class DressView;

class DressToolView : public MoveToolView {
public:
    static constexpr float kMoveTime = 0.5f;
    // The colour the layout gives a tool that is not ready yet.
    static constexpr eng::Color3B kNotReady{100, 100, 100};
    static constexpr int kNoticeHidden = 1, kNoticeShown = 255;

    static std::shared_ptr<DressToolView> create();

    void onRun() override;
    void onToolClick(const eng::Touch& touch) override;

    // The list a category tool opens; 0 for a node that is no category.
    static int listOf(const std::string& tool);

private:
    DressView* getScene() const;
    void onUpButton();
    void onNotice(bool open);
};

}  // namespace velk
