// Per-node bookkeeping shared by the node, the scheduler and the action manager: the node's
// running actions and its keyed timers. Kept out of Node.h so game code never sees it.
#pragma once

#include <string>
#include <vector>

#include "core/Node.h"

namespace eng {

struct Timer {
    std::string key;
    float interval = 0;
    unsigned remaining = Node::kForever;  // calls still to make
    float delay = 0;                      // time before the first call counts
    float elapsed = 0;                    // time since the previous call (or since scheduling)
    bool delayPassed = true;
    bool dead = false;
    uint64_t startFrame = 0;
    Node::Callback callback;
};

struct Node::Internals {
    std::vector<ActionPtr> actions;
    bool steppingActions = false;
    bool inActionRegistry = false;

    std::vector<Timer> timers;
    bool steppingTimers = false;
    bool inTimerRegistry = false;

    int listenerCount = 0;
};

}  // namespace eng
