// The engine demo velkcat shows with --demo: the pack's logo pulsing, stars that spin, bob, fade
// and change colour, a label on a panel, and on every tap a burst of small stars with a click
// sound where the finger lands and a tap counter. It exercises sprites, actions, labels,
// particles, sound and touch without the game. Where the pack is missing its pictures, the
// sprites show pictures drawn in code instead.
#pragma once

#include "nodes/Label.h"
#include "nodes/Layer.h"

namespace velkcat {

class DemoLayer : public eng::Layer {
public:
    static std::shared_ptr<DemoLayer> create();
    const char* typeName() const override { return "DemoLayer"; }

private:
    void build();
    void onTap(eng::Vec2 at);

    eng::LabelPtr counter_;
    int taps_ = 0;
};

}  // namespace velkcat
