// The dress-up item list at the right edge ("frame_list.csb"). A category tap rebuilds it with
// that category's icons (icon 0 empties the slot; the empty categories build no icons) and
// slides it in with its intro scroll. Dresses and toys can be pulled out sideways: the copy
// follows the finger and, wherever it is let go, flies onto the cat, turning once, and is put
// on (the scene's arrival for that list).
#pragma once

#include <memory>

#include "kit/VelkListView.h"

namespace velk {

class DressView;
struct DressSlot;

class DressListView : public VelkListView {
public:
    static constexpr float kArrivalTime = 0.3f;
    static constexpr float kArrivalScale = 0.85f;
    static constexpr float kHeldBeatTime = 0.5f;
    static constexpr float kHeldScale = 0.8f;

    static std::shared_ptr<DressListView> create();

    void onRun() override;
    void onAddList(int list);

    void onDropListBegan(const eng::Touch& touch, VelkListIconView* icon) override;
    void onDropListMoved(const eng::Touch& touch, VelkListIconView* icon) override;
    void onDropListEnded(const eng::Touch& touch, VelkListIconView* icon) override;
    void onDropEndCallBack(const eng::Touch& touch) override;

    DressView* getScene() const;

private:
    const DressSlot* slotOfDropped() const;
};

}  // namespace velk
