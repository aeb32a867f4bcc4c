// The node tree as JSON, for scripts that check what is on screen: each node's name, tag,
// type, visibility, opacity and bounding box in window pixels, the picture it shows (sprites,
// progress bars) or its text (labels), and its children in drawing order.
#pragma once

#include <nlohmann/json.hpp>

#include "core/Node.h"

namespace velkcat {

nlohmann::json dumpTree(const eng::Node& root);

}  // namespace velkcat
