// The yardstick every drawing figure is measured against: a bare GLES2 program, no engine, in a
// hidden window and context of its own. It draws what the bunnymark's scene graph draws (a
// full-window background, then rotating, tinted, half-transparent sprites of one picture) the
// plainest way GLES2 allows: vertices computed on the CPU into one vertex buffer, a static index
// buffer, one draw for the background and one for the sprites (per 16384 of them).
#pragma once

#include <SDL.h>

#include <vector>

#include "BunnyScene.h"
#include "render/Image.h"
#include "render/gles/GlFunctions.h"

namespace bench {

class BareGles {
public:
    BareGles(const eng::Image& background, const eng::Image& sprite, std::vector<Bunny> bunnies);
    ~BareGles();
    BareGles(const BareGles&) = delete;
    BareGles& operator=(const BareGles&) = delete;

    // One frame, waited for until the GPU is done.
    void frame();
    // The last frame's pixels, rows top first.
    eng::Image readPixels();

private:
    struct Vertex {
        float x, y;
        uint8_t rgba[4];
        float u, v;
    };
    GLuint upload(const eng::Image& image);
    void drawQuads(size_t first, size_t count);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    eng::gl::Functions gl_;
    GLuint program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, background_ = 0, sprite_ = 0;
    float side_;
    std::vector<Bunny> bunnies_;
    std::vector<Vertex> vertices_;
};

}  // namespace bench
