#include "actions/ActionManager.h"

#include <algorithm>

#include "actions/Action.h"
#include "core/NodeInternals.h"

namespace eng {

void ActionManager::registerNode(Node& node) {
    auto& in = node.internals();
    if (in.inActionRegistry) return;
    auto weak = node.weak_from_this();
    if (weak.expired()) return;  // not owned by a shared pointer: nothing can keep it alive while stepping
    in.inActionRegistry = true;
    targets_.push_back(std::move(weak));
}

void ActionManager::step(float dt, uint64_t frame) {
    // Nodes registered during the pass are stepped from the next frame on (their actions are new).
    size_t count = targets_.size();
    for (size_t i = 0; i < count; ++i) {
        auto node = targets_[i].lock();
        if (!node || !node->isActive()) continue;
        auto& in = node->internals();
        in.steppingActions = true;
        for (size_t k = 0; k < in.actions.size(); ++k) {
            ActionPtr a = in.actions[k];
            if (a->isDone() || a->startFrame >= frame) continue;
            a->advance(dt);
            if (!node->isActive()) break;
        }
        in.steppingActions = false;
        std::erase_if(in.actions, [](const ActionPtr& a) { return a->isDone(); });
    }
    // Drop dead nodes and nodes with nothing left to run.
    std::erase_if(targets_, [](const std::weak_ptr<Node>& w) {
        auto n = w.lock();
        if (!n) return true;
        auto& in = n->internals();
        if (!in.actions.empty()) return false;
        in.inActionRegistry = false;
        return true;
    });
}

}  // namespace eng
