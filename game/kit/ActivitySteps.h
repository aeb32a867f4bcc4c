// The steps of an activity: one flag per step, set as the child does each one (most only move
// from not done to done; a step that follows the state of a group of nodes is recomputed from
// it), and the activity's end: when every flag is set, the navigation layer's next button
// appears once, with a click, a burst of stars and the back button pulsing beside it.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Node.h"

namespace velk {

class ActivitySteps {
public:
    static constexpr float kBackPulseFirst = 0.9f;
    static constexpr float kBackPulseSecond = 1.0f;

    // `count` steps, none done.
    void reset(std::size_t count) { done_.assign(count, false); }
    void setStepDone(int step) { done_.at(static_cast<std::size_t>(step)) = true; }
    bool isStepDone(int step) const { return done_.at(static_cast<std::size_t>(step)); }
    bool allDone() const;
    const std::vector<bool>& getFlags() const { return done_; }

    // The step is done when no child of `group` is fully shown (opacity 255) any more, and not
    // done while one is; an empty group leaves the step as it was.
    void setDoneWhenNoneShown(int step, const eng::Node& group);

    // Shows the next button, whether or not it is already shown.
    static void onShowNext();
    // Shows the next button the first time it is found hidden.
    static void showNextOnce();

private:
    std::vector<bool> done_;
};

}  // namespace velk
