// A node tree that a velkcat run wrote with "dump", read back for checks. Node paths match as
// the runner matches them: "a/b/c" is a node named c under b under a, anywhere in the tree; of
// several matches the one drawn last wins, a shown one (it and every parent visible) over a
// hidden one. A file that is missing or broken, or a path that matches nothing, fails the test
// with a message naming the file.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velk::playthrough {

using Json = nlohmann::json;

// Reads a JSON file a run wrote; a missing or broken file fails the test and gives an empty object.
Json readJson(const std::filesystem::path& file);

class Dump {
public:
    // The game's four root layers, in drawing order.
    enum class Layer { Background, Main, Buttons, Effects };

    struct Match {
        const Json* node;
        bool shown;
    };

    explicit Dump(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    const Json& root() const { return root_; }
    // A root layer of the game's scene; an empty object (and a failure) when the tree has no such layer.
    const Json& layer(Layer which) const;

    // Every node the path matches, in drawing order.
    std::vector<Match> all(std::string_view path) const;
    // The node a tap-node of the path would take, or null.
    const Json* find(std::string_view path) const;
    // As find, but a path that matches nothing fails the test and gives an empty object.
    const Json& node(std::string_view path) const;
    // The matched node and all its parents are visible; false when nothing matches.
    bool shown(std::string_view path) const;
    int opacity(std::string_view path) const { return node(path).value("opacity", -1); }

private:
    std::filesystem::path file_;
    Json root_;
};

// Every picture shown by sprites in the subtree, in drawing order.
std::vector<std::string> picturesUnder(const Json& node);
bool hasPicture(const Json& node, std::string_view picture);
// The centre of a node's bounding box, in game pixels, y up.
struct Point {
    double x, y;
};
Point centreOf(const Json& node);

}  // namespace velk::playthrough
