#include "kit/ToolTablePanelBase.h"

#include <vector>

#include "actions/Actions.h"
#include "nodes/Sprite.h"

namespace velk {

void ToolTablePanelBase::onToolLaid() {
    if (auto copy = getDropingView()) copy->removeFromParent();
    setDropingView(nullptr);
    setDropNode(nullptr);
}

eng::ActionPtr ToolTablePanelBase::jumpInPlace() {
    return eng::act::jumpBy(kJumpTime, {0, 0}, kJumpHeight, 1);
}

eng::ActionPtr ToolTablePanelBase::jumpForEver() {
    return eng::act::repeatForever(jumpInPlace());
}

void ToolTablePanelBase::growBack(eng::Node& tool, float scale) {
    tool.setScale(0);
    tool.setVisible(true);
    tool.runAction(eng::act::scaleTo(kGrowTime, scale));
}

void ToolTablePanelBase::jumpPartnerOf(const eng::Node& box) {
    auto* page = box.getParent();
    if (!page) return;
    const int tag = box.getTag() + 1;
    // The shadow is found first, so it comes back whichever of the two comes first on the page.
    std::weak_ptr<eng::Node> shadow;
    std::vector<eng::NodePtr> partners;
    for (const auto& sibling : page->getChildren()) {
        if (sibling->getTag() != tag) continue;
        if (sibling->getName() == "yingzi")
            shadow = sibling;
        else
            partners.push_back(sibling);
    }
    if (auto s = shadow.lock()) s->setVisible(false);
    for (const auto& partner : partners) {
        partner->runAction(jumpInPlace());
        runAction(eng::act::sequence(eng::act::delay(kJumpTime), eng::act::call([shadow] {
                                         if (auto s = shadow.lock()) s->setVisible(true);
                                     })));
    }
}

}  // namespace velk
