/*
 * Walks a node and everything below it depth first, turning each into a JSON object nested in its
 * parent's "children", so the result has the same shape as the tree.
 */
#include "TreeDump.h"

#include <cmath>

#include "nodes/Label.h"
#include "nodes/ProgressBar.h"
#include "nodes/Sprite.h"

namespace velkcat {
namespace {

// Three decimals: enough to place a finger, short enough to read and diff.
double tidy(float v) {
    // Rounding in double keeps the printed number short: 0.1f comes out as 0.1, where widening
    // alone would print 0.10000000149011612.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

}  // namespace

nlohmann::json dumpTree(const eng::Node& node) {
    auto box = node.getWorldBoundingBox();
    nlohmann::json out = {
        {"name", node.getName()},
        {"tag", node.getTag()},
        {"type", node.typeName()},
        {"visible", node.isVisible()},
        {"opacity", node.getOpacity()},
        {"bounds",
         {{"x", tidy(box.origin.x)},
          {"y", tidy(box.origin.y)},
          {"width", tidy(box.size.width)},
          {"height", tidy(box.size.height)}}},
    };
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) out["picture"] = sprite->getPictureName();
    if (auto* bar = dynamic_cast<const eng::ProgressBar*>(&node)) out["picture"] = bar->getPictureName();
    if (auto* label = dynamic_cast<const eng::Label*>(&node)) out["text"] = label->getString();
    // Set before the loop, so a leaf still carries an empty array and a script can walk it without
    // looking for the key first.
    auto& children = out["children"] = nlohmann::json::array();
    for (auto& child : node.getChildren()) children.push_back(dumpTree(*child));
    return out;
}

}  // namespace velkcat
