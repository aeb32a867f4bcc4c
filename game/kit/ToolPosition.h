// The home place of one tool of a panel: recorded when the panel enters the stage, so a tool that
// a hint animation has moved can be put back exactly. A tool goes back to the place recorded for
// that very node: names and tags do not tell tools apart (every shadow is "yingzi", and a panel's
// tools may all share one tag), and matching by them would stack like-named tools in one place.
#pragma once

#include <memory>
#include <string>

#include "core/Math.h"
#include "core/Node.h"

namespace velk {

struct TOOLPOSITION {
    std::string name;
    int tag = 0;
    eng::Vec2 position;  // in the tool's page
    std::weak_ptr<eng::Node> node;
};

}  // namespace velk
