#include "scenes/mask/ShampooEffect.h"

#include <cstdlib>

#include "actions/Actions.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskToolView.h"
#include "views/RandomDraw.h"

namespace velk {

bool ShampooEffect::onMoved(MaskToolView& panel, const eng::Touch& touch, eng::Vec2 at) const {
    if (panel.getMoveCount() <= 2) return true;
    panel.setMoveCount(0);
    auto foam = eng::child(panel.getCat(), "paopao");
    for (auto& area : foam->getChildren()) {
        if (area->getName() != "paopao" || !VelkBaseView::getIsClickNode(area.get(), at)) continue;
        panel.onCloseEye(true);
        auto tool = panel.getDropNode();
        bool first = tool && tool->getName() == "xifaye1";
        auto bubble = eng::Sprite::create(first ? "1hl/2/paopao2.png" : "1hl/2/paopao1.png");
        foam->addChild(bubble);
        bubble->setPosition(foam->convertToNodeSpace(touch.getLocation()));
        bubble->setScale(0);
        bubble->setRotation(static_cast<float>(randomBelow(360)));
        bubble->runAction(eng::act::scaleTo(0.5f, static_cast<float>(randomBelow(5) + 1) / 10.0f + 0.6f));
        panel.onPlayEffect("shua.mp3");
        return false;
    }
    return true;
}

}  // namespace velk
