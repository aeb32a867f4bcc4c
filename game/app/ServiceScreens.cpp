#include "app/ServiceScreens.h"

#include "kit/VelkBgLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "minigames/BuyConfimView.h"
#include "minigames/BuyFailView.h"
#include "minigames/VideoFailView.h"
#include "minigames/VideoLoadingView.h"
#include "services/coins/VelkCoinManager.h"
#include "services/host/VelkSDKManager.h"
#include "services/locks/VelkLockManager.h"
#include "services/screenshots/VelkPrintScreenManager.h"

namespace velk {
namespace {

VelkLockManager::Screens lockScreens() {
    auto overlay = [] { return VelkEffectLayer::getInstance(); };
    return {
        .showNoVideo = [overlay] { overlay()->addChild(VideoFailView::create()); },
        .showWaiting =
            [overlay] {
                auto spinner = VideoLoadingView::create();
                spinner->setName(VelkLockManager::kLoadingName);
                overlay()->addChild(spinner);
            },
        .endWaiting = [overlay] { overlay()->removeChildByName(VelkLockManager::kLoadingName); },
        .showUnlocked =
            [overlay](eng::Node& thing) { overlay()->addParticle("xiaoxing.plist", &thing, true); },
    };
}

VelkCoinManager::Dialogs coinDialogs() {
    return {
        .showShortage = [] { VelkEffectLayer::getInstance()->addChild(BuyFailView::create()); },
        .askToConfirm = [](std::function<void()> confirmed) -> std::shared_ptr<eng::Node> {
            auto confirmation = BuyConfimView::create(std::move(confirmed));
            VelkEffectLayer::getInstance()->addChild(confirmation);
            return confirmation;
        },
    };
}

}  // namespace

void connectServices() {
    VelkLockManager::getInstance()->setScreens(lockScreens());
    VelkCoinManager::getInstance()->setDialogs(coinDialogs());
    // The button layer is left out: the picture is of the scene, not of the game's controls.
    VelkPrintScreenManager::getInstance()->setLayers([] {
        return std::vector<eng::Node*>{VelkBgLayer::getInstance(), VelkMainLayer::getInstance(),
                                       VelkEffectLayer::getInstance()};
    });
    VelkSDKManager::addRewardVideoCloseListener([] { VelkLockManager::getInstance()->onRewardVideoClose(); });
}

}  // namespace velk
