/*
 * Turns a slash-separated path into names and looks for nodes whose own name and ancestors' names
 * end in that sequence. matches() walks the tree in drawing order and keeps what fits() accepts;
 * find() then picks from that list, so its choice depends on the walk's order.
 */
#include "NodePath.h"

#include <algorithm>
#include <functional>

namespace velkcat {
namespace {

// Visits the tree in the order Node::visit draws it: children with negative z, the node, the rest.
void inDrawingOrder(eng::Node& node, const std::function<void(eng::Node&)>& fn) {
    // The first loop stops at the first child whose z is not negative, so it counts on the
    // children being sorted by z.
    const auto kids = node.getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) inDrawingOrder(*kids[i], fn);
    fn(node);
    for (; i < kids.size(); ++i) inDrawingOrder(*kids[i], fn);
}

}  // namespace

std::optional<NodePath> NodePath::parse(std::string_view text) {
    NodePath path;
    path.text_ = text;
    size_t start = 0;
    while (true) {
        auto slash = text.find('/', start);
        auto name =
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // For "a//b" the second search starts on the second slash and yields an empty name.
        if (name.empty()) return std::nullopt;
        path.names_.emplace_back(name);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path;
}

// Compares from the last name upwards, and fails if the ancestors run out before the names do.
bool NodePath::fits(const eng::Node& node) const {
    const eng::Node* n = &node;
    for (auto it = names_.rbegin(); it != names_.rend(); ++it, n = n->getParent())
        if (!n || n->getName() != *it) return false;
    return true;
}

std::vector<eng::NodePtr> NodePath::matches(eng::Node& root) const {
    std::vector<eng::NodePtr> found;
    inDrawingOrder(root, [&](eng::Node& n) {
        if (fits(n)) found.push_back(n.self());
    });
    return found;
}

eng::NodePtr NodePath::find(eng::Node& root) const {
    auto found = matches(root);
    if (found.empty()) return nullptr;
    // Searching backwards makes the first hit the last one drawn.
    auto shown =
        std::find_if(found.rbegin(), found.rend(), [](const eng::NodePtr& n) { return isShown(*n); });
    return shown != found.rend() ? *shown : found.back();
}

bool isShown(const eng::Node& node) {
    for (const eng::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace velkcat
