#include "scenes/play/BowlEffect.h"

#include <string>

#include "kit/ToolTablePanelBase.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {

void BowlEffect::onReached(PlayContext& context) const {
    auto bowl = eng::child(context.cat, target_);
    const int type = VelkData::getInstance()->getWanType();
    if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(bowl))
        sprite->setTexture("2HD/1/gongju" + std::to_string(11 + type) + ".png");
    VelkSoundManager::getInstance()->onPlayEffect("pengzhuang.mp3");
    bowl->setColor(eng::Color3B::white());
    auto panel = context.getPanelLayout();
    eng::childAtPath(panel, "tool/tool1/food")->setColor(eng::Color3B::white());
    if (auto picked = context.getTool())
        ToolTablePanelBase::growBack(*eng::childByTag(eng::child(panel, "wan1"), picked->getTag()), 1.0f);
}

}  // namespace velk
