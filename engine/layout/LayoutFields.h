// Typed reading of one JSON object of a layout file (the file itself, a node, a key frame, the
// timeline), for the loader only. Every getter returns nothing when the key is absent and throws
// LayoutError when the value has the wrong type or range; the message names the file, the
// object (a node by its path of names, "root/panel/star") and the exact JSON pointer, and shows
// the offending value, so whoever wrote the layout can find the spot at once.
#pragma once

#include <array>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Math.h"

namespace eng {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LayoutFields {
public:
    using Json = nlohmann::json;

    // `what` says which object this is ("node \"root/star\""); `pointer` is where it sits.
    LayoutFields(const Json& object, std::string fileName, std::string what, Json::json_pointer pointer);

    bool has(std::string_view key) const { return object_.contains(key); }
    const Json* get(std::string_view key) const;
    const Json::json_pointer& pointer() const { return pointer_; }
    const std::string& what() const { return what_; }

    std::optional<float> number(std::string_view key, float min = -std::numeric_limits<float>::max(),
                                float max = std::numeric_limits<float>::max()) const;
    std::optional<int> integer(std::string_view key, int min = std::numeric_limits<int>::min()) const;
    std::optional<bool> boolean(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    // A string naming a file of the asset root. A name that would leave the root (absolute, or
    // climbing out with "..") is reported, naming the spot, and read as absent.
    std::optional<std::string> assetName(std::string_view key) const;
    std::optional<Vec2> pair(std::string_view key) const;
    std::optional<std::array<bool, 2>> boolPair(std::string_view key) const;
    std::optional<Color3B> rgb(std::string_view key) const;
    // [r, g, b] or [r, g, b, a].
    std::optional<Color4B> rgba(std::string_view key) const;
    // An array (possibly empty); each element is checked by its reader.
    const Json* array(std::string_view key) const;

    [[noreturn]] void fail(std::string_view key, std::string_view must) const;
    // The message a problem in this object gets: file, object, pointer, then `text`.
    std::string message(std::string_view key, std::string_view text) const;
    // Keys this object does not know; each one is reported and ignored.
    void reportUnknownKeys(std::initializer_list<std::string_view> known,
                           std::initializer_list<std::string_view> alsoKnown = {}) const;

private:
    std::optional<uint8_t> channel(const Json& v) const;
    std::optional<Color4B> color(std::string_view key, bool withAlpha) const;

    const Json& object_;
    std::string fileName_;
    std::string what_;
    Json::json_pointer pointer_;
};

}  // namespace eng
