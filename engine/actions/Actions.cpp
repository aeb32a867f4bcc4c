/*
 * Implements the actions behind the eng::act functions. Sequence, spawn and repeat drive child
 * actions through start() and advance(), handing unused time onward. The timed changes read the
 * target's state in begin(), blend from it in update(), and write the exact end value at progress
 * 1. Easing reshapes the progress given to another interval action, and the instant actions call a
 * stored function. Each object holds the state of a single run, so it can be started again
 * afterwards but must not serve two runs at once.
 */
#include "actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "core/Node.h"

namespace eng::act {
namespace {

// Runs its steps one after another, several in one frame if time allows. With delays of 0.1 and
// 0.3 s and a dt of 0.25, the first leaves 0.15, which the second uses at once.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    float getDuration() const override {
        float d = 0;
        for (auto& s : steps_) d += s->getDuration();
        return d;
    }

protected:
    // Only the first step starts here. Later ones start when reached, so their begin() sees the
    // target as the earlier steps left it.
    void onStart() override {
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target_);
    }
    float onAdvance(float dt) override {
        // Holding ourselves keeps the steps alive when a step stops the whole action list.
        auto keep = shared_from_this();
        while (index_ < steps_.size()) {
            float left = steps_[index_]->advance(dt);
            // A step's call-back may have stopped this sequence; returning here keeps the next
            // step from starting on the target.
            if (wasStopped()) return -1;
            if (!steps_[index_]->isDone()) return -1;
            if (++index_ == steps_.size()) return left;
            steps_[index_]->start(target_);
            dt = left;
        }
        // Reached only when there are no steps: an empty sequence finishes at once and uses no
        // time.
        return dt;
    }

private:
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;
};

// Runs its parts side by side and finishes when the last of them is done, so its duration is the
// longest part's.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
    float getDuration() const override {
        float d = 0;
        for (auto& p : parts_) d = std::max(d, p->getDuration());
        return d;
    }

protected:
    void onStart() override {
        elapsed_ = 0;
        for (auto& p : parts_) p->start(target_);
    }
    float onAdvance(float dt) override {
        auto keep = shared_from_this();
        elapsed_ += dt;
        bool all = true;
        for (auto& p : parts_) {
            if (!p->isDone()) p->advance(dt);
            // Checked after each part, so that once a call-back stops the whole, the parts after
            // it are not advanced.
            if (wasStopped()) return -1;
            all = all && p->isDone();
        }
        if (!all) return -1;
        // Measured from the whole's own clock: parts of 0.2 and 0.5 s at 0.6 s elapsed leave 0.1.
        // The clamp covers parts that finish slightly early within the time tolerance.
        return std::max(0.0f, elapsed_ - getDuration());
    }

private:
    std::vector<ActionPtr> parts_;
    float elapsed_ = 0;
};

// Restarts one inner action until it has run the given number of times, carrying unused time from
// each round into the next.
class Repeat : public Action {
public:
    Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(times) {}
    float getDuration() const override {
        // An endless repeat reports 0, so it adds nothing to the duration of a sequence or spawn
        // around it.
        return times_ == Node::kForever ? 0 : inner_->getDuration() * static_cast<float>(times_);
    }

protected:
    void onStart() override {
        count_ = 0;
        if (times_ > 0) inner_->start(target_);
    }
    float onAdvance(float dt) override {
        // Zero repeats finish at once; the inner action was never started, so it must not be
        // advanced.
        if (times_ == 0) return dt;
        auto keep = shared_from_this();
        bool forever = times_ == Node::kForever;
        bool instant = inner_->getDuration() <= 0;
        // One long frame can cover several rounds: an inner action of 0.2 s with a dt of 0.5
        // completes two rounds and puts about 0.1 s into the third.
        for (;;) {
            float left = inner_->advance(dt);
            if (wasStopped() || !inner_->isDone()) return -1;
            ++count_;
            if (!forever && count_ >= times_) return left;
            // Starting again makes the inner action read the target afresh, so a repeated relative
            // move continues from where the last round ended.
            inner_->start(target_);
            // Something without duration repeated for ever runs once per frame, never in a loop.
            if (forever && instant) return -1;
            dt = left;
        }
    }

private:
    ActionPtr inner_;
    unsigned times_;
    unsigned count_ = 0;
};

// Changes nothing on the target; the elapsed time kept by the base class is all it needs.
class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
};

