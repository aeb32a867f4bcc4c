// Finding named nodes in loaded layouts. The required lookups (child, childByTag, childAtPath,
// descendant) never return null: a node that is missing, or not of the asked type, is reported
// once as a missing node naming it, its parent and the layout file ("\"lian\" under \"Cat\" in
// layout \"1.csb\"") and a fresh detached placeholder of the asked type stands in for it, so game
// code can go on calling into it. Lookups below a placeholder, or below the empty root of a layout
// that failed to load, return placeholders quietly: their cause has been reported. The optional
// lookups (findChild, findPath, Node::findDescendant) return null and report nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node.h"

namespace eng {

namespace lookup_detail {
struct Wanted {
    std::string what;  // for the report: a quoted name, a tag
    std::string name;  // given to the placeholder
    int tag = Node::kNoTag;
};
Wanted named(std::string_view name, std::string_view suffix = {});
// The non-empty '/'-separated names of a path.
std::vector<std::string_view> pathParts(std::string_view path);
// Reports that the wanted node is missing under `parent`, or is a `found` of the wrong type, and
// records `standIn` as the placeholder returned for it; quiet when `parent` is a stand-in itself.
void reportMissing(const NodePtr& parent, const Wanted& wanted, const Node* found, const NodePtr& standIn);

template <class T>
std::shared_ptr<T> required(const NodePtr& parent, const NodePtr& found, const Wanted& wanted) {
    if (auto typed = std::dynamic_pointer_cast<T>(found)) return typed;
    auto standIn = std::make_shared<T>();
    standIn->setName(wanted.name);
    standIn->setTag(wanted.tag);
    reportMissing(parent, wanted, found.get(), standIn);
    return standIn;
}
}  // namespace lookup_detail

// The layout file a node belongs to (that of its nearest loaded root), or "".
std::string layoutFileOf(const Node& node);

NodePtr findChild(const NodePtr& parent, std::string_view name);
// Each '/'-separated name is a direct child of the one before; empty segments are skipped and
// an empty path names `parent` itself.
NodePtr findPath(const NodePtr& parent, std::string_view path);

template <class T = Node>
std::shared_ptr<T> child(const NodePtr& parent, std::string_view name) {
    return lookup_detail::required<T>(parent, findChild(parent, name), lookup_detail::named(name));
}

template <class T = Node>
std::shared_ptr<T> childByTag(const NodePtr& parent, int tag) {
    return lookup_detail::required<T>(parent, parent ? parent->getChildByTag(tag) : nullptr,
                                      {"tag " + std::to_string(tag), {}, tag});
}

// A missing step is reported as missing under the step before it.
template <class T = Node>
std::shared_ptr<T> childAtPath(const NodePtr& parent, std::string_view path) {
    auto parts = lookup_detail::pathParts(path);
    if (parts.empty())
        return lookup_detail::required<T>(parent, parent, lookup_detail::named("", " (empty path)"));
    NodePtr at = parent;
    for (size_t i = 0; i + 1 < parts.size(); ++i) at = child(at, parts[i]);
    return child<T>(at, parts.back());
}

// Depth-first, in drawing order, the whole subtree below `parent`.
template <class T = Node>
std::shared_ptr<T> descendant(const NodePtr& parent, std::string_view name) {
    return lookup_detail::required<T>(parent, parent ? parent->findDescendant(name) : nullptr,
                                      lookup_detail::named(name, " (anywhere)"));
}

}  // namespace eng
