// The cat's two meals, eating from the bowl and drinking from it, as one table: what the mouth
// is called and shows while it lasts, the munching sound, which crumbs or drops fall from the
// chin and when, which level of the bowl goes down, and what the meal leaves on the floor.
// PlayView runs both from this table with the same steps: two bites, each 0.2 s after the
// last one's end and 2.0 s long, 4.4 s in all.
#pragma once

#include <array>
#include <string_view>

namespace velk {

struct FallingBit {
    std::string_view name;
    float delay;  // after the bite begins
};

struct PlayMeal {
    std::string_view mouthName;     // the mouth node's name while the meal runs
    std::string_view mouthPicture;  // shown when the meal starts and after each bite
    std::string_view sound;         // loops during each bite
    std::string_view bits;          // the group of crumbs or drops shown during each bite
    std::array<FallingBit, 4> falling;
    std::string_view level;  // "maoliang" or "shui" under the bowl
    bool bowlFadesWhenEmpty;
    std::string_view leftOnFloor;  // fades in after a bite
    bool leftOnlyWithFoodSwitch;   // ... only while "shiwu" is at full opacity
};

inline constexpr PlayMeal kEating{
    "chi",
    "1hl/1/ZUI1.png",
    "chidongxi.mp3",
    "canzha",
    {{{"caizhan2", 0.2f}, {"caizhan4", 0.6f}, {"caizhan5", 0.8f}, {"caizhan6", 1.0f}}},
    "maoliang",
    false,
    "canzha_0",
    true};

inline constexpr PlayMeal kDrinking{
    "he",
    "1hl/1/ZUI3.png",
    "hedongxi.mp3",
    "shuidi",
    {{{"shuidi2", 0.2f}, {"shuidi3", 0.4f}, {"shuidi4", 0.6f}, {"shuidi5", 0.8f}}},
    "shui",
    true,
    "shuizi",
    false};

}  // namespace velk
