#include "kit/ActivitySteps.h"

#include <algorithm>

#include "kit/Pulse.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {

bool ActivitySteps::allDone() const {
    return std::all_of(done_.begin(), done_.end(), [](bool done) { return done; });
}

void ActivitySteps::setDoneWhenNoneShown(int step, const eng::Node& group) {
    const auto& children = group.getChildren();
    if (children.empty()) return;
    done_.at(static_cast<std::size_t>(step)) = std::none_of(
        children.begin(), children.end(), [](const eng::NodePtr& c) { return c->getOpacity() == 255; });
}

void ActivitySteps::onShowNext() {
    auto* buttons = VelkButtonLayer::getInstance();
    auto next = buttons->getNextButton();
    if (!next) return;
    next->setVisible(true);
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", next.get(), false);
    if (auto back = buttons->getLastButton())
        back->runAction(pulse(*back, kBackPulseFirst, kBackPulseSecond));
}

void ActivitySteps::showNextOnce() {
    auto next = VelkButtonLayer::getInstance()->getNextButton();
    if (next && !next->isVisible()) onShowNext();
}

}  // namespace velk
