#include "scenes/mask/FruitClock.h"

#include <memory>

#include "actions/Actions.h"
#include "layout/NodeLookup.h"
#include "scenes/mask/MaskToolView.h"
#include "scenes/mask/MaskView.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr const char* kTick = "shizhong.mp3";

void timeIsUp(const std::weak_ptr<MaskView>& weakScene) {
    auto scene = weakScene.lock();
    if (!scene) return;
    scene->ClickHint(eng::findChild(scene->getCat(), "tishi1").get());
    scene->setFruitTimeUp(true);
}

}  // namespace

void FruitClock::onDropTest(MaskToolView& panel) {
    auto lian = eng::child(panel.getCat(), "lian");
    // Opacity 255 means a slice is laid, so one slice alone never starts the clock.
    if (eng::child(lian, "shuiguoleft")->getOpacity() != 255 ||
        eng::child(lian, "shuiguoright")->getOpacity() != 255 ||
        panel.getCurrentPage() != MaskToolView::kFruitPage)
        return;
    auto clock = eng::child(panel.getUINode(), "biao");
    auto hand = eng::child(clock, "biaozhen");
    clock->stopAllActions();
    hand->stopAllActions();
    clock->setVisible(true);
    // The callbacks hold weak links, so a running action does not keep its own node or the scene
    // alive.
    std::weak_ptr<eng::Node> weakClock = clock, weakHand = hand;
    std::weak_ptr<MaskView> scene = panel.getScene();
    // The tick is stopped twice: a restart during the turn leaves one loop more to stop.
    auto shrink = act::call([weakClock, scene] {
        auto* sound = VelkSoundManager::getInstance();
        sound->onStopLoopEffect(kTick);
        if (auto c = weakClock.lock())
            c->runAction(act::sequence(act::scaleTo(kGrow, 0), act::call([weakClock, scene] {
                                           if (auto c = weakClock.lock()) c->setVisible(false);
                                           VelkSoundManager::getInstance()->onStopLoopEffect(kTick);
                                           timeIsUp(scene);
                                       })));
    });
    // Growing takes 0.5 s, the turn 1 s and the shrinking 0.5 s, which puts timeIsUp 2 s after the
    // drop.
    clock->runAction(act::sequence(act::scaleTo(kGrow, 1), act::call([weakHand, shrink] {
                                       VelkSoundManager::getInstance()->onPlayLoopEffect(kTick);
                                       if (auto h = weakHand.lock())
                                           h->runAction(act::sequence(act::rotateBy(kTurn, 360), shrink));
                                   })));
}

}  // namespace velk
