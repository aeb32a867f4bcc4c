/*
 * Maps each dress-up list to the data and member functions that handle it, so the list view and
 * its icons need no branch per category. The get and set pointers reach the choice in VelkData;
 * show and arrive are DressView methods called on the scene. Callers find a row by list number
 * with findDressSlot or walk the table through dressSlots.
 */
#include "scenes/dress/DressSlots.h"

#include "catalogue/DressUpCatalogue.h"
#include "scenes/dress/DressView.h"

namespace velk {
namespace {

namespace items = catalogue::dressup;

// The initializers must follow the field order of DressSlot, and fields left out take their
// defaults. A row with pullsOut needs arrive as well, because DressListView calls it without a
// check when the flight ends.
constexpr DressSlot kSlots[] = {
    {.list = DRESS_XIE,
     .items = items::kShoes,
     .node = "shoe",
     .holder = true,
     .get = &VelkData::getXieZi,
     .set = &VelkData::setXieZi,
     .show = &DressView::addXieZi},
    {.list = DRESS_TOUSHI,
     .items = items::kHeadwear,
     .node = "toushi",
     .empty = DressView::kEmpty,
     .get = &VelkData::getTouShi,
     .set = &VelkData::setTouShi,
     .show = &DressView::addTouShi},
    {.list = DRESS_ERHUAN,
     .items = items::kEarrings,
     .node = "earring",
     .holder = true,
     .get = &VelkData::getErHuan,
     .set = &VelkData::setErHuan,
     .show = &DressView::addErHuan},
    {.list = DRESS_LIANYIQUN,
     .items = items::kDresses,
     .node = "dress",
     .empty = DressView::kEmpty,
     .get = &VelkData::getLianYiQun,
     .set = &VelkData::setLianYiQun,
     .show = &DressView::address,
     .pullsOut = true,
     .copyBigScale = 0.3f,
     .arrive = &DressView::address2},
    // The necklace's empty picture is spelt differently from the others'.
    {.list = DRESS_XIANGLIAN,
     .items = items::kNecklaces,
     .node = "neck",
     .empty = "touoming.png",
     .get = &VelkData::getXiangLian,
     .set = &VelkData::setXiangLian,
     .show = &DressView::addXiangLian},
    {.list = DRESS_TOUFA,
     .items = items::kHair,
     .node = "hair",
     .holder = true,
     .get = &VelkData::getTouFa,
     .set = &VelkData::setTouFa,
     .show = &DressView::addTouFa},
    {.list = DRESS_WANJU,
     .items = items::kToys,
     .node = "wanju",
     .empty = DressView::kEmpty,
     .get = &VelkData::getShouChi,
     .set = &VelkData::setShouChi,
     .show = &DressView::addShouChi,
     .pullsOut = true,
     .beatsWhileHeld = true,
     .arrive = &DressView::addWanju},
};

// The table's list numbers are the catalogue's.
static_assert([] {
    // Runs at compile time: a row paired with another category's items stops the build.
    for (const auto& slot : kSlots)
        if (slot.items.value != slot.list) return false;
    return true;
}());

}  // namespace

std::span<const DressSlot> dressSlots() {
    return kSlots;
}

// Null for a number without a row. Otherwise the pointer stays valid for the whole run, which lets
// DressListView keep it in a delayed action.
const DressSlot* findDressSlot(int list) {
    for (const auto& slot : kSlots)
        if (slot.list == list) return &slot;
    return nullptr;
}

}  // namespace velk
