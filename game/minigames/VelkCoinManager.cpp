/*
 * Splits a purchase in two: onBuy only compares coins with the price and picks a dialog, while the
 * payment waits in the callback given to the confirmation dialog.
 */
#include "minigames/VelkCoinManager.h"

#include <memory>

#include "app/RunInstance.h"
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
    auto* overlay = VelkEffectLayer::getInstance();
    // Coins equal to the price are enough: 100 coins can pay 100.
    if (VelkData::getInstance()->getCoinNum() < price) {
        overlay->addChild(BuyFailView::create());
        onCoinDone = nullptr;
        return;
    }
    overlay->addChild(BuyConfimView::create([this, price] {
        auto* data = VelkData::getInstance();
        data->setCoinNum(data->getCoinNum() - price);
        VelkLocalManager::getInstance()->onWriteLocal();
        // Taken out first: the completion may start another purchase.
        auto done = std::move(onCoinDone);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly before
        // the completion can set a new one.
        onCoinDone = nullptr;
        if (done) done();
    }));
}

}  // namespace velk
