#include "minigames/VelkCoinManager.h"

#include "app/RunInstance.h"
#include "app/SaturatingSum.h"
#include "app/VelkData.h"
#include "app/VelkLocalManager.h"
#include "minigames/BuyConfimView.h"
#include "minigames/BuyFailView.h"
#include "views/VelkEffectLayer.h"

namespace velk {

VelkCoinManager* VelkCoinManager::getInstance() {
    return RunInstance<VelkCoinManager>::get([] { return std::make_shared<VelkCoinManager>(); });
}

void VelkCoinManager::onBuy(int price) {
    cancelPurchase();
    Purchase purchase{price, std::move(onCoinDone), std::move(isStillForSale)};
    onCoinDone = nullptr;
    isStillForSale = nullptr;
    auto* overlay = VelkEffectLayer::getInstance();
    if (VelkData::getInstance()->getCoinNum() < price) {
        overlay->addChild(BuyFailView::create());
        return;
    }
    pending_ = std::move(purchase);
    auto confirmation = BuyConfimView::create([this] { onConfirmed(); });
    confirmation_ = confirmation;
    overlay->addChild(confirmation);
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
