#include "scenes/mask/ShampooEffect.h"

#include "actions/Actions.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "state/RandomDraw.h"

namespace velk {

bool ShampooEffect::onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const {
    if (context.getMoveCount() <= 2) return true;
    // Reset before the hit test, so a move that misses every area also uses up its turn.
    context.setMoveCount(0);
    auto foam = eng::child(context.cat, "paopao");
    for (auto& area : foam->getChildren()) {
        if (area->getName() != "paopao" || !VelkBaseView::getIsClickNode(area.get(), at)) continue;
        context.closeEyes(true);
        auto tool = context.getTool();
        bool first = tool && tool->getName() == "xifaye1";
        auto bubble = eng::Sprite::create(first ? "1hl/2/paopao2.png" : "1hl/2/paopao1.png");
        foam->addChild(bubble);
        bubble->setPosition(foam->convertToNodeSpace(touch.getLocation()));
        bubble->setScale(0);
        bubble->setRotation(static_cast<float>(randomBelow(360)));
        // A draw of 4 gives 5 / 10 + 0.6, a final scale of 1.1.
        bubble->runAction(eng::act::scaleTo(0.5f, static_cast<float>(randomBelow(5) + 1) / 10.0f + 0.6f));
        context.playEffect("shua.mp3");
        return false;
    }
    return true;
}

}  // namespace velk
