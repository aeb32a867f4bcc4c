// The action members of Node, defined with the actions (which core does not see): running one
// hands the node to the action manager through the stage.
#include <algorithm>

#include "actions/Action.h"
#include "core/Node.h"
#include "core/NodeInternals.h"
#include "core/Stage.h"

namespace eng {

ActionPtr Node::runAction(ActionPtr action) {
    if (!action) return action;
    Stage* stage = Stage::current();
    action->startFrame = stage ? stage->frameIndex() : 0;
    action->start(this);
    internals_->actions.push_back(action);
    if (stage) stage->actionsAdded(*this);
    return action;
}

void Node::stopAllActions() {
    auto& list = internals_->actions;
    for (auto& a : list) a->stop();
    if (!internals_->steppingActions) list.clear();
}

void Node::stopAction(const ActionPtr& action) {
    if (action) action->stop();
    if (!internals_->steppingActions) std::erase(internals_->actions, action);
}

void Node::stopActionByTag(int tag) {
    for (auto& a : internals_->actions)
        if (a->getTag() == tag && !a->isDone()) {
            stopAction(a);
            return;
        }
}

ActionPtr Node::getActionByTag(int tag) const {
    for (auto& a : internals_->actions)
        if (a->getTag() == tag && !a->isDone()) return a;
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(std::count_if(internals_->actions.begin(), internals_->actions.end(),
                                             [](const ActionPtr& a) { return !a->isDone(); }));
}

}  // namespace eng
