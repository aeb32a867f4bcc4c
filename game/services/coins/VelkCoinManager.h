// Spending coins. A purchase asks first: with too few coins the shortage dialog shows and nothing
// changes; with enough a confirmation dialog shows, and only its "yes" takes the price off the
// coins and runs the buyer's completion (onCoinDone), which opens what was bought; then the
// coins and the opening are saved together, in one write. Both dialogs go to the effects
// overlay, above everything.
//
// A thing can open by another way while its confirmation is up (the store's last video counted
// just after "buy"): "yes" charges only while the buyer's check (isStillForSale) says the thing
// is still to be had, and the buyer cancels the purchase when it goes, which closes the
// confirmation unpaid.
//
// The two dialogs are made by whoever the game's start-up hands in (setDialogs): the coins name
// no view.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace eng {
class Node;
}

namespace velk {

class VelkCoinManager {
public:
    struct Dialogs {
        std::function<void()> showShortage;
        // Shows the confirmation whose "yes" runs `confirmed`, and returns it, so that a
        // cancelled purchase can close it.
        std::function<std::shared_ptr<eng::Node>(std::function<void()> confirmed)> askToConfirm;
    };

    static VelkCoinManager* getInstance();

    void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }

    // Run after a confirmed purchase, then forgotten; set by the buyer before onBuy. It changes
    // the game state only: the purchase saves it with the coins.
    std::function<void()> onCoinDone;
    // Asked on "yes", set by the buyer with onCoinDone: false when the thing is no longer for
    // sale, and then nothing is charged. Empty: always for sale.
    std::function<bool()> isStillForSale;

    void onBuy(int price);
    // Closes an open confirmation without charging and forgets the purchase it asked about.
    void cancelPurchase();

private:
    struct Purchase {
        int price = 0;
        std::function<void()> done;
        std::function<bool()> stillForSale;
    };
    void onConfirmed();

    std::optional<Purchase> pending_;
    std::weak_ptr<eng::Node> confirmation_;
    Dialogs dialogs_;
};

}  // namespace velk
