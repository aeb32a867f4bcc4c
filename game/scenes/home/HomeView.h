// The title screen: the title drops in from above and wobbles to rest, the start button and the
// host's common-page button grow in after 2 s (until then they have scale 0 and cannot be
// pressed), then the start button pulses for ever; the more-games button works at once. Start
// bounces and leads to the map; once it is pressed the view takes no further touch, so a
// second tap can never start a second switch.
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class HomeView : public VelkBaseView {
public:
    static constexpr float kButtonsDelay = 2.0f;
    static constexpr float kTitleDrop = 300;  // layout points above its resting place

    static std::shared_ptr<HomeView> create();

    void onRun() override;
    void onTitleStart();
    // The start button's endless pulse around its resting scale.
    void Action();
    void onStart();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    // A touch the system takes away presses nothing; the next tap works normally.
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    float startScale_ = 0;
};

}  // namespace velk
