// The purchase confirmation: a grey backdrop and the "ministore/buyconfim.csb" card asking whether
// to pay, with "yes" and "no". "yes" runs the confirmation action; either button closes the
// dialog. Like every modal dialog it hears touches at fixed priority -3 and takes them all.
#pragma once

#include <functional>

#include "minigames/MiniGameDialogView.h"

namespace velk {

class BuyConfimView : public MiniGameDialogView {
public:
    static constexpr int kTouchPriority = -3;
    static constexpr const char* kLayout = "ministore/buyconfim.csb";

    BuyConfimView() : MiniGameDialogView(kLayout, {"yes", "no"}) { setFixedTouchPriority(kTouchPriority); }
    static std::shared_ptr<BuyConfimView> create(std::function<void()> onConfirm = {}) {
        return createView<BuyConfimView>([&](BuyConfimView& v) { v.onConfirm_ = std::move(onConfirm); });
    }

    void onTouchEnded(const eng::Touch& touch) override;

private:
    std::function<void()> onConfirm_;
};

}  // namespace velk
