// Frame animation: an interval action that shows frame i of n during the i-th n-th of its
// duration, and can put the original picture back when it ends. What a "frame" is belongs to the
// node type being animated (a sprite swaps its texture), so subclasses say how to show one.
#pragma once

#include <cstddef>

#include "actions/Action.h"

namespace eng {

class Animate : public IntervalAction {
public:
    Animate(size_t frameCount, float delayPerFrame, bool restoreOriginal)
        : IntervalAction(static_cast<float>(frameCount) * delayPerFrame),
          frameCount_(frameCount),
          restoreOriginal_(restoreOriginal) {}

    void update(float t) override {
        if (frameCount_ == 0) return;
        if (t >= 1 && restoreOriginal_) {
            restoreOriginalFrame();
            current_ = frameCount_;
            return;
        }
        size_t i = static_cast<size_t>(t * static_cast<float>(frameCount_));
        if (i >= frameCount_) i = frameCount_ - 1;
        if (i != current_) {
            current_ = i;
            showFrame(i);
        }
    }
    size_t frameCount() const { return frameCount_; }

protected:
    void begin() override {
        current_ = frameCount_;
        rememberOriginalFrame();
    }
    virtual void rememberOriginalFrame() = 0;
    virtual void showFrame(size_t index) = 0;
    virtual void restoreOriginalFrame() = 0;

private:
    size_t frameCount_;
    bool restoreOriginal_;
    size_t current_ = 0;
};

}  // namespace eng
