// Timed actions: the base class and the two families every action belongs to. An action is
// run on one node (its target), starts when it is first reached (a sequence starts its steps one
// after another), and advances by the frame time. An interval action maps its elapsed time to a
// progress 0..1 and lands exactly on 1 when it finishes; an instant action has no duration and
// finishes on the frame that reaches it. advance() returns the time left over after finishing,
// which a sequence hands to its next step, so "wait 0.2 s then call" calls on the first frame at
// or after 0.2 s.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Math.h"

namespace eng {

class Node;

class Action : public std::enable_shared_from_this<Action> {
public:
    static constexpr int kNoTag = -1;
    static constexpr float kTimeEpsilon = eng::kTimeEpsilon;

    virtual ~Action() = default;

    // Called when the action begins on `target` (again from zero when a repeat restarts it).
    void start(Node* target);
    // Advances by dt; returns the unused part of dt once the action is done, else 0.
    float advance(float dt);
    // Marks the action done; it will not touch its target again.
    void stop() {
        done_ = true;
        stopped_ = true;
    }
    bool isDone() const { return done_; }
    bool wasStopped() const { return stopped_; }

    virtual float getDuration() const { return 0; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* getTarget() const { return target_; }

    // Frame on which the action was run; the action manager first steps it on a later frame.
    uint64_t startFrame = 0;

protected:
    virtual void onStart() {}
    // Returns leftover time when finished this call, a negative number while still running.
    virtual float onAdvance(float dt) = 0;

    Node* target_ = nullptr;

private:
    bool done_ = false;
    bool stopped_ = false;
    int tag_ = kNoTag;
};

// An action with a duration: subclasses implement update(progress).
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float getDuration() const override { return duration_; }
    float getElapsed() const { return elapsed_; }
    // Progress 0..1; called with exactly 1 on the finishing frame.
    virtual void update(float t) = 0;

protected:
    void onStart() override;
    float onAdvance(float dt) override;
    virtual void begin() {}

private:
    float duration_;
    float elapsed_ = 0;
};

// An action with no duration: it does its work once, when reached.
class InstantAction : public Action {
protected:
    float onAdvance(float dt) override;
    virtual void perform() = 0;
};

using ActionPtr = std::shared_ptr<Action>;
using IntervalPtr = std::shared_ptr<IntervalAction>;

}  // namespace eng
