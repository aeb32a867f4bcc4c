// The root of a tree the director runs. Its content size is the window's, its anchor is the
// bottom-left corner, so scene space is window space.
#pragma once

#include "core/Node.h"

namespace eng {

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();
    const char* typeName() const override { return "Scene"; }
};
using ScenePtr = std::shared_ptr<Scene>;

}  // namespace eng
