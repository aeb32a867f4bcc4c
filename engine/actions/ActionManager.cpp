/*
 * Steps the actions of registered nodes in two passes: the first advances them and erases the done
 * ones, the second drops nodes whose list is empty and clears their registry flag.
 */
#include "actions/ActionManager.h"

#include <algorithm>

#include "actions/Action.h"
#include "core/NodeInternals.h"

namespace eng {

void ActionManager::registerNode(Node& node) {
    targets_.add(node, node.internals().inActionRegistry);
}

void ActionManager::step(float dt, uint64_t frame) {
    targets_.forEach([dt, frame](Node& node) {
        if (!node.isActive()) return;
        auto& in = node.internals();
        in.steppingActions = true;
        // Index loop: a call-back may run new actions (appended) or stop old ones (marked done).
        for (size_t k = 0; k < in.actions.size(); ++k) {
            // A copy, not a reference: a call-back that runs a new action may reallocate the list
            // while this one is still executing.
            ActionPtr a = in.actions[k];
            if (a->isDone() || a->startFrame >= frame) continue;
            a->advance(dt);
            if (!node.isActive()) break;
        }
        in.steppingActions = false;
        std::erase_if(in.actions, [](const ActionPtr& a) { return a->isDone(); });
    });
    targets_.prune([](Node& node) {
        auto& in = node.internals();
        if (!in.actions.empty()) return false;
        in.inActionRegistry = false;
        return true;
    });
}

}  // namespace eng
