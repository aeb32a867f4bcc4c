// The director: one per process. It owns the window size, the running scene, the scheduler, the
// action manager and the event dispatcher, and runs frames. A frame is, in this order: dispatch
// queued input, fire scheduled callbacks, advance actions, draw. Time is a parameter: step(dt)
// runs one frame of exactly dt seconds (tests and headless runs), stepRealClock() measures it.
// In the background no frame runs at all. While a window shows the game every frame is drawn
// that changes what it shows: the scene is drawn into a record first, and a record equal to the
// last one leaves the window as it is (no GL work, nothing presented), while one that differs
// in a few places is drawn again only there where the renderer still holds the last frame.
// Without a window drawing happens only when something asked for pixels (requestDraw). It sits above core,
// actions, input and the drawing interface, and is the Stage that nodes hand their timers,
// actions and listeners to.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "actions/ActionManager.h"
#include "core/Math.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "core/Stage.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "render/FrameRecord.h"

namespace eng {

class Renderer;

class Director : private Stage {
public:
    static Director& instance();

    // Forgets the scene, every listener, timer and action registry: a fresh start for tests.
    void reset();

    void setWindowSize(Size s) { windowSize_ = s; }
    // The window changed size while the game runs: the running scene takes the new size too.
    void resizeWindow(Size s);
    Size getWindowSize() const { return windowSize_; }
    Size getVisibleSize() const { return windowSize_; }

    // Starts `scene`, replacing (and cleaning up) any running one.
    void runWithScene(const ScenePtr& scene);
    Scene* getRunningScene() const { return scene_.get(); }
    ScenePtr getRunningScenePtr() const { return scene_; }

    // One frame of dt seconds.
    void step(float dt);
    // A frame of the real time since the previous call (the first call steps one interval).
    void stepRealClock();
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }
    uint64_t getFrameIndex() const { return frame_; }
    double getTotalTime() const { return totalTime_; }

    // The application going to the background stops frames until it comes back. Every finger
    // still down is cancelled there and then: the ends of those touches will not come.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }
    void setLifecycleHandlers(std::function<void()> onBackground, std::function<void()> onForeground);

    // Input in window coordinates (y up), queued and dispatched at the start of the next frame.
    void touchBegan(int id, Vec2 at);
    void touchMoved(int id, Vec2 at);
    void touchEnded(int id, Vec2 at);
    void touchCancelled(int id, Vec2 at);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void dispatchPendingInput();
    bool isTouchDown(int id) const;

    // Drawing.
    void setRenderer(Renderer* r) {
        renderer_ = r;
        haveLastFrame_ = false;
    }
    Renderer* getRenderer() const { return renderer_; }
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    void requestDraw() { drawRequested_ = true; }
    // Draws the whole running scene now (when a renderer is set), then runs the after-draw jobs.
    void drawScene();
    // Draws what changed since the last drawn frame, or nothing when nothing did (when the
    // renderer can keep showing its last frame).
    void drawChanges();
    // A job run once, right after the next frame is drawn (saving a render texture to a file).
    void runAfterNextDraw(std::function<void()> job);
    // Work that would stall a frame (encoding and writing a picture) runs on a thread of its own;
    // `then` gets its outcome back on this thread, at the start of the first frame after it ended,
    // or when finishBackgroundWork() is called. The work must touch nothing the frames touch.
    void runInBackground(std::function<bool()> work, std::function<void(bool)> then);
    // Waits for all work in the background and hands each its outcome now: for what needs the
    // work done (a host told where a picture is), and at a reset.
    void finishBackgroundWork();
    size_t drawnFrames() const { return drawnFrames_; }

    // A scene switch asks for this: the texture cache and the caches registered here let go of
    // what nothing uses.
    void addPurgeHandler(std::function<void()> purge) { purgeHandlers_.push_back(std::move(purge)); }
    void purgeCachedData();
    // The system is short of memory: the same, and every cached picture nothing uses goes.
    void releaseMemory();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    EventDispatcher& getEventDispatcher() { return events_; }

private:
    Director() { Stage::install(this); }
    Size windowSize() const override { return windowSize_; }
    uint64_t frameIndex() const override { return frame_; }
    void timersAdded(Node& node) override { scheduler_.registerNode(node); }
    void actionsAdded(Node& node) override { actions_.registerNode(node); }
    void listenerOwnerGone(Node* node) override { events_.removeListenersFor(node); }

    struct InputEvent {
        enum Kind { Touch, KeyDown, KeyUp } kind;
        TouchPhase phase;
        int id;
        Vec2 at;
        KeyCode key;
    };
    void deliver(const InputEvent& e);
    // Hands their outcome to the background works that have ended (all of them with `wait`).
    void collectBackgroundWork(bool wait);
    struct BackgroundWork {
        std::future<bool> outcome;
        std::function<void(bool)> then;
    };
    std::vector<BackgroundWork> backgroundWork_;
    // Visits the running scene into the next record; the frame drawn last stays in the other.
    FrameRecord& recordFrame();
    void drawRecorded(std::optional<Rect> within);

    Size windowSize_{768, 1024};
    ScenePtr scene_;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    Renderer* renderer_ = nullptr;
    float interval_ = 1.0f / 60.0f;
    uint64_t frame_ = 0;
    double totalTime_ = 0;
    bool background_ = false;
    bool drawEveryFrame_ = false;
    bool drawRequested_ = false;
    size_t drawnFrames_ = 0;
    FrameRecord records_[2];
    int lastRecord_ = 0;          // which record holds the frame drawn last
    bool haveLastFrame_ = false;  // and whether it holds one, drawn by this renderer
    std::function<void()> onBackground_, onForeground_;
    std::vector<InputEvent> pending_;
    std::vector<eng::Touch> activeTouches_;
    std::vector<std::function<void()>> afterDraw_;
    std::vector<std::function<void()>> purgeHandlers_;
    std::chrono::steady_clock::time_point lastTick_{};
    bool haveTick_ = false;
};

}  // namespace eng
