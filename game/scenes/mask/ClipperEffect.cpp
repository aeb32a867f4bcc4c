#include "scenes/mask/ClipperEffect.h"

#include "actions/Actions.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskCloseUps.h"

namespace velk {
namespace {

namespace act = eng::act;

void clip(MaskContext& context, eng::Node& claw) {
    claw.runAction(act::spawn(act::fadeTo(0.5f, 0), act::moveBy(0.5f, {0, -200})));
    auto copy = context.getCopy();
    // One snip at a time: the sound and the blades' picture do not restart mid-snip.
    if (!copy || copy->getNumberOfRunningActions() != 0) return;
    context.playEffect("jiandao.mp3");
    eng::Sprite* blades = copy.get();
    copy->runAction(act::sequence(act::call([blades] { blades->setTexture("1hl/4/dh5.png"); }),
                                  act::delay(0.2f),
                                  act::call([blades] { blades->setTexture("1hl/4/dh6.png"); })));
}

}  // namespace

bool ClipperEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    const auto& cat = context.cat;
    for (size_t i = 0; i < kClawCloseUps.size(); ++i) {
        const auto& closeUp = kClawCloseUps[i];
        auto node = eng::child(cat, closeUp.node);
        // The paw's long claws can be clipped even while its close-up is switched off; the nail
        // close-ups only while they are open, and there a claw already falling is caught again.
        bool paw = i == 0;
        if (!paw && node->getOpacity() != 255) continue;
        auto claws = node->getChildren();
        for (auto& claw : claws) {
            if (claw->getName() != closeUp.claw || (paw && claw->getOpacity() != 255)) continue;
            if (VelkBaseView::getIsClickNode(claw.get(), at)) clip(context, *claw);
        }
    }
    return true;
}

void ClipperEffect::onDropped(MaskContext& context) const {
    if (context.work.startClawCounter) context.work.startClawCounter();
}

}  // namespace velk
