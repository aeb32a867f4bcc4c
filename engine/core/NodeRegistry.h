// The nodes a per-frame service steps (the scheduler for timers, the action manager for
// actions): weak references kept in the order the nodes joined, each node at most once. A node
// that dies drops out by itself; nodes that join during a pass wait for the next pass.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Node.h"

namespace eng {

class NodeRegistry {
public:
    // Lists the node unless `listed` says it is already there. A node not owned by a shared
    // pointer is never listed: nothing could keep it alive while it is being stepped.
    void add(Node& node, bool& listed) {
        if (listed) return;
        auto weak = node.weak_from_this();
        if (weak.expired()) return;
        listed = true;
        nodes_.push_back(std::move(weak));
    }

    // Calls `step(node)` for every live node listed before the pass began, holding it alive.
    template <class Step>
    void forEach(Step&& step) {
        size_t count = nodes_.size();
        for (size_t i = 0; i < count; ++i)
            if (auto node = nodes_[i].lock()) step(*node);
    }

    // Drops dead nodes and those `done(node)` says have nothing left (it clears their flag).
    template <class Done>
    void prune(Done&& done) {
        std::erase_if(nodes_, [&](const std::weak_ptr<Node>& w) {
            auto node = w.lock();
            return !node || done(*node);
        });
    }

    void clear() { nodes_.clear(); }
    size_t size() const { return nodes_.size(); }

private:
    std::vector<std::weak_ptr<Node>> nodes_;
};

}  // namespace eng
