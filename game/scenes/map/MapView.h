// The map between the activities: five places (spa, feeding, makeup, dress-up, show) opened one
// after another within a run. A place stays under its grey cover until the activity before it
// has been done (the map flags of VelkData, never saved); the first visit after a flag is set
// shrinks the cover away with a burst, later visits show the place open at once. Tapping an open
// place bounces it and switches to its activity; from then on the map takes no further touch.
// The mini-game corner (coins and the way to the two coin games) sits on the map too.
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class MapView : public VelkBaseView {
public:
    static constexpr float kCoverShrinkSeconds = 0.8f;

    static std::shared_ptr<MapView> create();

    void onRun() override;
    // Uncovers every open place: with the one-time animation when it has just been opened.
    void onShowHui();
    // Acts on the remembered place: opens its activity, or forgets a covered one.
    void onSeleteScene();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    // A touch the system takes away chooses nothing; the next tap works normally.
    void onTouchCancelled(const eng::Touch& touch) override;
};

}  // namespace velk
