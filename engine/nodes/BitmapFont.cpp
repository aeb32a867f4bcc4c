#include "nodes/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Why a metrics file is not a usable font; caught in parse() and reported with the file's name.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No font of the game comes near these; a file claiming more is broken.
constexpr float kLargestStrike = 1024;
constexpr float kLargestPictureSide = 8192;

float number(const Json& object, const char* key, float min, float max, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) throw FontError(where + ": \"" + key + "\" must be a number");
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < min || value > max)
        throw FontError(where + ": \"" + key + "\" must be within " + std::to_string(static_cast<int>(min)) +
                        ".." + std::to_string(static_cast<int>(max)));
    return static_cast<float>(value);
}

BitmapFont::Glyph readGlyph(const Json& g, const std::string& where) {
    if (!g.is_object()) throw FontError(where + " must be an object");
    constexpr float side = kLargestPictureSide, reach = kLargestStrike * 4;
    return {number(g, "x", 0, side, where),
            number(g, "y", 0, side, where),
            number(g, "width", 0, side, where),
            number(g, "height", 0, side, where),
            number(g, "left", -reach, reach, where),
            number(g, "top", -reach, reach, where),
            number(g, "advance", -reach, reach, where)};
}

BitmapFont::Strike readStrike(const Json& s, const std::string& folder, size_t index) {
    const std::string where = "strike " + std::to_string(index);
    if (!s.is_object()) throw FontError(where + " must be an object");
    BitmapFont::Strike strike;
    strike.size = number(s, "size", 1, kLargestStrike, where);
    strike.ascent = number(s, "ascent", 0, kLargestStrike * 4, where);
    strike.descent = number(s, "descent", 0, kLargestStrike * 4, where);
    auto picture = s.find("picture");
    // A picture beside the metrics file, by its file name alone.
    if (picture == s.end() || !picture->is_string() || picture->get<std::string>().empty() ||
        picture->get<std::string>().find_first_of("/\\") != std::string::npos ||
        picture->get<std::string>() == "." || picture->get<std::string>() == "..")
        throw FontError(where + ": \"picture\" must be the file name of a picture beside the font");
    strike.picture =
        folder.empty() ? picture->get<std::string>() : folder + "/" + picture->get<std::string>();
    auto glyphs = s.find("glyphs");
    if (glyphs == s.end() || !glyphs->is_object()) throw FontError(where + ": \"glyphs\" must be an object");
    for (const auto& [key, g] : glyphs->items()) {
        const std::u32string c = decodeUtf8(key);
        if (c.size() != 1 || c[0] == U'\uFFFD')
            throw FontError(where + ": glyph key \"" + key + "\" must be one character");
        strike.glyphs.emplace(c[0], readGlyph(g, where + " glyph \"" + key + "\""));
    }
    return strike;
}

}  // namespace

const BitmapFont::Glyph* BitmapFont::Strike::glyph(char32_t c) const {
    auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
}

std::shared_ptr<const BitmapFont> BitmapFont::parse(std::string_view json, const std::string& folder,
                                                    const std::string& nameForErrors) {
    try {
        const Json doc = Json::parse(json.begin(), json.end());
        auto strikes = doc.is_object() ? doc.find("strikes") : doc.end();
        if (strikes == doc.end() || !strikes->is_array() || strikes->empty())
            throw FontError("\"strikes\" must be a list of at least one strike");
        auto font = std::make_shared<BitmapFont>();
        for (size_t i = 0; i < strikes->size(); ++i)
            font->strikes_.push_back(readStrike((*strikes)[i], folder, i));
        std::stable_sort(font->strikes_.begin(), font->strikes_.end(),
                         [](const Strike& a, const Strike& b) { return a.size < b.size; });
        return font;
    } catch (const std::exception& e) {  // FontError, or the JSON parser's own
        reportProblem(ProblemKind::BrokenFile,
                      "not a usable bitmap font: " + nameForErrors + " (" + e.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<const BitmapFont> BitmapFont::find(const std::string& name) {
    // Failures are kept too, as null, so a missing or broken font is reported once. Never
    // destroyed: labels may still be released while the process exits.
    static auto* fonts = new std::map<std::string, std::shared_ptr<const BitmapFont>>();
    if (auto it = fonts->find(name); it != fonts->end()) return it->second;
    std::shared_ptr<const BitmapFont> font;
    auto& files = FileUtils::instance();
    if (auto path = files.find(name, "font"); !path.empty()) {
        if (auto bytes = files.readPath(path, kMaxFileBytes)) {
            auto folder = std::filesystem::path(name).parent_path().generic_u8string();
            font = parse(*bytes, std::string(folder.begin(), folder.end()), name);
        }
    }
    fonts->emplace(name, font);
    return font;
}

const BitmapFont::Strike& BitmapFont::strikeFor(float pixels) const {
    for (const Strike& s : strikes_)
        if (s.size >= pixels) return s;
    return strikes_.back();
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned next = byte(i + k);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters either.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (valid && (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) valid = false;
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace eng
