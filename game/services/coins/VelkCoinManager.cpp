#include "services/coins/VelkCoinManager.h"

#include "core/Node.h"
#include "state/RunInstance.h"
#include "state/SaturatingSum.h"
#include "state/VelkData.h"
#include "state/VelkLocalManager.h"

namespace velk {

VelkCoinManager* VelkCoinManager::getInstance() {
    return RunInstance<VelkCoinManager>::get([] { return std::make_shared<VelkCoinManager>(); });
}

void VelkCoinManager::onBuy(int price) {
    cancelPurchase();
    Purchase purchase{price, std::move(onCoinDone), std::move(isStillForSale)};
    onCoinDone = nullptr;
    isStillForSale = nullptr;
    if (VelkData::getInstance()->getCoinNum() < price) {
        if (dialogs_.showShortage) dialogs_.showShortage();
        return;
    }
    pending_ = std::move(purchase);
    if (dialogs_.askToConfirm) confirmation_ = dialogs_.askToConfirm([this] { onConfirmed(); });
}

void VelkCoinManager::onConfirmed() {
    // Taken out first: the completion may start another purchase, or cancel this one.
    auto purchase = std::move(pending_);
    pending_.reset();
    if (!purchase || (purchase->stillForSale && !purchase->stillForSale())) return;
    auto* data = VelkData::getInstance();
    if (data->getCoinNum() < purchase->price) return;
    data->setCoinNum(saturatingSubtract(data->getCoinNum(), purchase->price));
    if (purchase->done) purchase->done();
    VelkLocalManager::getInstance()->onWriteLocal();
}

void VelkCoinManager::cancelPurchase() {
    pending_.reset();
    if (auto confirmation = confirmation_.lock()) confirmation->removeFromParent();
    confirmation_.reset();
}

}  // namespace velk
