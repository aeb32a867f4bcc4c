#include "scenes/mask/CombEffect.h"

#include "actions/Actions.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"

namespace velk {
namespace {

void fallOut(eng::Node& bit) {
    namespace act = eng::act;
    bit.setVisible(true);
    bit.runAction(act::spawn(act::moveBy(0.5f, {0, -500}), act::fadeTo(0.5f, 1)));
}

}  // namespace

bool CombEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    auto fur = eng::child(context.cat, "zaluan");
    auto leaves = eng::child(fur, "shuye")->getChildren();
    for (auto& leaf : leaves) {
        // Full opacity marks a leaf still in the fur; the fade takes it out of this test. The mud
        // loop has no such test.
        if (leaf->getOpacity() != 255 || !VelkBaseView::getIsClickNode(leaf.get(), at)) continue;
        context.playEffect("shua.mp3");
        fallOut(*leaf);
    }
    auto mud = eng::child(fur, "wuni")->getChildren();
    for (auto& clump : mud) {
        if (!VelkBaseView::getIsClickNode(clump.get(), at)) continue;
        context.playEffect("shua.mp3");
        fallOut(*clump);
    }
    return true;
}

}  // namespace velk