// move-to lands exactly on its point. move-by is relative: it adds its own displacement to
// wherever the node is moved meanwhile, so two moves at once (or a drag during one) add up.
class MoveTo : public IntervalAction {
public:
    MoveTo(float d, Vec2 v, bool relative) : IntervalAction(d), v_(v), relative_(relative) {}
    void begin() override {
        from_ = target_->getPosition();
        last_ = from_;
        to_ = relative_ ? from_ + v_ : v_;
    }
    void update(float t) override {
        if (relative_) {
            // Whatever moved the node since the last update shifts the whole path. Starting at 0
            // with a displacement of 100, a node left at 30 and dragged to 35 now has start 5 and
            // end 105.
            from_ += target_->getPosition() - last_;
            to_ = from_ + v_;
        }
        // The end point is assigned directly at progress 1, so rounding in the blend cannot leave
        // the node slightly off.
        last_ = t == 1.0f ? to_ : from_ + (to_ - from_) * t;
        target_->setPosition(last_);
    }

private:
    Vec2 v_, from_, to_, last_;
    bool relative_;
};

// Moves along a straight line with a number of equal arcs added to y. The relative form, like
// move-by, adds up with other movement of the node.
class JumpTo : public IntervalAction {
public:
    JumpTo(float d, Vec2 v, float h, int jumps, bool relative)
        : IntervalAction(d), v_(v), height_(h), jumps_(jumps), relative_(relative) {}
    void begin() override {
        from_ = target_->getPosition();
        last_ = from_;
        delta_ = relative_ ? v_ : v_ - from_;
    }
    void update(float t) override {
        // last_ includes the arc's height, so the difference is only what others moved and the
        // jump itself is not counted twice.
        if (relative_) from_ += target_->getPosition() - last_;
        if (t == 1.0f) {
            last_ = from_ + delta_;
        } else {
            // frac is the progress within the current arc, and 4 * frac * (1 - frac) rises from 0
            // to 1 and back. With two jumps, t = 0.25 gives frac 0.5, the full height; t = 0.5
            // gives frac 0, back on the line.
            float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
            float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
            last_ = from_ + Vec2{delta_.x * t, y};
        }
        target_->setPosition(last_);
    }

private:
    Vec2 v_, from_, delta_, last_;
    float height_;
    int jumps_;
    bool relative_;
};

// In the relative form the given values are factors on the starting scale: 0.5 scaled by 2 ends at
// 1. The start is read once, so scale changes made by others meanwhile are overwritten.
class ScaleTo : public IntervalAction {
public:
    ScaleTo(float d, float sx, float sy, bool relative)
        : IntervalAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    void begin() override {
        fx_ = target_->getScaleX();
        fy_ = target_->getScaleY();
        tx_ = relative_ ? fx_ * sx_ : sx_;
        ty_ = relative_ ? fy_ * sy_ : sy_;
    }
    void update(float t) override {
        if (t == 1.0f)
            target_->setScale(tx_, ty_);
        else
            target_->setScale(fx_ + (tx_ - fx_) * t, fy_ + (ty_ - fy_) * t);
    }

private:
    float sx_, sy_, fx_ = 1, fy_ = 1, tx_ = 1, ty_ = 1;
    bool relative_;
};

