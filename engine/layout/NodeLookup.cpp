#include "layout/NodeLookup.h"

#include "core/Diagnostics.h"
#include "layout/LayoutRegistry.h"

namespace eng {
namespace lookup_detail {

// The suffix stays outside the quotes: star with " (anywhere)" reads "star" (anywhere).
Wanted named(std::string_view name, std::string_view suffix) {
    return {"\"" + std::string(name) + "\"" + std::string(suffix), std::string(name), Node::kNoTag};
}

void reportMissing(const NodePtr& parent, const Wanted& wanted, const Node* found, const NodePtr& standIn) {
    auto& registry = LayoutRegistry::instance();
    const auto* above = parent ? registry.findAbove(*parent) : nullptr;
    std::string file = above ? above->fileName : std::string();
    registry.record(standIn, {file, nullptr, true});
    if (above && above->standIn) return;

    std::string message = wanted.what + " under ";
    if (!parent)
        message += "a missing node";
    else if (!parent->getName().empty())
        message += "\"" + parent->getName() + "\"";
    else
        message += std::string("an unnamed ") + parent->typeName();
    if (!file.empty()) message += " in layout \"" + file + "\"";
    if (found) message += std::string(" is a ") + found->typeName() + ", not a " + standIn->typeName();
    reportProblem(ProblemKind::MissingNode, message);
}

std::vector<std::string_view> pathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        // With no slash left, substr(0, npos) takes the whole rest. "a//b/" gives a and b.
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace lookup_detail

std::string layoutFileOf(const Node& node) {
    const auto* r = LayoutRegistry::instance().findAbove(node);
    return r ? r->fileName : std::string();
}

NodePtr findChild(const NodePtr& parent, std::string_view name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

NodePtr findPath(const NodePtr& parent, std::string_view path) {
    NodePtr at = parent;
    for (auto part : lookup_detail::pathParts(path)) {
        if (!at) break;
        at = at->getChildByName(part);
    }
    return at;
}

}  // namespace eng
