// The fruit the child lays on the cat's eyes: which tools of the panel's fruit page are one fruit,
// which eye slice takes it, with which picture, and the tag the slice then wears. The tag is how
// the scene knows, when the slice is tapped away, which fruit to bring back to the panel. An
// orange and a banana each come as a locked tool and its free twin; the strawberries come as a
// left and a right half, each taken by its own eye only.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velk {

struct FruitSlice {
    std::string_view picture;  // empty: this eye does not take the fruit
    int tag = 0;
};

struct MaskFruit {
    std::string_view tool;
    std::string_view twin;  // the free twin of a locked tool, or empty
    FruitSlice left, right;
};

inline constexpr std::array<MaskFruit, 4> kMaskFruits = {{
    {"left_caomei", "", {"1hl/4/shuiguo4.png", 1}, {}},
    {"right_caomei", "", {}, {"1hl/4/shuiguo3.png", 2}},
    {"chengzi", "chengzi2", {"1hl/4/shuiguo2.png", 3}, {"1hl/4/shuiguo2.png", 4}},
    {"xiangjiao", "xiangjiao2", {"1hl/4/shuiguo1.png", 5}, {"1hl/4/shuiguo1.png", 6}},
}};

// The fruit a tool of the fruit page is, or null.
inline const MaskFruit* findFruitByTool(std::string_view tool) {
    for (const auto& fruit : kMaskFruits)
        if (tool == fruit.tool || (!fruit.twin.empty() && tool == fruit.twin)) return &fruit;
    return nullptr;
}

// The fruit a slice's tag says it wears, or null.
inline const MaskFruit* findFruitBySliceTag(int tag) {
    for (const auto& fruit : kMaskFruits)
        if ((fruit.left.tag != 0 && fruit.left.tag == tag) ||
            (fruit.right.tag != 0 && fruit.right.tag == tag))
            return &fruit;
    return nullptr;
}

}  // namespace velk
