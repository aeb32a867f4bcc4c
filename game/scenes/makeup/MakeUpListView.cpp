/*
 * Fills the makeup list with fresh icons for the list asked for, then shows it and starts the
 * slide.
 */
#include "scenes/makeup/MakeUpListView.h"

#include "scenes/makeup/MakeUpListIconView.h"

namespace velk {

std::shared_ptr<MakeUpListView> MakeUpListView::create() {
    return createView<MakeUpListView>();
}

void MakeUpListView::onRun() {
    openUI({"frame_list.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL});
}

void MakeUpListView::onAddList(MAKE_UP_LIST list) {
    const auto* record = findMakeUpList(list);
    // An unknown list leaves the icons already shown as they are.
    if (!record) return;
    const auto& items = *record->items;
    Icons icons;
    // Both ends count: first 1 and last 8 would give eight icons.
    for (int i = items.first; i <= items.last; ++i) {
        auto icon = MakeUpListIconView::create();
        icon->setIconName(std::string(items.iconName));
        icon->setIconNum(i);
        // The icon's onClick finds its row again by this style.
        icon->setIconStyle(list);
        icon->setListView(self());
        icon->addFile(catalogue::numbered(items.iconPicture, i));
        icons.push_back(icon);
    }
    addIconView(std::move(icons), LIST_VERTICAL);
    onListVisible(true);
    onRunEndSlideStart();
}

}  // namespace velk
