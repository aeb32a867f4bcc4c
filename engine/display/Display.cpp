#include "display/Display.h"

#include <cmath>
#include <sstream>

#include "core/Diagnostics.h"
#include "director/Director.h"
#include "display/KeepLibrariesLoaded.h"
#include "display/SdlGlContext.h"
#include "render/gles/GlesRenderer.h"
#include "render/sdl/SdlRenderer.h"

namespace eng {
namespace {

// Larger than any phone or desktop screen, small enough that a frame's pixels fit in memory.
constexpr float kMaxSide = 16384;

// The finite test comes first because NaN and infinity must not reach the rounding to whole pixels
// that follows for accepted sizes.
bool usableSide(float v) {
    return std::isfinite(v) && v >= 1 && v <= kMaxSide;
}

std::string sizeText(Size s) {
    std::ostringstream out;
    out << s.width << "x" << s.height;
    return out.str();
}

// Reports once per process: later displays that also fall back stay silent, even if they asked for
// another driver.
void noteFallbackOnce(const std::string& wanted, const std::string& got, const std::string& why) {
    static bool said = false;
    if (said) return;
    said = true;
    logInfo("the " + wanted + " renderer is not available" + (why.empty() ? "" : " (" + why + ")") +
            "; drawing with SDL's " + got + " renderer");
}

}  // namespace

std::unique_ptr<Display> Display::open(const DisplayOptions& options) {
    Size size{std::round(options.size.width), std::round(options.size.height)};
    if (!usableSide(options.size.width) || !usableSide(options.size.height)) {
        reportProblem(ProblemKind::Other, "cannot open a display of " + sizeText(options.size) +
                                              " pixels: each side must be 1 to " +
                                              sizeText({kMaxSide, kMaxSide}));
        return nullptr;
    }
    // Headless displays skip this check because their scale is fixed at 1 and windowScale is never
    // read.
    if (!options.headless && !(std::isfinite(options.windowScale) && options.windowScale > 0)) {
        reportProblem(ProblemKind::Other,
                      "cannot open a window scaled by " + std::to_string(options.windowScale));
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    display->options_ = options;
    display->size_ = size;

    // SDL chooses its video driver while starting, so the hint must be in place before the init
    // call. If video is already running the driver can't change, and the hint is left alone.
    if (options.headless && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (options.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        reportProblem(ProblemKind::Other, std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // Set only after a successful start: SDL counts subsystem starts, and the destructor must give
    // back exactly the one taken here, also when the next step fails.
    display->videoStarted_ = true;
    if (!display->createWindowAndRenderer()) return nullptr;
    keepLoadedLibrariesToTheEnd();  // the GL driver the renderer just loaded stays to the end

    display->renderer_->setPresentOnEnd(!options.headless);
    display->applySize(size);
    auto& director = Director::instance();
    director.setRenderer(display->renderer_.get());
    director.setDrawEveryFrame(!options.headless);
    return display;
}

bool Display::createWindowAndRenderer() {
    const bool headless = options_.headless;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!headless) {
        flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    }
    const float scale = headless ? 1.0f : options_.windowScale;
    const int w = std::max(1, static_cast<int>(std::lround(size_.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(size_.height * scale)));
    auto makeWindow = [&](Uint32 extraFlags) {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, flags | extraFlags);
        return window_ != nullptr;
    };
    const bool vsync = options_.vsync && !headless;
    std::string why;
    if (options_.renderDriver == "opengles2") {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // Pictures are drawn in order, clipped by scissor: no depth or stencil buffer is ever
        // used, and SDL's default 16-bit depth buffer costs two bytes a pixel.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        // Without EGL even the window cannot be made for GL; the fallback below tries a plain one.
        if (!makeWindow(SDL_WINDOW_OPENGL))
            why = SDL_GetError();
        else if (auto context = SdlGlContext::create(window_, why))
            renderer_ = GlesRenderer::create(std::move(context), vsync, why);
    } else if (makeWindow(0)) {
        renderer_ = SdlRenderer::create(window_, options_.renderDriver, vsync);
        if (!renderer_) why = SDL_GetError();
    }
    if (!renderer_) {
        // A failed GPU attempt may leave the window changed; the software renderer gets a fresh one.
        if (window_) SDL_DestroyWindow(window_);
        if (!makeWindow(0)) {
            reportProblem(ProblemKind::Other, "cannot open a " +
                                                  sizeText({static_cast<float>(w), static_cast<float>(h)}) +
                                                  " window: " + std::string(SDL_GetError()));
            return false;
        }
        renderer_ = SdlRenderer::create(window_, "software", vsync);
        if (!renderer_) {
            reportProblem(ProblemKind::Other, "cannot create any renderer: " + why + "; " + SDL_GetError());
            return false;
        }
        noteFallbackOnce(options_.renderDriver, renderer_->driverName(), why);
    } else if (renderer_->driverName() != options_.renderDriver) {
        noteFallbackOnce(options_.renderDriver, renderer_->driverName(), {});
    }
    return true;
}

// The director holds a plain pointer to the renderer, so it is cleared before the renderer dies,
// but only if it still points to this one; another display may have installed its own. Then the
// renderer goes before the window it draws to, and SDL video last.
Display::~Display() {
    auto& director = Director::instance();
    if (renderer_ && director.getRenderer() == renderer_.get()) {
        director.setRenderer(nullptr);
        director.setDrawEveryFrame(false);
    }
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::applySize(Size gameSize) {
    size_ = gameSize;
    renderer_->setLogicalSize(gameSize);
    Director::instance().resizeWindow(gameSize);
}

void Display::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.windowID != SDL_GetWindowID(window_)) return;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The event carries the window's size, so the scale is undone: a window 384 wide
                // at scale 0.5 gives a game width of 768. A result above the maximum side is
                // ignored and the old size stays.
                const float scale = options_.headless ? 1.0f : options_.windowScale;
                Size game{std::max(1.0f, std::round(static_cast<float>(event.window.data1) / scale)),
                          std::max(1.0f, std::round(static_cast<float>(event.window.data2) / scale))};
                if (usableSide(game.width) && usableSide(game.height)) applySize(game);
            }
            return;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            // After such a reset the contents of GPU textures can no longer be relied on, so the
            // renderer has to drop what it holds.
            renderer_->forgetTextures();
            return;
        default:
            return;
    }
}

// Turns a window position with y down into game space with y up. In a 384x512 window showing a
// 768x1024 game, (96, 128) becomes the fractions (0.25, 0.25) and then (192, 768).
Vec2 Display::windowToGame(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Without a usable window size there is nothing to divide by, so the point is taken as game
    // units and only y is flipped.
    if (w <= 0 || h <= 0) return {x, size_.height - y};
    return normalizedToGame(x / static_cast<float>(w), y / static_cast<float>(h));
}

Vec2 Display::normalizedToGame(float x, float y) const {
    return {x * size_.width, (1 - y) * size_.height};
}

std::optional<Image> Display::screenshot() {
    auto& director = Director::instance();
    // drawScene() draws with the director's renderer, so a capture requested from any other would
    // not be filled by it.
    if (director.getRenderer() != renderer_.get()) {
        reportProblem(ProblemKind::Other, "screenshot of a display that the director does not draw with");
        return std::nullopt;
    }
    // The capture must be requested before the draw and collected after it. This is a full
    // drawScene(), so it also clears a pending draw request and runs the waiting after-draw jobs.
    renderer_->captureNextFrame();
    director.drawScene();
    return renderer_->takeCapturedFrame();
}

bool Display::saveScreenshot(const std::filesystem::path& path) {
    auto image = screenshot();
    // False covers both a failed capture and a failed write.
    return image && image->savePng(path);
}

}  // namespace eng
