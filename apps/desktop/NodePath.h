// Names a node of the running scene the way a script author sees it: "a/b/c" is a node named
// "c" whose parent is named "b" whose parent is named "a", found anywhere in the tree. Several
// nodes may match (layouts repeat names); the one a finger would meet is the one drawn last, so
// the last match in drawing order wins, and a shown node wins over a hidden one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node.h"

namespace velkcat {

class NodePath {
public:
    // Null for an empty path or an empty name ("a//b", "/a", "a/").
    static std::optional<NodePath> parse(std::string_view text);

    const std::vector<std::string>& names() const { return names_; }
    const std::string& text() const { return text_; }

    // Every node of `root`'s tree (root included) the path names, in drawing order.
    std::vector<eng::NodePtr> matches(eng::Node& root) const;
    // The last shown match in drawing order, else the last match, else null.
    eng::NodePtr find(eng::Node& root) const;

private:
    bool fits(const eng::Node& node) const;
    std::vector<std::string> names_;
    std::string text_;
};

// True when the node and all its ancestors are visible.
bool isShown(const eng::Node& node);

}  // namespace velkcat
