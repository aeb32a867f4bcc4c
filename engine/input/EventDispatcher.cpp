/*
 * Keeps the touch and key listeners and hands input to them. A touch's Began goes through the
 * listeners in order, and those whose onBegan answers true claim the touch id; its later phases go
 * to these claimers only. Key events go to every usable key listener. Owners are held weakly, so
 * registering a listener does not keep its node alive. Handlers may change the registrations, so
 * dispatching works on copied lists.
 */
#include "input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "core/Node.h"
#include "core/NodeInternals.h"

namespace eng {
namespace {

// Pre-order walk in drawing order: children below z 0, the node itself, the other children.
void collectDrawOrder(Node* n, std::vector<Node*>& out) {
    // Relies on the children being sorted by local z, since the first loop stops at the first one
    // not below 0. Children at -1, 0 and 2 give: child -1, the node, child 0, child 2.
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(kids[i].get(), out);
    out.push_back(n);
    for (; i < kids.size(); ++i) collectDrawOrder(kids[i].get(), out);
}

}  // namespace

void EventDispatcher::addSceneGraphListener(const TouchListenerPtr& l, Node* owner) {
    if (!owner) return;
    ++owner->internals().listenerCount;
    TouchEntry e{l,     owner ? owner->weak_from_this() : std::weak_ptr<Node>{}, owner != nullptr, true, 0,
                 ++seq_};
    touch_.push_back(std::move(e));
}

// hasOwner is stored beside the weak pointer because an expired pointer looks the same as one
// never set. A listener without an owner stays usable, one whose owner has died does not.
void EventDispatcher::addFixedListener(const TouchListenerPtr& l, int priority, Node* owner) {
    if (owner) ++owner->internals().listenerCount;
    TouchEntry e{
        l,     owner ? owner->weak_from_this() : std::weak_ptr<Node>{}, owner != nullptr, false, priority,
        ++seq_};
    touch_.push_back(std::move(e));
}

void EventDispatcher::addKeyListener(const KeyListenerPtr& l, Node* owner) {
    if (owner) ++owner->internals().listenerCount;
    keys_.push_back({l, owner ? owner->weak_from_this() : std::weak_ptr<Node>{}, owner != nullptr});
}

// Claims are left alone here. dispatchTouch looks each claimer up in touch_ again, so a removed
// listener gets no further phases of a touch it had claimed.
void EventDispatcher::removeListener(const TouchListenerPtr& l) {
    std::erase_if(touch_, [&](const TouchEntry& e) { return e.listener == l; });
}

void EventDispatcher::removeListener(const KeyListenerPtr& l) {
    std::erase_if(keys_, [&](const KeyEntry& e) { return e.listener == l; });
}

void EventDispatcher::removeListenersFor(Node* owner) {
    // Called from the owner's destructor too, when its weak pointers have already expired:
    // entries whose owner is gone are dropped along with those of `owner`.
    auto gone = [owner](const std::weak_ptr<Node>& w, bool hasOwner) {
        // Listeners without an owner outlive every node, until removeListener or clear drops them.
        if (!hasOwner) return false;
        auto n = w.lock();
        return !n || n.get() == owner;
    };
    std::erase_if(touch_, [&](const TouchEntry& e) { return gone(e.owner, e.hasOwner); });
    std::erase_if(keys_, [&](const KeyEntry& e) { return gone(e.owner, e.hasOwner); });
}

void EventDispatcher::clear() {
    touch_.clear();
    keys_.clear();
    // Touches still down lose their claimers, so their later phases reach nobody until a new
    // Began.
    claims_.clear();
}

// An inactive owner only silences its listener. The entry stays and works again once the node is
// active.
bool EventDispatcher::usable(const TouchEntry& e) const {
    if (!e.listener->enabled) return false;
    if (!e.hasOwner) return true;
    auto n = e.owner.lock();
    return n && n->isActive();
}

// Fixed listeners with a negative priority come first, then those tied to nodes, then fixed ones
// from 0 up. Priorities 5, -1 and 0 thus run as -1, the nodes, 0, 5, with equal priorities in
// order of registration. Listeners whose node is not under root are left out.
std::vector<TouchListenerPtr> EventDispatcher::orderedListeners(Node* root) const {
    std::vector<const TouchEntry*> before, after;
    std::unordered_map<Node*, std::vector<const TouchEntry*>> byNode;
    for (auto& e : touch_) {
        if (e.sceneGraph) {
            if (auto n = e.owner.lock()) byNode[n.get()].push_back(&e);
        } else {
            (e.priority < 0 ? before : after).push_back(&e);
        }
    }
    auto byPriority = [](const TouchEntry* a, const TouchEntry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->seq < b->seq;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    std::vector<TouchListenerPtr> out;
    for (auto* e : before) out.push_back(e->listener);
    if (root && !byNode.empty()) {
        std::vector<Node*> order;
        collectDrawOrder(root, order);
        // Walked backwards, so the node drawn last, which lies on top, is asked first. Several
        // listeners on one node keep their order of registration.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            auto found = byNode.find(*it);
            if (found == byNode.end()) continue;
            for (auto* e : found->second) out.push_back(e->listener);
        }
    }
    for (auto* e : after) out.push_back(e->listener);
    return out;
}

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, const Touch& touch) {
    // Snapshot the usable entries first: handlers may add or remove listeners and nodes.
    auto isUsable = [this](const TouchListenerPtr& l) {
        auto it =
            std::find_if(touch_.begin(), touch_.end(), [&](const TouchEntry& e) { return e.listener == l; });
        return it != touch_.end() && usable(*it);
    };
    if (phase == TouchPhase::Began) {
        // Touch ids can be used again, so claims left from an earlier touch must not receive this
        // one.
        claims_.erase(touch.id);
        for (auto& l : orderedListeners(root)) {
            // Checked again just before each call, since an earlier handler may have removed or
            // disabled this listener or its node.
            if (!isUsable(l) || !l->onBegan) continue;
            if (!l->onBegan(touch)) continue;
            claims_[touch.id].push_back(l);
            // Without swallowing, the listeners further down are asked too, and several can claim
            // the same touch.
            if (l->swallowTouches) break;
        }
        return;
    }
    auto found = claims_.find(touch.id);
    if (found == claims_.end()) return;
    // Copied because a handler may begin another touch or call clear, changing claims_ during the
    // loop. The copy also has to come before the erase below, which ends the life of the original
    // list.
    auto claimers = found->second;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) claims_.erase(touch.id);
    for (auto& w : claimers) {
        // Claims do not keep a listener alive. The locked pointer does so while its handler runs.
        auto l = w.lock();
        if (!l || !isUsable(l)) continue;
        const auto& handler = phase == TouchPhase::Moved   ? l->onMoved
                              : phase == TouchPhase::Ended ? l->onEnded
                                                           : l->onCancelled;
        if (handler) handler(touch);
    }
}

void EventDispatcher::dispatchKey(Node*, KeyCode key, bool pressed) {
    std::vector<KeyListenerPtr> listeners;
    for (auto& e : keys_) {
        if (!e.listener->enabled) continue;
        if (e.hasOwner) {
            auto n = e.owner.lock();
            if (!n || !n->isActive()) continue;
        }
        // The shared pointers keep each listener alive even if a handler removes it. Keys have no
        // swallowing, so all the listeners gathered here are called, in the order they were added.
        listeners.push_back(e.listener);
    }
    for (auto& l : listeners) {
        const auto& handler = pressed ? l->onPressed : l->onReleased;
        if (handler) handler(key);
    }
}

}  // namespace eng
