// The colours of the makeup items, one table per list, numbered as the lists number their
// items (the first entry is item 1). Eyeliner 1 is "no eyeliner": its picture is empty, so
// painting with it wipes the liner off again.
#pragma once

#include "paint/Color.h"

namespace assetgen::makeup {

inline constexpr Rgb kPupilColours[] = {
    Rgb::hex(0x4DABF7), Rgb::hex(0x51CF66), Rgb::hex(0xF5A623), Rgb::hex(0x9775FA),
    Rgb::hex(0xFF6FB5), Rgb::hex(0x20C9B0), Rgb::hex(0xFFD43B), Rgb::hex(0xFA5252),
    Rgb::hex(0x99E9F2), Rgb::hex(0x2B8A3E), Rgb::hex(0xA0703A), Rgb::hex(0xADB5BD),
};
inline constexpr Rgb kEyeshadowColours[] = {
    Rgb::hex(0xFF8FC7), Rgb::hex(0xB197FC), Rgb::hex(0x74C0FC), Rgb::hex(0x38D9A9),
    Rgb::hex(0x8CE99A), Rgb::hex(0xFFD43B), Rgb::hex(0xFFA94D), Rgb::hex(0xFFB8A8),
    Rgb::hex(0xE599F7), Rgb::hex(0xCED4DA), Rgb::hex(0xF06595), Rgb::hex(0x3BC9DB),
};
inline constexpr Rgb kEyelinerColours[] = {
    Rgb::hex(0xFFFFFF, 0), Rgb::hex(0x2E2238), Rgb::hex(0x7A4A2A), Rgb::hex(0x1C3D7A),
    Rgb::hex(0x7B3FB5),    Rgb::hex(0x0C8F80), Rgb::hex(0x2F9E44), Rgb::hex(0xE64980),
    Rgb::hex(0xD4A017),    Rgb::hex(0xE03131), Rgb::hex(0x1C7ED6), Rgb::hex(0xC0C8D8),
};
inline constexpr Rgb kLipstickColours[] = {
    Rgb::hex(0xE03131), Rgb::hex(0xFF6B9D), Rgb::hex(0xC2255C), Rgb::hex(0xFF8787), Rgb::hex(0xFF922B),
    Rgb::hex(0xAE3EC9), Rgb::hex(0xF783AC), Rgb::hex(0x9C2A3C), Rgb::hex(0xFFA8A8), Rgb::hex(0xD6336C),
    Rgb::hex(0x845EF7), Rgb::hex(0xFF5C39), Rgb::hex(0xE8A0BF),
};
inline constexpr Rgb kLashColour = Rgb::hex(0x2A1E33);
inline constexpr int kLashShapes = 4;

}  // namespace assetgen::makeup
