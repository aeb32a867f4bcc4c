#include "scenes/makeup/MakeUpListIconView.h"

#include "app/VelkData.h"
#include "scenes/makeup/MakeUpLists.h"
#include "scenes/makeup/MakeUpView.h"

namespace velk {

std::shared_ptr<MakeUpListIconView> MakeUpListIconView::create() {
    return createView<MakeUpListIconView>();
}

void MakeUpListIconView::onClick() {
    auto list = getListView();
    auto scene = list ? std::dynamic_pointer_cast<MakeUpView>(list->getParent()->self()) : nullptr;
    const auto* record = findMakeUpList(getIconStyle());
    if (!scene || !record) return;
    (VelkData::getInstance()->*record->store)(getIconNum());
    if (record->hintTool.empty())
        scene->addYanJing(true);
    else
        scene->onJumpTool(std::string(record->hintTool));
}

}  // namespace velk
