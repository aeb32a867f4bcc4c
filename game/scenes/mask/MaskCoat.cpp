#include "scenes/mask/MaskCoat.h"

#include "actions/Actions.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"

namespace velk {
namespace {

// A layer fading in is neither off (1) nor fully shown, so one fade runs at a time.
constexpr int kOff = 1;

}  // namespace

void fadeInCoatLayer(const MaskContext& context, const char* layer, eng::Vec2 at) {
    auto coat = eng::child(context.cat, layer);
    if (coat->getOpacity() != kOff || coat->getNumberOfRunningActions() > 0) return;
    if (!VelkBaseView::getIsClickNode(eng::child(context.cat, "mao").get(), at)) return;
    coat->runAction(eng::act::fadeTo(0.5f, 255));
}

void takeOffCoatLayer(const MaskContext& context, const char* layer) {
    auto coat = eng::child(context.cat, layer);
    coat->stopAllActions();
    coat->setOpacity(kOff);
}

}  // namespace velk
