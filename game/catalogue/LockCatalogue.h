// What is locked when the game starts, in the order the lock table holds it. First the list
// items, group by group: each group locks every one of its names at every one of its numbers,
// number by number (all names of one number before the next number). Then the locked tools of
// the spa, feeding and makeup panels, each panel in its catalogue's order.
//
// Some names stand in two groups, so their items need two videos; some name no list this game
// builds (the numbered eyebrows and lashes, "boy", "wazi", "yanjing", "meimao", "saihong",
// "kouhong") and are kept so the table stays whole.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/DressUpCatalogue.h"
#include "catalogue/FeedingCatalogue.h"
#include "catalogue/MakeupCatalogue.h"
#include "catalogue/SpaCatalogue.h"

namespace velk::catalogue::locks {

struct ItemGroup {
    std::span<const std::string_view> names;
    std::span<const int> numbers;
};

namespace detail {
inline constexpr std::string_view kBrowsAndLashes[] = {"meimao1", "meimao2", "meimao3", "meimao4", "jiemao1",
                                                       "jiemao2", "jiemao3", "jiemao4", "boy"};
inline constexpr int kBrowsAndLashesAt[] = {2, 4};
inline constexpr std::string_view kJewellery[] = {dressup::kNecklaces.iconName, dressup::kEarrings.iconName};
inline constexpr int kJewelleryAt[] = {2, 4, 6};
inline constexpr std::string_view kHeadAndFeet[] = {dressup::kHeadwear.iconName, "wazi", "yanjing"};
inline constexpr int kHeadAndFeetAt[] = {2, 4, 6, 8};
inline constexpr std::string_view kClothes[] = {dressup::kShoes.iconName,   dressup::kEarrings.iconName,
                                                dressup::kDresses.iconName, dressup::kHair.iconName,
                                                dressup::kToys.iconName,    dressup::kNecklaces.iconName};
inline constexpr int kClothesAt[] = {2, 4, 6, 8, 10};
inline constexpr std::string_view kMakeup[] = {dressup::kDresses.iconName,
                                               "meimao",
                                               makeup::kLashes1.iconName,
                                               makeup::kEyeshadow.iconName,
                                               makeup::kEyeliner.iconName,
                                               "saihong",
                                               "kouhong",
                                               makeup::kPupils.iconName};
inline constexpr int kMakeupAt[] = {2, 4, 6, 8, 10, 12};
}  // namespace detail

inline constexpr ItemGroup kItemGroups[] = {
    {detail::kBrowsAndLashes, detail::kBrowsAndLashesAt},
    {detail::kJewellery, detail::kJewelleryAt},
    {detail::kHeadAndFeet, detail::kHeadAndFeetAt},
    {detail::kClothes, detail::kClothesAt},
    {detail::kMakeup, detail::kMakeupAt},
};

// The panels whose locked tools follow the items, in the table's order.
inline constexpr std::span<const Tool> kToolPanels[] = {spa::kTools, feeding::kTools, makeup::kTools};

}  // namespace velk::catalogue::locks
