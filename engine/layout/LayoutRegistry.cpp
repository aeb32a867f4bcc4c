/*
 * Keeps a process-wide table from node address to layout record. record() adds or replaces an
 * entry and now and then drops dead ones; the find functions treat an entry as present only while
 * its node lives.
 */
#include "layout/LayoutRegistry.h"

#include <algorithm>

namespace eng {

LayoutRegistry& LayoutRegistry::instance() {
    // Never destroyed: nodes may still be released while the process exits.
    static LayoutRegistry* registry = new LayoutRegistry();
    return *registry;
}

void LayoutRegistry::record(const NodePtr& node, Record record) {
    if (!node) return;
    // After a prune the next one waits until the table doubles: 100 survivors put it at 200, 10 at
    // the floor of 64.
    if (entries_.size() >= pruneAt_) {
        pruneDead();
        pruneAt_ = std::max<size_t>(64, entries_.size() * 2);
    }
    // Assignment also replaces a leftover entry of a dead node that had the same address.
    entries_[node.get()] = Entry{node, std::move(record)};
}

const LayoutRegistry::Record* LayoutRegistry::find(const Node& node) const {
    auto it = entries_.find(&node);
    if (it == entries_.end()) return nullptr;
    auto live = it->second.node.lock();
    return live.get() == &node ? &it->second.record : nullptr;
}

const LayoutRegistry::Record* LayoutRegistry::findAbove(const Node& node) const {
    for (const Node* n = &node; n; n = n->getParent())
        if (auto* r = find(*n)) return r;
    return nullptr;
}

size_t LayoutRegistry::size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return !e.second.node.expired(); }));
}

void LayoutRegistry::pruneDead() {
    std::erase_if(entries_, [](const auto& e) { return e.second.node.expired(); });
}

}  // namespace eng
