#include "scenes/dress/DressListIconView.h"

#include "scenes/dress/DressListView.h"
#include "scenes/dress/DressSlots.h"
#include "scenes/dress/DressView.h"
#include "state/VelkData.h"

namespace velk {

std::shared_ptr<DressListIconView> DressListIconView::create() {
    return createView<DressListIconView>();
}

void DressListIconView::onClick() {
    const auto* slot = findDressSlot(getIconStyle());
    auto list = std::dynamic_pointer_cast<DressListView>(getListView());
    auto* scene = list ? list->getScene() : nullptr;
    // Checked before storing, so the choice does not change when no scene can show it.
    if (!slot || !scene) return;
    (VelkData::getInstance()->*slot->set)(getIconNum());
    (scene->*slot->show)(true);
}

}  // namespace velk
