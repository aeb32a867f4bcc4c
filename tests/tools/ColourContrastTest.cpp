// How well words read on their background: the contrast ratio itself on known pairs, and the
// dialog text colours on the dialogs' cream cards and inside their white outlines.
#include <gtest/gtest.h>

#include "paint/Color.h"

namespace {

using assetgen::contrast;
using assetgen::Rgb;
namespace palette = assetgen::palette;

TEST(ColourContrast, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(contrast(Rgb::hex(0x000000), Rgb::hex(0xFFFFFF)), 21.0, 1e-9);
    EXPECT_NEAR(contrast(palette::orange, palette::orange), 1.0, 1e-9);
    EXPECT_NEAR(contrast(palette::orange, palette::cream), contrast(palette::cream, palette::orange), 1e-12);
    // Orange words on a cream card, which no child can read comfortably.
    EXPECT_LT(contrast(palette::orange, palette::cream), 2.0);
}

TEST(ColourContrast, DialogWordsReadOnTheirCardsAndOutlines) {
    for (const Rgb& words : {palette::dialogTitle, palette::dialogText})
        for (const Rgb& ground : {palette::cream, palette::white})
            EXPECT_GE(contrast(words, ground), 4.5)
                << "words (" << words.r << ", " << words.g << ", " << words.b << ") on (" << ground.r << ", "
                << ground.g << ", " << ground.b << ")";
}

}  // namespace
