#include "director/Director.h"

#include <algorithm>

#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {

Director& Director::instance() {
    // Never destroyed: nodes may still be released while the process exits.
    static Director* director = new Director();
    return *director;
}

namespace {
// Made at start-up, so that nodes set up before anyone asked for the director find their stage.
[[maybe_unused]] const bool directorMade = (Director::instance(), true);
}  // namespace

void Director::reset() {
    finishBackgroundWork();
    if (scene_) {
        scene_->onExit();
        scene_->cleanup();
    }
    scene_.reset();
    scheduler_.clear();
    actions_.clear();
    events_.clear();
    pending_.clear();
    activeTouches_.clear();
    afterDraw_.clear();
    frame_ = 0;
    totalTime_ = 0;
    background_ = false;
    drawRequested_ = false;
    haveTick_ = false;
}

void Director::resizeWindow(Size s) {
    windowSize_ = s;
    if (scene_) scene_->setContentSize(s);
}

// The old scene leaves fully before the new one is sized and entered, so the two are never on
// stage together. A null scene just ends the running one.
void Director::runWithScene(const ScenePtr& scene) {
    if (scene_) {
        scene_->onExit();
        scene_->cleanup();
    }
    scene_ = scene;
    if (scene_) {
        scene_->setContentSize(windowSize_);
        scene_->onEnter();
    }
}

void Director::step(float dt) {
    if (background_) return;
    ++frame_;
    totalTime_ += dt;
    collectBackgroundWork(false);
    dispatchPendingInput();
    scheduler_.step(dt, frame_);
    actions_.step(dt, frame_);
    if (drawRequested_ || !afterDraw_.empty())
        drawScene();
    else if (drawEveryFrame_)
        drawChanges();
}

void Director::stepRealClock() {
    auto now = std::chrono::steady_clock::now();
    float dt = interval_;
    if (haveTick_) dt = std::chrono::duration<float>(now - lastTick_).count();
    lastTick_ = now;
    // A stall of 3 seconds therefore runs one frame of 0.25 seconds, and the remaining 2.75 are
    // dropped.
    haveTick_ = true;
    // A long stall (a debugger, a slow disk) must not jump the game forward by seconds.
    step(std::clamp(dt, 0.0f, 0.25f));
}

void Director::enterBackground() {
    if (background_) return;
    background_ = true;
    for (auto touches = activeTouches_; const auto& t : touches)
        deliver({InputEvent::Touch, TouchPhase::Cancelled, t.id, t.location, {}});
    if (onBackground_) onBackground_();
}

void Director::enterForeground() {
    if (!background_) return;
    background_ = false;
    // Forgetting the last tick keeps the time spent in the background out of the next real-clock
    // frame, which lasts one interval instead.
    haveTick_ = false;
    if (onForeground_) onForeground_();
}

void Director::setLifecycleHandlers(std::function<void()> onBackground, std::function<void()> onForeground) {
    onBackground_ = std::move(onBackground);
    onForeground_ = std::move(onForeground);
}

void Director::touchBegan(int id, Vec2 at) {
    pending_.push_back({InputEvent::Touch, TouchPhase::Began, id, at, {}});
}
void Director::touchMoved(int id, Vec2 at) {
    pending_.push_back({InputEvent::Touch, TouchPhase::Moved, id, at, {}});
}
void Director::touchEnded(int id, Vec2 at) {
    pending_.push_back({InputEvent::Touch, TouchPhase::Ended, id, at, {}});
}
void Director::touchCancelled(int id, Vec2 at) {
    pending_.push_back({InputEvent::Touch, TouchPhase::Cancelled, id, at, {}});
}
void Director::keyPressed(KeyCode key) {
    pending_.push_back({InputEvent::KeyDown, TouchPhase::Began, 0, {}, key});
}
void Director::keyReleased(KeyCode key) {
    pending_.push_back({InputEvent::KeyUp, TouchPhase::Began, 0, {}, key});
}

void Director::dispatchPendingInput() {
    // Input queued by a handler lands in the emptied pending_ and waits for the next dispatch.
    auto events = std::move(pending_);
    pending_.clear();
    for (auto& e : events) deliver(e);
}

