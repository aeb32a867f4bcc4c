#include "layout/LayoutFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
namespace {

// Long values are cut so one report stays one readable line.
std::string shown(const nlohmann::json& v) {
    std::string s = v.dump();
    constexpr size_t kMax = 40;
    return s.size() > kMax ? s.substr(0, kMax) + "..." : s;
}

// %g prints a bound without padding zeros: 255 gives "255", where std::to_string would give
// "255.000000".
std::string numberText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// The JSON object is kept by reference, so the parsed document must outlive this reader; the names
// and the pointer are owned.
LayoutFields::LayoutFields(const Json& object, std::string fileName, std::string what,
                           Json::json_pointer pointer)
    : object_(object), fileName_(std::move(fileName)), what_(std::move(what)), pointer_(std::move(pointer)) {}

const LayoutFields::Json* LayoutFields::get(std::string_view key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// An empty key points at the object itself. The root pointer prints as an empty string, so it is
// shown as "/"; the key "size" below /root gives /root/size.
std::string LayoutFields::message(std::string_view key, std::string_view text) const {
    auto at = key.empty() ? pointer_ : pointer_ / std::string(key);
    std::string where = at.to_string();
    return "layout \"" + fileName_ + "\": " + what_ + " (at " + (where.empty() ? "/" : where) +
           "): " + std::string(text);
}

// An absent key has no value to show, so the ", not ..." part is dropped. Callers rely on this for
// required keys, passing a text that begins with "given".
void LayoutFields::fail(std::string_view key, std::string_view must) const {
    std::string text = "\"" + std::string(key) + "\" must be " + std::string(must);
    if (auto* v = get(key)) text += ", not " + shown(*v);
    throw LayoutError(message(key, text));
}

std::optional<float> LayoutFields::number(std::string_view key, float min, float max) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) fail(key, "a number");
    double d = v->get<double>();
    // Compared as double before narrowing, so 1e300 is refused by the default limits instead of
    // overflowing the float.
    if (d < min || d > max) {
        fail(key, "a number from " + numberText(min) + " to " + numberText(max));
    }
    return static_cast<float>(d);
}

std::optional<int> LayoutFields::integer(std::string_view key, int min) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    // A non-number becomes 0.5, which is not whole, so the check below rejects it with the same
    // message. A value such as 3.0 passes as 3.
    double d = v->is_number() ? v->get<double>() : 0.5;
    if (std::floor(d) != d || d < min || d > std::numeric_limits<int>::max()) {
        fail(key, min == 0 ? "a whole number, 0 or more" : "a whole number");
    }
    return static_cast<int>(d);
}

std::optional<bool> LayoutFields::boolean(std::string_view key) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) fail(key, "true or false");
    return v->get<bool>();
}

std::optional<std::string> LayoutFields::string(std::string_view key) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(key, "a string");
    return v->get<std::string>();
}

std::optional<std::string> LayoutFields::assetName(std::string_view key) const {
    auto name = string(key);
    if (!name) return std::nullopt;
    if (auto refusal = FileUtils::refusalOf(*name, key); !refusal.empty()) {
        reportProblem(ProblemKind::BrokenFile, message(key, refusal));
        return std::nullopt;
    }
    return name;
}

std::optional<Vec2> LayoutFields::pair(std::string_view key) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        fail(key, "two numbers [x, y]");
    }
    return Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
}

std::optional<std::array<bool, 2>> LayoutFields::boolPair(std::string_view key) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_boolean() || !(*v)[1].is_boolean()) {
        fail(key, "two booleans [x, y]");
    }
    return std::array<bool, 2>{(*v)[0].get<bool>(), (*v)[1].get<bool>()};
}

// Only JSON integers from 0 to 255 count: 255 passes, 255.0 and 256 do not.
std::optional<uint8_t> LayoutFields::channel(const Json& v) const {
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 255) return std::nullopt;
    return static_cast<uint8_t>(v.get<int>());
}

std::optional<Color4B> LayoutFields::color(std::string_view key, bool withAlpha) const {
    auto* v = get(key);
    if (!v) return std::nullopt;
    Color4B c;
    bool ok = v->is_array() && (v->size() == 3 || (withAlpha && v->size() == 4));
    uint8_t* out[4] = {&c.r, &c.g, &c.b, &c.a};
    // ok guards the loop, so a value of the wrong shape is never indexed and the first bad channel
    // ends it. Three elements leave the alpha as Color4B starts it.
    for (size_t i = 0; ok && i < v->size(); ++i) {
        auto ch = channel((*v)[i]);
        ok = ch.has_value();
        if (ok) *out[i] = *ch;
    }
    if (!ok)
        fail(key, withAlpha ? "[r, g, b] or [r, g, b, a], whole numbers from 0 to 255"
                            : "[r, g, b], whole numbers from 0 to 255");
    return c;
}

std::optional<Color3B> LayoutFields::rgb(std::string_view key) const {
    auto c = color(key, false);
    if (!c) return std::nullopt;
    return Color3B{c->r, c->g, c->b};
}

std::optional<Color4B> LayoutFields::rgba(std::string_view key) const {
    return color(key, true);
}

const LayoutFields::Json* LayoutFields::array(std::string_view key) const {
    auto* v = get(key);
    if (v && !v->is_array()) fail(key, "an array");
    return v;
}

void LayoutFields::reportUnknownKeys(std::initializer_list<std::string_view> known,
                                     std::initializer_list<std::string_view> alsoKnown) const {
    // Callers check for an object first: on an array, items() would yield the indexes as keys and
    // each would be reported.
    for (auto& [key, value] : object_.items()) {
        auto is = [&key](std::string_view k) { return k == key; };
        if (std::any_of(known.begin(), known.end(), is) ||
            std::any_of(alsoKnown.begin(), alsoKnown.end(), is)) {
            continue;
        }
        reportProblem(ProblemKind::BrokenFile, message(key, "unknown key \"" + key + "\" ignored"));
    }
}

}  // namespace eng
