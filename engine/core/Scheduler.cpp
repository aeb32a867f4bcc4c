/*
 * Each step gives dt to the timers of listed, active nodes, calls those that are due, then erases
 * finished timers and unlists nodes left with none. During a node's walk timers are only marked
 * dead, so the indices stay valid until the walk ends.
 */
#include "core/Scheduler.h"

#include <algorithm>

#include "core/NodeInternals.h"

namespace eng {

void Scheduler::registerNode(Node& node) {
    targets_.add(node, node.internals().inTimerRegistry);
}

void Scheduler::step(float dt, uint64_t frame) {
    targets_.forEach([dt, frame](Node& node) {
        if (!node.isActive()) return;
        auto& in = node.internals();
        in.steppingTimers = true;
        // Index loop: a callback may schedule (append) or unschedule (mark dead) while we walk.
        for (size_t k = 0; k < in.timers.size(); ++k) {
            Timer& t = in.timers[k];
            // A timer with startFrame 7 gets no time in frame 7 and first counts in frame 8.
            if (t.dead || t.startFrame >= frame) continue;
            t.elapsed += dt;
            if (!t.delayPassed) {
                if (t.elapsed + kTimeEpsilon < t.delay) continue;
                t.delayPassed = true;
            } else if (t.elapsed + kTimeEpsilon < t.interval) {
                continue;
            }
            // The overshoot is reported, not carried over: with interval 0.1 and dt 0.06 the
            // second step passes 0.12 and counting restarts at 0.
            float since = t.elapsed;
            t.elapsed = 0;
            if (t.remaining != Node::kForever) --t.remaining;
            if (t.remaining == 0) t.dead = true;
            auto cb = t.callback;  // copied: the callback may grow the timer list under us
            cb(since);
            if (!node.isActive()) break;
        }
        in.steppingTimers = false;
        std::erase_if(in.timers, [](const Timer& t) { return t.dead; });
    });
    targets_.prune([](Node& node) {
        auto& in = node.internals();
        if (!in.timers.empty()) return false;
        in.inTimerRegistry = false;
        return true;
    });
}

}  // namespace eng
