// The makeup activity's lists of colours and shapes, one record each: its value (what the scene
// keeps as its current list), the catalogue's icons, where a tap stores the choice in the game
// state and reads it back, and the tool that applies it, which hops as a hint after a choice.
// The pupils apply themselves: a choice changes the eyes at once.
#pragma once

#include <string_view>

#include "catalogue/MakeupCatalogue.h"

namespace velk {

class VelkData;

enum MAKE_UP_LIST {
    MAKEUP_TONGKONG = 1,
    MAKEUP_YANYING = 5,
    MAKEUP_YANXIAN = 6,
    MAKEUP_JIEMAO1 = 7,
    MAKEUP_JIEMAO2 = 8,
    MAKEUP_JIEMAO3 = 9,
};

struct MakeUpList {
    MAKE_UP_LIST value;
    const catalogue::ItemList* items;
    void (VelkData::*store)(int);
    int (VelkData::*stored)() const;
    std::string_view hintTool;  // empty: the choice shows at once instead
};

// The record of a list value, or null for none (-1) or an unknown value.
const MakeUpList* findMakeUpList(int value);

}  // namespace velk
