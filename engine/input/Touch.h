// A touch as a plain value: an id and three locations in window coordinates (y up) — where it
// is now, where it started and where it was at the previous event.
#pragma once

#include "core/Math.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 startLocation;
    Vec2 previousLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back, Other };

}  // namespace eng