bool Director::isTouchDown(int id) const {
    return std::any_of(activeTouches_.begin(), activeTouches_.end(),
                       [id](const Touch& t) { return t.id == id; });
}

void Director::deliver(const InputEvent& e) {
    if (e.kind != InputEvent::Touch) {
        events_.dispatchKey(scene_.get(), e.key, e.kind == InputEvent::KeyDown);
        return;
    }
    auto it = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                           [&](const Touch& t) { return t.id == e.id; });
    Touch touch;
    if (e.phase == TouchPhase::Began) {
        if (it != activeTouches_.end()) activeTouches_.erase(it);  // a lost end: start afresh
        touch = {e.id, e.at, e.at, e.at};
        activeTouches_.push_back(touch);
    } else {
        if (it == activeTouches_.end()) return;  // moves or ends of a touch that never began
        // A touch that began at x 10 and moves to 14 now has previous 10 and location 14.
        it->previousLocation = it->location;
        it->location = e.at;
        touch = *it;
        // The touch leaves the list before its handlers run, so isTouchDown() is already false
        // while they handle the end or cancel. They get the copy taken above.
        if (e.phase != TouchPhase::Moved) activeTouches_.erase(it);
    }
    events_.dispatchTouch(scene_.get(), e.phase, touch);
}

FrameRecord& Director::recordFrame() {
    FrameRecord& record = records_[1 - lastRecord_];
    record.start(renderer_->outputSize());
    record.beginFrame({0, 0, 0, 255});
    if (scene_) scene_->visit(record, DrawState{});
    record.endFrame();
    return record;
}

void Director::drawRecorded(std::optional<Rect> within) {
    lastRecord_ = 1 - lastRecord_;
    records_[lastRecord_].drawInto(*renderer_, within);
    haveLastFrame_ = true;
    ++drawnFrames_;
}

void Director::drawChanges() {
    if (!renderer_) return;
    const FrameRecord& record = recordFrame();
    if (!haveLastFrame_) {
        drawRecorded(std::nullopt);
        return;
    }
    const Rect changed = record.changedArea(records_[lastRecord_]);
    if (changed.size.width <= 0 || changed.size.height <= 0) {
        if (!renderer_->keepLastFrame()) drawRecorded(std::nullopt);
        return;
    }
    const bool holdsLastFrame = renderer_->backBufferAge() == 1;
    const bool whole = changed == Rect{{0, 0}, renderer_->outputSize()};
    drawRecorded(holdsLastFrame && !whole ? std::optional<Rect>(changed) : std::nullopt);
}

void Director::drawScene() {
    drawRequested_ = false;
    if (renderer_) {
        recordFrame();
        drawRecorded(std::nullopt);
    }
    auto jobs = std::move(afterDraw_);
    afterDraw_.clear();
    for (auto& job : jobs) job();
}

void Director::runAfterNextDraw(std::function<void()> job) {
    afterDraw_.push_back(std::move(job));
}

void Director::runInBackground(std::function<bool()> work, std::function<void(bool)> then) {
    backgroundWork_.push_back({std::async(std::launch::async, std::move(work)), std::move(then)});
}

void Director::finishBackgroundWork() {
    collectBackgroundWork(true);
}

void Director::collectBackgroundWork(bool wait) {
    using namespace std::chrono_literals;
    // A `then` may start more work: it waits for the next collection.
    std::vector<BackgroundWork> ended;
    for (auto it = backgroundWork_.begin(); it != backgroundWork_.end();) {
        if (wait || it->outcome.wait_for(0s) == std::future_status::ready) {
            ended.push_back(std::move(*it));
            it = backgroundWork_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& work : ended) {
        const bool ok = work.outcome.get();
        if (work.then) work.then(ok);
    }
}

void Director::releaseMemory() {
    TextureCache::instance().dropUnused();
    purgeCachedData();
}

void Director::purgeCachedData() {
    TextureCache::instance().purgeUnused();
    for (auto& purge : purgeHandlers_) purge();
}

}  // namespace eng
