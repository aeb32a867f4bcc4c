#include "platform/PhoneGame.h"

#include <algorithm>
#include <cmath>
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

// Where the game's size goes in the surface: all of it when they have one shape, else as large
// as it fits, centred, its shape kept (pixels from the bottom left).
eng::Rect placement() {
    const auto surface = phone().surface;
    const auto game = eng::Director::instance().getWindowSize();
    if (surface.width <= 0 || surface.height <= 0) return {{0, 0}, game};
    const float scale = std::min(surface.width / game.width, surface.height / game.height);
    const float width = std::round(game.width * scale), height = std::round(game.height * scale);
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

// The renderer draws the game's size into its place on the surface.
void fitRenderer() {
    auto& p = phone();
    if (!p.renderer) return;
    p.context->setDrawablePixels(p.surface);
    p.renderer->setLogicalSize(eng::Director::instance().getWindowSize());
    p.renderer->setPlacement(placement());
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

void deliver(const Queued& e) {
    auto& director = eng::Director::instance();
    const eng::Vec2 at = viewToGame(e.x, e.y);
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
    // The run keeps the size it started with, so the scene and everything the child did in it
    // stay as they are; the renderer shows it whole in the new surface.
    p.surface = {static_cast<float>(width), static_cast<float>(height)};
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

eng::Vec2 viewToGame(float x, float y) {
    const auto game = eng::Director::instance().getWindowSize();
    const auto place = placement();
    const float fromTop = phone().surface.height - place.maxY();
    return {(x - place.minX()) * game.width / place.size.width,
            game.height - (y - fromTop) * game.height / place.size.height};
}

eng::Vec2 gameToView(eng::Vec2 at) {
    const auto game = eng::Director::instance().getWindowSize();
    const auto place = placement();
    const float fromTop = phone().surface.height - place.maxY();
    return {place.minX() + at.x * place.size.width / game.width,
            fromTop + (game.height - at.y) * place.size.height / game.height};
}

std::string lastError() {
    std::lock_guard guard(phone().lock);
    return phone().error;
}

}  // namespace velk::phone
