// The window the game is drawn into: a real, resizable, high-dpi aware one, or a headless one on
// SDL's "offscreen" video driver (no display needed). Both take the same drawing path: our
// GLES2 backend, or SDL's software renderer where no GLES2 context can be made (said once in
// the log). Opening a display installs its renderer and size in the Director; closing
// it takes them out again. The game always draws in game pixels (the size asked for), whatever
// the window's scale or the screen's pixel density.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/Math.h"
#include "render/Image.h"
#include "render/WindowRenderer.h"

namespace eng {

struct DisplayOptions {
    std::string title = "Velk Cat Care";
    Size size{768, 1024};  // game pixels; the Director's window size
    bool headless = false;
    // Windowed only: window points per game pixel (below 1 to fit a smaller screen), and
    // whether the user may resize it (a resize changes the game size).
    float windowScale = 1;
    bool resizable = true;
    bool vsync = true;
    // "opengles2" is our GLES2 backend; any other name asks SDL_Renderer for that driver
    // ("software": the fallback, for testing and comparisons).
    std::string renderDriver = "opengles2";
};

class Display {
public:
    // Null, with a report saying why, when no window or renderer can be made or the size is
    // not a usable one.
    static std::unique_ptr<Display> open(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    WindowRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    bool isHeadless() const { return options_.headless; }
    // The size the game draws in, in game pixels.
    Size size() const { return size_; }

    // Window events: a resize changes the game size (Director and running scene), a lost GPU
    // context makes every texture upload again. Other events are left to the caller.
    void handleEvent(const SDL_Event& event);
    // A point in window coordinates as SDL reports them (points, y down) in game pixels, y up.
    Vec2 windowToGame(float x, float y) const;
    // A touch position as SDL reports it (0..1 of the window, y down) in game pixels, y up.
    Vec2 normalizedToGame(float x, float y) const;

    // Draws the running scene now (a frame of the Director, with its after-draw jobs) and
    // returns its pixels, rows top first; nullopt when they cannot be read.
    std::optional<Image> screenshot();
    // The same, written as PNG; false (and a report) when it cannot be.
    bool saveScreenshot(const std::filesystem::path& path);

private:
    Display() = default;
    bool createWindowAndRenderer();
    void applySize(Size gameSize);

    DisplayOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowRenderer> renderer_;
    Size size_;
    bool videoStarted_ = false;
};

}  // namespace eng
