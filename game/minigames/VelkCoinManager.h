// Spending coins. A purchase asks first: with too few coins the shortage dialog shows and nothing
// changes; with enough a confirmation dialog shows, and only its "yes" takes the price off the
// coins, saves them and runs the buyer's completion (onCoinDone) once. Both dialogs go to the
// effects overlay, above everything.
#pragma once

#include <functional>

namespace velk {

class VelkCoinManager {
public:
    static VelkCoinManager* getInstance();

    // Run after a confirmed purchase, then forgotten; set by the buyer before onBuy.
    std::function<void()> onCoinDone;

    void onBuy(int price);
};

}  // namespace velk
