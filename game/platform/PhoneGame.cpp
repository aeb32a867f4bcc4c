#include "platform/PhoneGame.h"

#include <memory>
#include <mutex>
#include <vector>

#include "app/GameEntry.h"
#include "audio/Audio.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "render/gles/GlesRenderer.h"
#include "render/gles/HostGlContext.h"

namespace velk::phone {
namespace {

struct Queued {
    enum Kind { Touch, Back, LowMemory, VideoReady, VideoClosed } kind;
    eng::TouchPhase phase = eng::TouchPhase::Began;
    int id = 0;
    float x = 0, y = 0;
};

struct Phone {
    // Game thread only.
    std::unique_ptr<eng::GlesRenderer> renderer;
    eng::HostGlContext* context = nullptr;  // the renderer's
    eng::Size surface;
    bool running = false;
    // Any thread.
    std::mutex lock;
    std::vector<Queued> queue;
    std::string error;
};

Phone& phone() {
    static Phone* p = new Phone();
    return *p;
}

void setError(std::string why) {
    std::lock_guard guard(phone().lock);
    phone().error = std::move(why);
}

bool fail(const std::string& why) {
    setError(why);
    eng::reportProblem(eng::ProblemKind::Other, why);
    return false;
}

void enqueue(Queued event) {
    std::lock_guard guard(phone().lock);
    phone().queue.push_back(event);
}

// The renderer draws the game's size over the whole surface.
void fitRenderer() {
    auto& p = phone();
    if (!p.renderer) return;
    p.context->setDrawablePixels(p.surface);
    p.renderer->setLogicalSize(eng::Director::instance().getWindowSize());
}

void attachRenderer() {
    auto& director = eng::Director::instance();
    auto& p = phone();
    director.setRenderer(p.renderer.get());
    director.setDrawEveryFrame(p.renderer != nullptr);
}

void releaseRenderer(bool contextCurrent) {
    auto& p = phone();
    if (!p.renderer) return;
    auto& director = eng::Director::instance();
    if (director.getRenderer() == p.renderer.get()) {
        director.setRenderer(nullptr);
        director.setDrawEveryFrame(false);
    }
    if (!contextCurrent) p.renderer->abandonContext();
    p.renderer.reset();
    p.context = nullptr;
}

// Android counts y from the top of the view; the game counts it upwards.
void deliver(const Queued& e) {
    auto& director = eng::Director::instance();
    const eng::Vec2 at{e.x, director.getWindowSize().height - e.y};
    switch (e.kind) {
        case Queued::Touch:
            switch (e.phase) {
                case eng::TouchPhase::Began:
                    return director.touchBegan(e.id, at);
                case eng::TouchPhase::Moved:
                    return director.touchMoved(e.id, at);
                case eng::TouchPhase::Ended:
                    return director.touchEnded(e.id, at);
                case eng::TouchPhase::Cancelled:
                    return director.touchCancelled(e.id, at);
            }
            return;
        case Queued::Back:
            director.keyPressed(eng::KeyCode::Back);
            director.keyReleased(eng::KeyCode::Back);
            return;
        case Queued::LowMemory:
            return director.releaseMemory();
        case Queued::VideoReady:
            if (phone().running) onRewardVideoSuccess();
            return;
        case Queued::VideoClosed:
            if (phone().running) onRewardVideoClose();
            return;
    }
}

void deliverQueued() {
    std::vector<Queued> events;
    {
        std::lock_guard guard(phone().lock);
        events.swap(phone().queue);
    }
    for (const auto& e : events) deliver(e);
}

template <typename Step>
void frame(Step step) {
    deliverQueued();
    auto& director = eng::Director::instance();
    if (!phone().running) return;
    // The view may still ask for a frame in the background: it shows the still picture.
    if (director.isInBackground()) {
        if (phone().renderer) director.drawScene();
        return;
    }
    step(director);
}

}  // namespace

bool start(const LaunchOptions& options) {
    auto& p = phone();
    eng::Audio::instance().setOutputPaused(false);
    p.running = launchGame(options);
    setError(p.running ? std::string() : lastLaunchError());
    if (!p.running) return false;
    {
        std::lock_guard guard(p.lock);
        p.queue.clear();
    }
    if (p.surface.width <= 0) p.surface = options.window;
    fitRenderer();
    attachRenderer();
    return true;
}

void stop() {
    auto& p = phone();
    if (p.running) stopGame();
    p.running = false;
    releaseRenderer(eng::HostGlContext::isOneCurrent());
    p.surface = {};
    std::lock_guard guard(p.lock);
    p.queue.clear();
}

bool isRunning() {
    return phone().running;
}

bool surfaceCreated() {
    auto& p = phone();
    // A second call means the old context is gone with everything in it.
    releaseRenderer(false);
    if (!eng::HostGlContext::isOneCurrent())
        return fail("no GL context is current on the thread that created the surface");
    auto size = p.surface.width > 0 ? p.surface : eng::Director::instance().getWindowSize();
    auto context = std::make_unique<eng::HostGlContext>(size);
    auto* raw = context.get();
    std::string why;
    p.renderer = eng::GlesRenderer::create(std::move(context), false, why);
    if (!p.renderer) return fail("cannot draw in the surface's GL context: " + why);
    p.context = raw;
    // The view shows each frame itself once drawFrame returns.
    p.renderer->setPresentOnEnd(false);
    p.surface = size;
    fitRenderer();
    attachRenderer();
    setError({});
    return true;
}

void surfaceChanged(int width, int height) {
    auto& p = phone();
    if (width <= 0 || height <= 0) return;
    const eng::Size size{static_cast<float>(width), static_cast<float>(height)};
    p.surface = size;
    auto& director = eng::Director::instance();
    if (p.running &&
        (director.getWindowSize().width != size.width || director.getWindowSize().height != size.height))
        director.resizeWindow(size);
    fitRenderer();
}

void drawFrame() {
    frame([](eng::Director& director) { director.stepRealClock(); });
}

void drawFrame(float seconds) {
    frame([seconds](eng::Director& director) { director.step(seconds); });
}

bool screenshot(const std::filesystem::path& path) {
    auto& p = phone();
    if (!p.renderer || !p.running) return false;
    p.renderer->captureNextFrame();
    eng::Director::instance().drawScene();
    auto image = p.renderer->takeCapturedFrame();
    return image && image->savePng(path);
}

void touch(eng::TouchPhase phase, int id, float x, float y) {
    enqueue({Queued::Touch, phase, id, x, y});
}

void backKey() {
    enqueue({Queued::Back});
}

void lowMemory() {
    enqueue({Queued::LowMemory});
}

void rewardVideoReady() {
    enqueue({Queued::VideoReady});
}

void rewardVideoClosed() {
    enqueue({Queued::VideoClosed});
}

void pause() {
    eng::Audio::instance().setOutputPaused(true);
    eng::Director::instance().enterBackground();
}

void resume() {
    eng::Director::instance().enterForeground();
    eng::Audio::instance().setOutputPaused(false);
}

std::string lastError() {
    std::lock_guard guard(phone().lock);
    return phone().error;
}

}  // namespace velk::phone
