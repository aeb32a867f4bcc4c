#include "scenes/makeup/MakeUpLists.h"

#include "state/VelkData.h"

namespace velk {
namespace {

namespace makeup = catalogue::makeup;

// The scene keeps its current list by the catalogue's list numbers.
static_assert(makeup::kPupils.value == MAKEUP_TONGKONG && makeup::kEyeshadow.value == MAKEUP_YANYING &&
              makeup::kEyeliner.value == MAKEUP_YANXIAN && makeup::kLashes1.value == MAKEUP_JIEMAO1 &&
              makeup::kLashes2.value == MAKEUP_JIEMAO2 && makeup::kLashes3.value == MAKEUP_JIEMAO3);

const MakeUpList kLists[] = {
    {MAKEUP_TONGKONG, &makeup::kPupils, &VelkData::setYanJing, &VelkData::getYanJing, {}},
    {MAKEUP_YANYING, &makeup::kEyeshadow, &VelkData::setYanYing, &VelkData::getYanYing, "yanyingbi"},
    {MAKEUP_YANXIAN, &makeup::kEyeliner, &VelkData::setYanXian, &VelkData::getYanXian, "yanxianbi"},
    {MAKEUP_JIEMAO1, &makeup::kLashes1, &VelkData::setJieMao1, &VelkData::getJieMao1, "jiemaoshua1"},
    {MAKEUP_JIEMAO2, &makeup::kLashes2, &VelkData::setJieMao2, &VelkData::getJieMao2, "jiemaoshua2"},
    {MAKEUP_JIEMAO3, &makeup::kLashes3, &VelkData::setJieMao3, &VelkData::getJieMao3, "jiemaoshua3"},
};

}  // namespace

const MakeUpList* findMakeUpList(int value) {
    for (const auto& list : kLists)
        if (list.value == value) return &list;
    // Numbers without a row end here: 5 finds the eyeshadow record, while 2 or -1 gives null.
    return nullptr;
}

}  // namespace velk
