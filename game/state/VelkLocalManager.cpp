#include "state/VelkLocalManager.h"

#include "state/RunInstance.h"
#include "state/VelkData.h"
#include "storage/Settings.h"

namespace velk {

VelkLocalManager* VelkLocalManager::getInstance() {
    return RunInstance<VelkLocalManager>::get([] { return std::make_shared<VelkLocalManager>(); });
}

// Keys in the order they are read and written.
void VelkLocalManager::onReadLocal() {
    auto& store = eng::Settings::instance();
    auto* data = VelkData::getInstance();
    data->setRewardVideoStepNum(store.getInteger("rewardVideoStepNum"));
    data->setCoinNum(store.getInteger("coin"));
    data->setOpenMapStep3(store.getBool("openMapStep3"));
    data->setOpenMapStep4(store.getBool("openMapStep4"));
}

void VelkLocalManager::onWriteLocal() {
    auto& store = eng::Settings::instance();
    auto* data = VelkData::getInstance();
    store.update([&] {
        store.setInteger("rewardVideoStepNum", data->getRewardVideoStepNum());
        store.setInteger("coin", data->getCoinNum());
        store.setBool("openMapStep3", data->getOpenMapStep3());
        store.setBool("openMapStep4", data->getOpenMapStep4());
    });
}

}  // namespace velk
