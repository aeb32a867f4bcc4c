// Pictures from the emoji font: a glyph comes out cropped to its visible pixels, and a code
// point the font lacks is an error, never a blank picture in the pack.
#include <gtest/gtest.h>

#include "pack/PackError.h"
#include "paint/Emoji.h"

TEST(Emoji, GlyphIsCroppedToItsInk) {
    assetgen::Canvas lock = assetgen::emoji::glyph(0x1F512);
    ASSERT_GT(lock.width(), 40);
    ASSERT_GT(lock.height(), 40);
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < lock.width(); ++x)
            if (lock.alphaAt(x, y) > 0) return true;
        return false;
    };
    auto columnHasInk = [&](int x) {
        for (int y = 0; y < lock.height(); ++y)
            if (lock.alphaAt(x, y) > 0) return true;
        return false;
    };
    EXPECT_TRUE(rowHasInk(0));
    EXPECT_TRUE(rowHasInk(lock.height() - 1));
    EXPECT_TRUE(columnHasInk(0));
    EXPECT_TRUE(columnHasInk(lock.width() - 1));
}

TEST(Emoji, MissingGlyphIsAnErrorNamingTheCodePoint) {
    try {
        assetgen::emoji::glyph(0xF0000);  // private use: in no font
        FAIL() << "a missing glyph gave a picture";
    } catch (const assetgen::PackError& e) {
        EXPECT_NE(std::string(e.what()).find("U+F0000"), std::string::npos) << e.what();
    }
}
