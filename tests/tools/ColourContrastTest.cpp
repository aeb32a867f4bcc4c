// How well words read on their background: the contrast ratio itself on known pairs, the
// dialog text colours on the dialogs' cream cards and inside their white outlines, and the
// generator's refusal of a heading whose letters do not stand out from their outline.
#include <gtest/gtest.h>

#include "pack/PackError.h"
#include "paint/Canvas.h"
#include "paint/Color.h"
#include "paint/Lettering.h"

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

TEST(ColourContrast, AHeadingUnderThreeToOneAgainstItsOutlineIsRefused) {
    struct Case {
        const char* what;
        Rgb fill, outline;
        double outlineWidth;
        bool drawn;
    };
    const Case cases[] = {
        {"pink on white, 2.1:1", palette::pink, palette::white, 8, false},
        {"light purple on white, 2.4:1", palette::purple, palette::white, 8, false},
        {"yellow in a pale orange, 2.5:1", palette::yellow, palette::orange.darker(0.25), 8, false},
        {"dialog title on white, 6:1", palette::dialogTitle, palette::white, 8, true},
        {"white in deep pink, 5.9:1", palette::white, Rgb::hex(0xC2185B), 8, true},
        {"good colours but no outline", palette::dialogTitle, palette::white, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assetgen::Canvas canvas(300, 100);
        const assetgen::lettering::Style style{48, c.fill, c.outline, c.outlineWidth, false};
        if (c.drawn) {
            EXPECT_NO_THROW(assetgen::lettering::heading(canvas.cr(), "Hello", 150, 50, style));
            EXPECT_GT(canvas.alphaAt(150, 50) + canvas.alphaAt(140, 50) + canvas.alphaAt(160, 50), 0)
                << "painted";
        } else {
            EXPECT_THROW(assetgen::lettering::heading(canvas.cr(), "Hello", 150, 50, style),
                         assetgen::PackError);
        }
    }
}

}  // namespace
