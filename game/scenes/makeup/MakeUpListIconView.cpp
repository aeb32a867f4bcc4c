#include "scenes/makeup/MakeUpListIconView.h"

#include "scenes/makeup/MakeUpLists.h"
#include "scenes/makeup/MakeUpView.h"
#include "state/VelkData.h"

namespace velk {

std::shared_ptr<MakeUpListIconView> MakeUpListIconView::create() {
    return createView<MakeUpListIconView>();
}

void MakeUpListIconView::onClick() {
    auto list = getListView();
    auto* parent = list ? list->getParent() : nullptr;
    auto scene = parent ? std::dynamic_pointer_cast<MakeUpView>(parent->self()) : nullptr;
    const auto* record = findMakeUpList(getIconStyle());
    // Without the scene or the list's row, nothing is stored.
    if (!scene || !record) return;
    (VelkData::getInstance()->*record->store)(getIconNum());
    if (record->hintTool.empty())
        scene->addYanJing(true);
    else
        scene->onJumpTool(std::string(record->hintTool));
}

}  // namespace velk
