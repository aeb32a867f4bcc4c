// The two fonts the pack is painted with, opened once from Debian's font packages: the colour
// emoji font (bitmap glyphs for tools, food, clothes, toys, stars, locks) and the rounded
// lettering font (titles, button words), whose glyphs are also the engine's default label font
// (parts/fonts.cpp). A missing font file is a PackError naming the file and its package.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo.h>

namespace assetgen {

class Fonts {
public:
    static constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr const char* kEmojiPackage = "fonts-noto-color-emoji";
    static constexpr const char* kLetteringFile = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
    static constexpr const char* kLetteringPackage = "fonts-comic-neue";

    static Fonts& instance();

    // The emoji face with its bitmap strike selected.
    FT_Face emoji();
    cairo_font_face_t* lettering();

private:
    Fonts();
    FT_Face open(const char* file, const char* package);

    FT_Library library_ = nullptr;
    FT_Face emoji_ = nullptr;
    FT_Face letteringFace_ = nullptr;
    cairo_font_face_t* lettering_ = nullptr;
};

}  // namespace assetgen
