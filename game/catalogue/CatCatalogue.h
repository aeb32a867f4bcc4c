// The three cats every activity shows, by the pictures the game sets per cat: the stems below
// followed by the cat's number (1 to 3) and ".png".
#pragma once

#include <string_view>

namespace velk::catalogue::cats {

inline constexpr int kCount = 3;
inline constexpr std::string_view kBody = "1hl/MAO/mao_";          // the sitting cat, head and all
inline constexpr std::string_view kDressBody = "1hl/MAO/maoshen";  // the body under a dress-up face
inline constexpr std::string_view kTail = "1hl/MAO/maowei";

}  // namespace velk::catalogue::cats
