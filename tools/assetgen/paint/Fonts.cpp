#include "paint/Fonts.h"

#include <string>

#include <cairo-ft.h>

#include "pack/PackError.h"

namespace assetgen {

// Never destroyed: cairo keeps its own references to the faces until the process ends, so
// tearing FreeType down in a static destructor could pull them out from under it.
Fonts& Fonts::instance() {
    static Fonts* fonts = new Fonts();
    return *fonts;
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&library_) != 0) throw PackError("cannot start FreeType");
}

FT_Face Fonts::open(const char* file, const char* package) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file, 0, &face) != 0)
        throw PackError(std::string("cannot open the font ") + file + " (Debian package " + package + ")");
    return face;
}

FT_Face Fonts::emoji() {
    if (!emoji_) {
        emoji_ = open(kEmojiFile, kEmojiPackage);
        // The colour glyphs exist only as bitmaps at fixed strikes; take the first (109 px).
        if (emoji_->num_fixed_sizes < 1 || FT_Select_Size(emoji_, 0) != 0)
            throw PackError(std::string("the font ") + kEmojiFile + " has no bitmap strike");
    }
    return emoji_;
}

cairo_font_face_t* Fonts::lettering() {
    if (!lettering_) {
        letteringFace_ = open(kLetteringFile, kLetteringPackage);
        lettering_ = cairo_ft_font_face_create_for_ft_face(letteringFace_, 0);
    }
    return lettering_;
}

}  // namespace assetgen
