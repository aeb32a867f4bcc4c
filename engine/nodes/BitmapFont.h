// Bitmap fonts: glyph pictures drawn ahead of time at a few pixel sizes ("strikes"), and a
// metrics file saying where each glyph lies in its strike's picture and how far it moves the pen.
// A label picks the strike nearest above the size it is shown at, so text stays sharp on small
// and large screens alike without a font renderer in the program.
//
// The metrics file is JSON:
//   {"strikes": [{"size": 48, "picture": "default-48.png", "ascent": 36.5, "descent": 13.2,
//                 "glyphs": {"0": {"x": 2, "y": 2, "width": 30, "height": 40,
//                                  "left": -1, "top": 3, "advance": 28.1}, ...}}, ...]}
// per strike: the pixel size it was drawn at, its picture (beside the metrics file), the line's
// ascent and descent, and per character (the key, UTF-8) its rectangle in the picture (pixels,
// top row first), where that rectangle sits from the pen (left) and from the top of the line
// (top), and the pen's advance. Every number is in the strike's pixels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class BitmapFont {
public:
    struct Glyph {
        float x = 0, y = 0, width = 0, height = 0;
        float left = 0, top = 0, advance = 0;
    };
    struct Strike {
        float size = 0;
        std::string picture;  // the asset name of its glyph picture
        float ascent = 0, descent = 0;
        std::map<char32_t, Glyph> glyphs;
        const Glyph* glyph(char32_t c) const;
    };

    // Metrics files larger than this are not read.
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // The font of the metrics file `name`, loaded once through the search paths; null (said once)
    // when it is missing or broken.
    static std::shared_ptr<const BitmapFont> find(const std::string& name);
    // A font from the text of a metrics file; `folder` is where its pictures are looked for.
    // Null, with one report naming `nameForErrors`, when the text is not a usable font.
    static std::shared_ptr<const BitmapFont> parse(std::string_view json, const std::string& folder,
                                                   const std::string& nameForErrors);

    // The strikes, smallest first; never empty.
    const std::vector<Strike>& strikes() const { return strikes_; }
    // The largest strike: its metrics measure text, being the most precise.
    const Strike& measuring() const { return strikes_.back(); }
    // The smallest strike at least `pixels` in size (the largest when none is).
    const Strike& strikeFor(float pixels) const;

private:
    std::vector<Strike> strikes_;
};

// The code points of UTF-8 text; a byte that starts no valid sequence is U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
