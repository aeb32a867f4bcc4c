// The home place of one tool of a panel: recorded when the panel enters the stage, so a tool that
// a hint animation has moved can be put back exactly. A tool is matched by name and tag together,
// because shadows share their tool's tag and like tools of different pages share names.
#pragma once

#include <string>

#include "core/Math.h"

namespace velk {

struct TOOLPOSITION {
    std::string name;
    int tag = 0;
    eng::Vec2 position;  // in the tool's page
};

}  // namespace velk
