// Routes touches and keys to listeners. Scene-graph listeners belong to a node and are heard
// in reverse drawing order over the whole running tree (the topmost drawn node first); fixed
// listeners have a priority: negative ones come before every scene-graph listener, positive ones
// after. A fixed listener may also belong to a node, which then gates it like a scene-graph one:
// listeners of nodes off stage or paused are skipped. Adding or removing listeners and nodes from
// inside a handler is safe; the change counts from the next event.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "input/Listeners.h"

namespace eng {

class Node;

class EventDispatcher {
public:
    void addSceneGraphListener(const TouchListenerPtr& l, Node* owner);
    void addFixedListener(const TouchListenerPtr& l, int priority, Node* owner = nullptr);
    void addKeyListener(const KeyListenerPtr& l, Node* owner);
    void removeListener(const TouchListenerPtr& l);
    void removeListener(const KeyListenerPtr& l);
    void removeListenersFor(Node* owner);
    void clear();

    // Delivered at once. The root is the running scene, whose tree orders scene-graph listeners.
    void dispatchTouch(Node* root, TouchPhase phase, const Touch& touch);
    void dispatchKey(Node* root, KeyCode key, bool pressed);
    // Forgets every claim of the touch (the finger's listeners hear nothing more of it).
    void dropClaims(int touchId) { claims_.erase(touchId); }
    size_t touchListenerCount() const { return touch_.size(); }

private:
    struct TouchEntry {
        TouchListenerPtr listener;
        std::weak_ptr<Node> owner;
        bool hasOwner = false;
        bool sceneGraph = false;
        int priority = 0;
        uint64_t seq = 0;
    };
    struct KeyEntry {
        KeyListenerPtr listener;
        std::weak_ptr<Node> owner;
        bool hasOwner = false;
    };
    std::vector<TouchListenerPtr> orderedListeners(Node* root) const;
    bool usable(const TouchEntry& e) const;

    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    std::map<int, std::vector<std::weak_ptr<TouchListener>>> claims_;
    uint64_t seq_ = 0;
};

}  // namespace eng
