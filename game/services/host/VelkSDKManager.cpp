#include "services/host/VelkSDKManager.h"

#include <vector>

#include "core/Node.h"
#include "host/Host.h"
#include "services/host/RewardVideoCloseListener.h"
#include "state/RunInstance.h"
#include "state/VelkData.h"

namespace velk {
namespace {

struct CloseListeners {
    std::vector<std::function<void()>> list;
};

CloseListeners& closeListeners() {
    return *RunInstance<CloseListeners>::get([] { return std::make_shared<CloseListeners>(); });
}

}  // namespace

void VelkSDKManager::showBanner() {
    VelkData::getInstance()->setBannerVisible(true);
    eng::Host::invoke("showAdmobJNI");
}

void VelkSDKManager::hideBanner() {
    VelkData::getInstance()->setBannerVisible(false);
    eng::Host::invoke("hideAdmobJNI");
}

void VelkSDKManager::showCBInterstial() {
    eng::Host::invoke("showChartBoostJNI");
}

void VelkSDKManager::showAmobInterstial() {
    eng::Host::invoke("showAdmobInterstitialAdJNI");
}

void VelkSDKManager::showRewardVideo() {
    // Each ready video is shown once: the flag comes back only with the host's next report.
    VelkData::getInstance()->setRewardVideoSuccess(false);
    eng::Host::invoke("showRewardVideoJNI");
}

bool VelkSDKManager::isRewardVideoLoader() {
    return VelkData::getInstance()->getRewardVideoSuccess();
}

void VelkSDKManager::showCommon() {
    eng::Host::invoke("showCommon");
}

void VelkSDKManager::showExit() {
    eng::Host::invoke("showExit");
}

void VelkSDKManager::onCommon() {
    eng::Host::invoke("onCommon");
}

void VelkSDKManager::onMore() {
    eng::Host::invoke("onMore");
}

void VelkSDKManager::onRewardVideoSuccess() {
    VelkData::getInstance()->setRewardVideoSuccess(true);
}

void VelkSDKManager::addRewardVideoCloseListener(std::function<void()> listener) {
    closeListeners().list.push_back(std::move(listener));
}

void VelkSDKManager::onRewardVideoClose() {
    // A copy: a listener may add another, which hears the next video.
    const auto listeners = closeListeners().list;
    for (const auto& listener : listeners) listener();
    auto store = VelkData::getInstance()->getRewardVideoStepView();
    if (auto* listener = dynamic_cast<RewardVideoCloseListener*>(store.get()))
        listener->onRewardVideoCloseCallBack();
}

}  // namespace velk
