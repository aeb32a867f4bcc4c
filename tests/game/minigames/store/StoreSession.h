// The store tests' fixture: the real game in the spa's cat choice, the carousel moved with its
// arrows, the store found as the scene's child with tag 2, and its panel (in the effects overlay)
// and dialogs reached by name.
#pragma once

#include <memory>
#include <string>

#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "minigames/MiniStoreView.h"
#include "nodes/Label.h"
#include "nodes/ProgressBar.h"
#include "scenes/mask/SpaSession.h"
#include "state/VelkData.h"

namespace velk::test {

class StoreTest : public ::testing::Test {
protected:
    // The store's panel is due 2.3 s after it is made and has grown 1.4 s later.
    static constexpr float kPanelGrown = 3.8f;

    // Taps an arrow in its middle and lets the cats cross over.
    void press(const char* arrow) {
        spa.game.tapAt(GameHarness::centreOf(*eng::child(spa.scene()->getArrowsNode(), arrow)));
        spa.game.step(0.6f);
    }
    // From cat 1, shows cat n and waits until its store's panel has grown.
    void openStoreOver(int n) {
        for (int i = 1; i < n; ++i) press("next");
        spa.game.step(kPanelGrown);
        ASSERT_TRUE(store() && store()->isPanelOpen()) << "no store panel over cat " << n;
    }

    std::shared_ptr<MiniStoreView> store() const {
        return std::dynamic_pointer_cast<MiniStoreView>(spa.scene()->getChildByTag(MaskView::kStoreTag));
    }
    eng::NodePtr panel(const std::string& path) const { return eng::childAtPath(store()->getUINode(), path); }
    std::string text(const std::string& path) const {
        return std::static_pointer_cast<eng::Label>(panel(path))->getString();
    }
    float percent(const std::string& part) const {
        return std::static_pointer_cast<eng::ProgressBar>(panel(part + "/progress"))->getPercentage();
    }
    void tapPanel(const std::string& path) { spa.tapNode(panel(path)); }

    // The topmost dialog of this type in the effects overlay, or null.
    template <class T>
    static std::shared_ptr<T> dialog() {
        const auto& children = VelkEffectLayer::getInstance()->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
        return nullptr;
    }
    // Store panels in the effects overlay, shut or not.
    static int panelsOnScreen() {
        int n = 0;
        for (const auto& child : VelkEffectLayer::getInstance()->getChildren())
            n += eng::findChild(child, "video") && eng::findChild(child, "buy");
        return n;
    }
    bool arrowsShown() const { return spa.scene()->getArrowsNode()->isVisible(); }

    static VelkData* data() { return VelkData::getInstance(); }

    SpaSession spa;
};

}  // namespace velk::test
