// The dress-up activity's item lists and the cat's slots that show them, as one table: each list
// of the catalogue (shoes, headwear, earrings, dresses, necklaces, hair pieces, toys) with the
// node under "cat" that wears it, how a choice reaches it (a holder given a new child at once,
// or a picture slot reached by a short flight from the tapped icon), what an empty picture slot
// shows, the game-state value that remembers the choice, and whether its items can be pulled out
// of the list. Lists 8 to 13 have no row: they are the empty categories.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalogue/CatalogueTypes.h"
#include "state/VelkData.h"

namespace velk {

class DressView;

enum DRESS_LIST {
    DRESS_XIE = 1,
    DRESS_TOUSHI = 2,
    DRESS_ERHUAN = 3,
    DRESS_LIANYIQUN = 4,
    DRESS_XIANGLIAN = 5,
    DRESS_TOUFA = 6,
    DRESS_WANJU = 7,
};

struct DressSlot {
    DRESS_LIST list;
    const catalogue::ItemList& items;
    std::string_view node;         // under the scene's "cat"
    bool holder = false;           // the item is the holder's only child; else the node's picture
    std::string_view empty{};      // a picture slot's look with no item
    int (VelkData::*get)() const;  // the stored choice
    void (VelkData::*set)(int);
    void (DressView::*show)(bool);  // what a tap on an item asks of the scene
    bool pullsOut = false;
    float copyBigScale = 0;                 // a pulled-out copy's scale, times the big scale; 0: as made
    bool beatsWhileHeld = false;            // the hidden icon grows and settles back while its copy is held
    void (DressView::*arrive)() = nullptr;  // a pulled-out item has reached the cat

    // The picture of item n on the cat.
    std::string picture(int n) const { return catalogue::numbered(items.itemPicture, n); }
    std::string iconPicture(int n) const { return catalogue::numbered(items.iconPicture, n); }
};

std::span<const DressSlot> dressSlots();
// The row of a list; null for the empty categories.
const DressSlot* findDressSlot(int list);

}  // namespace velk
