#include "scenes/dress/DressListView.h"

#include "actions/Actions.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/dress/DressListIconView.h"
#include "scenes/dress/DressSlots.h"
#include "scenes/dress/DressView.h"
#include "services/layouts/VelkReaderManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {
namespace act = eng::act;
}

std::shared_ptr<DressListView> DressListView::create() {
    return createView<DressListView>();
}

void DressListView::onRun() {
    openUI({"frame_list.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL});
}

DressView* DressListView::getScene() const {
    // Null unless the list is a direct child of a DressView, so callers check the result.
    return dynamic_cast<DressView*>(getParent());
}

void DressListView::onAddList(int list) {
    // An unknown list number gives no slot: no icons are built and pulling out is off, but the
    // list is still shown and slid in.
    const auto* slot = findDressSlot(list);
    Icons icons;
    if (slot)
        for (int i = slot->items.first; i <= slot->items.last; ++i) {
            auto icon = DressListIconView::create();
            // Named for scripts and tests: "xie3" is the third pair of shoes.
            icon->setName(std::string(slot->items.iconName) + std::to_string(i));
            icon->setIconName(std::string(slot->items.iconName));
            icon->setIconNum(i);
            icon->setIconStyle(list);
            icon->setListView(self());
            icon->addFile(slot->iconPicture(i));
            icons.push_back(icon);
        }
    addIconView(std::move(icons), LIST_VERTICAL);
    setIsDroped(slot && slot->pullsOut);
    onListVisible(true);
    onRunEndSlideStart();
}

const DressSlot* DressListView::slotOfDropped() const {
    auto icon = std::dynamic_pointer_cast<VelkListIconView>(getDropNode());
    return icon ? findDressSlot(icon->getIconStyle()) : nullptr;
}

void DressListView::onDropListBegan(const eng::Touch& touch, VelkListIconView* icon) {
    const auto* slot = icon ? findDressSlot(icon->getIconStyle()) : nullptr;
    if (!slot || !slot->pullsOut) return;
    setDropNode(icon->self());
    onDropBegin(touch, slot->picture(icon->getIconNum()), false, false);
    // A copyBigScale of 0 keeps the scale the copy already has. With 0.3 and a screen scale of 1.5
    // the copy is set to 0.45.
    if (auto copy = getDropingView(); copy && slot->copyBigScale > 0)
        copy->setScale(VelkScreenManager::getScreenBigScale() * slot->copyBigScale);
    // One beat lasts 1 s: half a second to full size, then half a second down to 0.8.
    if (slot->beatsWhileHeld)
        icon->runAction(
            act::sequence(act::scaleTo(kHeldBeatTime, 1.0f), act::scaleTo(kHeldBeatTime, kHeldScale)));
}

void DressListView::onDropListMoved(const eng::Touch& touch, VelkListIconView*) {
    if (getDropNode()) onDropMove(touch);
}

void DressListView::onDropListEnded(const eng::Touch& touch, VelkListIconView*) {
    const auto* slot = slotOfDropped();
    auto copy = getDropingView();
    auto* scene = getScene();
    // If any of the three is missing there is nowhere to fly, so a drag in progress is dropped and
    // the stored choice stays as it was.
    if (!slot || !copy || !scene) {
        if (getDropNode()) onRemoveDropView(true);
        return;
    }
    auto icon = std::static_pointer_cast<VelkListIconView>(getDropNode());
    (VelkData::getInstance()->*slot->set)(icon->getIconNum());
    // Wherever the finger let go, the item flies onto its place on the cat.
    auto landing = eng::child(scene->getCat(), slot->node);
    // moveTo works in the coordinates of the copy's parent, while the landing position is in those
    // of the cat's node, so the point goes through world space.
    eng::Vec2 target = landing->getParent()->convertToWorldSpace(landing->getPosition());
    if (const auto* overlay = copy->getParent()) target = overlay->convertToNodeSpace(target);
    // Held weakly because the list may be destroyed during the flight: 0.3 s of moving, then 0.3 s
    // of shrinking and turning, so the call comes after 0.6 s.
    std::weak_ptr<eng::Node> list = self();
    copy->runAction(
        act::sequence(act::moveTo(kArrivalTime, target),
                      act::spawn(act::scaleTo(kArrivalTime, kArrivalScale), act::rotateBy(kArrivalTime, 360)),
                      act::call([list, slot, touch] {
                          auto shown = std::static_pointer_cast<DressListView>(list.lock());
                          if (!shown) return;
                          // The scene is looked up again because the list may have left it since
                          // the finger was lifted.
                          if (auto* arriving = shown->getScene()) (arriving->*slot->arrive)();
                          shown->onDropEnd(touch);
                      })));
}

void DressListView::onDropEndCallBack(const eng::Touch&) {
    onRemoveDropView(true);
}

}  // namespace velk
