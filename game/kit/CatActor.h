// The cat as every scene that shows it moves it: it blinks (eyes open 2 s, shut 0.1 s, for ever),
// its head and tail sway now and then, and a tool can hold its eyes shut (water, foam, a slice on
// the eye) until it lets them open again. The eyes are a pair of pictures: the closed one, and the
// open one where the layout has it. One actor holds the "held shut" flag for every blink it starts,
// so the cats of a choice screen and the groomed cat all keep their eyes shut while it is set.
#pragma once

#include <memory>

#include "actions/Action.h"
#include "core/Node.h"

namespace velk {

struct CatEyes {
    eng::NodePtr closed;
    eng::NodePtr open;  // may be null
};

class CatActor {
public:
    static constexpr float kEyesOpen = 2.0f;
    static constexpr float kEyesShut = 0.1f;
    static constexpr float kSwayPause = 5.0f;

    // One more blink cycle, run by `runner` (which must own this actor): earlier cycles keep
    // running. Opening does nothing while the eyes are held shut.
    void startBlink(eng::Node& runner, const CatEyes& eyes);
    // Shows the closed or the open picture and holds the eyes shut, or lets the blink open them.
    void closeEyes(const CatEyes& eyes, bool closed);
    bool getEyesClosed() const { return eyesClosed_; }

    // Head or tail: every 5 s a coin decides whether it rotates to -degrees, degrees and back to
    // 0, each over `stepTime`.
    static eng::ActionPtr sway(eng::Node& part, float degrees, float stepTime);

private:
    bool eyesClosed_ = false;
};

}  // namespace velk
