// The close-ups of the groomed cat that open over it: the two ears (cleaned with the cotton bud)
// and the paw with its two nail views (clipped with the clipper). Each names the nodes under
// "Cat" that make it up; the pictures of the close-up that show the cat itself come in three
// variants, named with the cat's number at the end ("zuoer2" is the left ear of cat 2).
#pragma once

#include <array>
#include <string_view>

#include "core/Node.h"

namespace velk {

struct EarCloseUp {
    std::string_view marker;   // the spinning marker on the cat's ear, under "Cat"
    std::string_view frame;    // under "erduo"
    std::string_view picture;  // under "erduo", followed by the cat's number
    std::string_view dirt;     // under "erduo", rubbed off with the cotton bud
    std::string_view catDirt;  // under "zaluan": the ear's dirt on the cat itself
};

inline constexpr EarCloseUp kLeftEar{"tishi_Leftershi", "left_kuang", "zuoer", "left_ni", "left_ershi"};
inline constexpr EarCloseUp kRightEar{"tishi_Rightershi", "right_kuang", "youer", "right_ni", "right_ershi"};

// The marker on an ear still to clean: shown at full opacity, spinning a turn every 0.5 s.
void startEarMarker(eng::Node& marker);

struct ClawCloseUp {
    std::string_view hint;     // the hand under "Cat" that opens it
    std::string_view node;     // the close-up under "Cat"
    std::string_view picture;  // under the close-up, followed by the cat's number
    std::string_view claw;     // the name of its long claws
    int claws;                 // how many clipped claws finish it
};

inline constexpr std::array<ClawCloseUp, 3> kClawCloseUps = {{
    {"tishi3", "zhuazi", "zhua", "chang", 8},
    {"tishi5", "zhijia", "qianzhuan", "changzhijia", 3},
    {"tishi6", "zhijia_0", "qianzhuan", "changzhijia", 3},
}};

}  // namespace velk
