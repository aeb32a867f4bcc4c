// The pack's credits: CREDITS.txt names every font the pack was made with, in the font's own
// words — its full name, its copyright line, trademark and licence notices, read from the font file's
// name table — and says what each is used for; the licence texts themselves travel in the pack
// under licences/, as the fonts' licence asks.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

struct FontNotice {
    std::string name;       // the font's full name, "Comic Neue Bold"
    std::string copyright;  // the font's own copyright line
    std::string trademark;  // its trademark notice, where it has one
    std::string licence;    // the font's own licence notice
};

// The notice of the font at `file`; a PackError naming the file when it cannot be read or has no
// copyright line.
FontNotice readFontNotice(const std::filesystem::path& file);

}  // namespace assetgen