class RotateTo : public IntervalAction {
public:
    RotateTo(float d, float deg, bool relative) : IntervalAction(d), deg_(deg), relative_(relative) {}
    void begin() override {
        from_ = target_->getRotation();
        if (relative_) {
            delta_ = deg_;
        } else {
            // Turn the short way round, as a rotate-to does.
            float start = std::fmod(from_, 360.0f);
            float diff = std::fmod(deg_, 360.0f) - start;
            // From 350 to 10 the difference is -340, which becomes +20; the node ends at 370, the
            // same heading as 10.
            if (diff > 180) diff -= 360;
            if (diff < -180) diff += 360;
            // The blend must begin from the wrapped angle that the difference was computed with; a
            // node at 730 continues from 10.
            from_ = start;
            delta_ = diff;
        }
    }
    void update(float t) override { target_->setRotation(t == 1.0f ? from_ + delta_ : from_ + delta_ * t); }

private:
    float deg_, from_ = 0, delta_ = 0;
    bool relative_;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(float d, uint8_t to) : IntervalAction(d), to_(to) {}
    void begin() override { from_ = target_->getOpacity(); }
    void update(float t) override {
        float v = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
        // An eased progress can leave 0..1, and converting an out-of-range float to uint8_t is
        // undefined, hence the clamp. Fractions are cut off: halfway from 255 to 0 gives 127.
        target_->setOpacity(t == 1.0f ? to_ : static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
    }

private:
    uint8_t to_, from_ = 255;
};

class TintTo : public IntervalAction {
public:
    TintTo(float d, Color3B to) : IntervalAction(d), to_(to) {}
    void begin() override { from_ = target_->getColor(); }
    void update(float t) override {
        // Blends one colour channel, clamped for the same reason as in the fade.
        auto mix = [t](uint8_t a, uint8_t b) {
            float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
            return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
        };
        target_->setColor(t == 1.0f ? to_
                                    : Color3B{mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3B to_, from_;
};

// Keeps the time itself and only starts and updates the inner action, never advances it, so the
// inner action's own elapsed time and done flag play no part.
class Ease : public IntervalAction {
public:
    // The base is initialised before the members, so the duration is read before inner is moved
    // from.
    Ease(IntervalPtr inner, float (*curve)(float))
        : IntervalAction(inner->getDuration()), inner_(std::move(inner)), curve_(curve) {}
    void begin() override { inner_->start(target_); }
    // The curve is skipped at the end, so the inner action gets exactly 1 and takes its exact-end
    // branch whatever the curve's rounding.
    void update(float t) override { inner_->update(t >= 1 ? 1.0f : curve_(t)); }

private:
    IntervalPtr inner_;
    float (*curve_)(float);
};

constexpr float kBackOvershoot = 1.70158f;
// Pulls back before going forward: at t = 0.5 the result is about -0.088, so the eased value first
// moves away from its goal.
float backIn(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
// The mirror image of backIn: it overshoots and settles back, giving about 1.088 at t = 0.5.
float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void perform() override {
        // An empty function is allowed and does nothing.
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

// Applies a change to the target once, when reached.
class Instant : public InstantAction {
public:
    explicit Instant(std::function<void(Node&)> fn) : fn_(std::move(fn)) {}
    void perform() override { fn_(*target_); }

private:
    std::function<void(Node&)> fn_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(std::move(steps));
}
ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_shared<Spawn>(std::move(parts));
}
// Passing Node::kForever as times gives the same action as repeatForever().
ActionPtr repeat(ActionPtr action, unsigned times) {
    return std::make_shared<Repeat>(std::move(action), times);
}
ActionPtr repeatForever(ActionPtr action) {
    return std::make_shared<Repeat>(std::move(action), Node::kForever);
}

IntervalPtr delay(float s) {
    return std::make_shared<Delay>(s);
}
IntervalPtr moveTo(float s, Vec2 to) {
    return std::make_shared<MoveTo>(s, to, false);
}
// The same class as moveTo; the flag makes the point a displacement.
IntervalPtr moveBy(float s, Vec2 d) {
    return std::make_shared<MoveTo>(s, d, true);
}
IntervalPtr jumpTo(float s, Vec2 to, float h, int n) {
    return std::make_shared<JumpTo>(s, to, h, n, false);
}
IntervalPtr jumpBy(float s, Vec2 d, float h, int n) {
    return std::make_shared<JumpTo>(s, d, h, n, true);
}
IntervalPtr scaleTo(float s, float scale) {
    return std::make_shared<ScaleTo>(s, scale, scale, false);
}
IntervalPtr scaleTo(float s, float sx, float sy) {
    return std::make_shared<ScaleTo>(s, sx, sy, false);
}
IntervalPtr scaleBy(float s, float f) {
    return std::make_shared<ScaleTo>(s, f, f, true);
}
IntervalPtr rotateTo(float s, float deg) {
    return std::make_shared<RotateTo>(s, deg, false);
}
IntervalPtr rotateBy(float s, float deg) {
    return std::make_shared<RotateTo>(s, deg, true);
}
// Fades from whatever opacity the node has when the action starts, not from 0, so a fully opaque
// node shows no change.
IntervalPtr fadeIn(float s) {
    return std::make_shared<FadeTo>(s, 255);
}
IntervalPtr fadeOut(float s) {
    return std::make_shared<FadeTo>(s, 0);
}
IntervalPtr fadeTo(float s, uint8_t o) {
    return std::make_shared<FadeTo>(s, o);
}
IntervalPtr tintTo(float s, Color3B c) {
    return std::make_shared<TintTo>(s, c);
}
IntervalPtr easeBackIn(IntervalPtr inner) {
    return std::make_shared<Ease>(std::move(inner), backIn);
}
IntervalPtr easeBackOut(IntervalPtr inner) {
    return std::make_shared<Ease>(std::move(inner), backOut);
}

ActionPtr call(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
}
ActionPtr show() {
    return std::make_shared<Instant>([](Node& n) { n.setVisible(true); });
}
ActionPtr hide() {
    return std::make_shared<Instant>([](Node& n) { n.setVisible(false); });
}
// Visibility is read when the action is reached, not when it is created, so repeating it makes the
// node blink.
ActionPtr toggleVisibility() {
    return std::make_shared<Instant>([](Node& n) { n.setVisible(!n.isVisible()); });
}
ActionPtr place(Vec2 at) {
    return std::make_shared<Instant>([at](Node& n) { n.setPosition(at); });
}
// The manager checks the node after each action and skips its remaining ones for that frame if it
// is no longer active.
ActionPtr removeSelf(bool cleanup) {
    return std::make_shared<Instant>([cleanup](Node& n) { n.removeFromParent(cleanup); });
}

}  // namespace eng::act
