/*
 * Reads a JSON dump of the game's node tree and answers questions about it: which nodes match a
 * path of names, whether they are shown, which pictures they hold and where their centre lies. A
 * file that cannot be read or parsed is reported as a test failure and becomes an empty object, so
 * later look-ups find nothing instead of throwing. The path look-ups share one walk over the whole
 * tree and differ in what they pick from its matches. Those matches point into the tree held by
 * the Dump, so they must not outlive it.
 */
#include "Dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace velk::playthrough {
namespace {

// Returned by reference when there is no node to give, so it has to live as long as the program;
// being an empty object, it yields the defaults in value().
const Json kNothing = Json::object();

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> names;
    size_t start = 0;
    // The <= keeps an empty last name: "a/" gives "a" and "", and an empty path gives one empty
    // name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        names.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

// Walks depth first with the names from the root down to this node in above. A path matches the
// end of that list, so "cat/face" is found at any depth, provided face is a direct child of cat.
void collect(const Json& node, const std::vector<std::string>& path, std::vector<std::string>& above,
             bool parentsShown, std::vector<Dump::Match>& out) {
    above.push_back(node.value("name", ""));
    bool shown = parentsShown && node.value("visible", false);
    // The size is checked first because std::equal would otherwise read past the start of a
    // shorter list.
    if (above.size() >= path.size() && std::equal(path.rbegin(), path.rend(), above.rbegin()))
        out.push_back({&node, shown});
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children) collect(child, path, above, shown, out);
    // Taken off again so that the next sibling sees only its own ancestors.
    above.pop_back();
}

// Lists a node before its children, keeps duplicates and includes hidden nodes.
void gatherPictures(const Json& node, std::vector<std::string>& out) {
    if (auto picture = node.find("picture");
        picture != node.end() && picture->is_string() && !picture->get<std::string>().empty())
        out.push_back(*picture);
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children) gatherPictures(child, out);
}

}  // namespace

Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << file << " was not written";
        return Json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& e) {
        // ADD_FAILURE records the failure but does not stop the test, so a usable value must still
        // be returned.
        ADD_FAILURE() << file << " is not JSON: " << e.what();
        return Json::object();
    }
}

Dump::Dump(const std::filesystem::path& file) : file_(file), root_(readJson(file)) {}

const Json& Dump::layer(Layer which) const {
    auto index = static_cast<size_t>(which);
    auto children = root_.find("children");
    if (children == root_.end() || children->size() != 4) {
        ADD_FAILURE() << file_ << ": the scene should hold the game's four root layers";
        return kNothing;
    }
    return (*children)[index];
}

std::vector<Dump::Match> Dump::all(std::string_view path) const {
    std::vector<Match> out;
    std::vector<std::string> above;
    if (!root_.empty()) collect(root_, splitPath(path), above, true, out);
    return out;
}

// Prefers the last shown match in tree order, then the last hidden one; null means that nothing
// matched.
const Json* Dump::find(std::string_view path) const {
    auto matches = all(path);
    for (auto it = matches.rbegin(); it != matches.rend(); ++it)
        if (it->shown) return it->node;
    return matches.empty() ? nullptr : matches.back().node;
}

const Json& Dump::node(std::string_view path) const {
    if (auto* found = find(path)) return *found;
    ADD_FAILURE() << file_ << ": no node matches the path '" << path << "'";
    return kNothing;
}

bool Dump::shown(std::string_view path) const {
    auto matches = all(path);
    return std::any_of(matches.begin(), matches.end(), [](const Match& m) { return m.shown; });
}

std::vector<std::string> picturesUnder(const Json& node) {
    std::vector<std::string> out;
    gatherPictures(node, out);
    return out;
}

bool hasPicture(const Json& node, std::string_view picture) {
    auto pictures = picturesUnder(node);
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}

// Missing bounds count as 0; x 10 with width 80 gives a centre at 50.
Point centreOf(const Json& node) {
    auto b = node.value("bounds", Json::object());
    return {b.value("x", 0.0) + b.value("width", 0.0) / 2, b.value("y", 0.0) + b.value("height", 0.0) / 2};
}

}  // namespace velk::playthrough
