// The top root layer: short-lived decorations (twinkling stars over the screen, particle bursts
// at a point or on a node) and everything that must lie above the current view — the loading
// view of a switch, the dragged copy of a tool, dialogs. Every scene switch empties it.
//
// Its own listener has fixed priority -2, ahead of every view and button: it takes a touch only
// while a tool copy is being dragged (a child tagged kDraggedToolTag), so a second finger cannot
// reach anything below meanwhile.
#pragma once

#include <string>

#include "input/Listeners.h"
#include "input/Touch.h"
#include "nodes/Layer.h"

namespace velk {

class VelkEffectLayer : public eng::Layer {
public:
    static constexpr int kDraggedToolTag = 10000;
    static constexpr float kStarInterval = 0.1f;
    static constexpr int kStarsPerTick = 5;

    static VelkEffectLayer* getInstance();
    static std::shared_ptr<VelkEffectLayer> create();

    bool getIsScreenStar() const { return screenStar_; }
    void setIsScreenStar(bool on) { screenStar_ = on; }
    // Five stars at random places, each growing to a random fraction of the big scale, turning,
    // fading and removing itself (1.1 s in all).
    void addScreenStar();
    // A burst at a window point, scaled by the small screen scale; with `sound`, a chime. The
    // finished system stays until the next switch clears the layer.
    void addParticle(const std::string& file, eng::Vec2 position, bool sound);
    // A burst at the node's anchor point on screen (only the small scale applies, not the node's).
    void addParticle(const std::string& file, const eng::Node* node, bool sound);
    // The save button's overlay: a picture of the scene in a frame, with close, e-mail and photo.
    void addPrintScreen();

    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch&) {}
    void onTouchEnded(const eng::Touch&) {}
    void onTouchCancelled(const eng::Touch&) {}

    void onEnter() override;
    void onExit() override;

private:
    // Bursts wait unseen while a modal dialog is open.
    void showParticles(bool shown);

    eng::TouchListenerPtr touches_;
    bool screenStar_ = false;
};

}  // namespace velk
