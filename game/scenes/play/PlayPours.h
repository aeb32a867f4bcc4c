// Pouring food or water into the placed bowl, as one table of two pours: a sprite of the bag or
// the bottle flies from the finger to the spot above the bowl, tips its stream out of its spout
// while the bowl's level fills for 2.0 s, then slides away, the hint hand shows the child to
// carry the bowl to the mouth, and the tool grows back in the panel. A page change during the
// pour takes the sprite away (the level still fills, and the next page change empties it).
#pragma once

#include <string_view>

namespace velk {

struct PlayPour {
    // The sprite's name in the panel's layout, and its stream's tag.
    static constexpr const char* kSpriteName = "miangliangdonghua";
    static constexpr int kSpoutTag = 1000;

    std::string_view level;    // "maoliang" or "shui" under the scene's bowl
    std::string_view picture;  // the sprite; with numberedByFood, the food type and ".png" follow
    bool numberedByFood;
    float spriteScale;  // 0 keeps the picture's own size
    std::string_view particle;
    float particleScale;
    int particleZ;
    float spoutHeight;  // the stream's start, as a fraction of the sprite's height
    std::string_view sound;
    bool soundLoops;          // a loop stopped at the end; otherwise a throttled effect
    std::string_view tool;    // the panel tool that grows back; empty: the food of its type
    float toolScale;          // ... to this scale
    std::string_view shadow;  // shown after a finished pour; empty: none
};

inline constexpr PlayPour kFoodPour{"maoliang",
                                    "2HD/2/maoliang",
                                    true,
                                    0.8f,
                                    "maoliang.plist",
                                    0.7f,
                                    0,
                                    0.6f,
                                    "daodongxi.mp3",
                                    false,
                                    "",
                                    0.8f,
                                    ""};
inline constexpr PlayPour kWaterPour{"shui",
                                     "2HD/1/dh3.png",
                                     false,
                                     0,
                                     "penshui.plist",
                                     0.6f,
                                     1,
                                     0.7f,
                                     "daoshui.mp3",
                                     true,
                                     "tool/tool3/shuiping",
                                     1.0f,
                                     "tool/tool3/yingzi"};

// Every pour, for what ends them all (a page change).
inline constexpr const PlayPour* kPours[] = {&kFoodPour, &kWaterPour};

}  // namespace velk
