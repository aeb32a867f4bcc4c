// What the rest of the engine sees of drawing: textured or plain triangles in window
// coordinates (y up), a blend mode, and a clip stack. Backends (our GLES2 one, SDL_Renderer as
// the fallback) turn this into real draw calls and batch consecutive triangles that share a texture and blend
// mode.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Math.h"

namespace eng {

class Image;

class Texture;

// Laid out like SDL_Vertex, and as the GLES2 backend's vertex buffer holds them.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

// Vertex colours are always straight (colour, alpha); with Premultiplied the texture holds
// premultiplied colour and the backend premultiplies the vertex colour to match.
enum class BlendMode { Alpha, Additive, None, Premultiplied };

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame cleared to `clear`; endFrame presents it (or keeps it for reading pixels).
    virtual void beginFrame(Color4B clear) = 0;
    virtual void endFrame() = 0;
    // Triangles: `indices` index `vertices`, three a triangle. `texture` may be null (plain colour).
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // Clipping rectangles in window coordinates; nested clips intersect.
    virtual void pushClip(const Rect& windowRect) = 0;
    virtual void popClip() = 0;
    // Size in pixels of what is being drawn into (the window, or a render texture).
    virtual Size outputSize() const = 0;

    // Render to texture: until the matching popTarget, drawing goes into `target` (a texture
    // made by Texture::renderTarget), in its own pixels with y up, with its own clip stack.
    // Targets nest. False when this renderer cannot draw into textures (nothing is pushed then).
    // Render targets hold premultiplied colour, so a sprite shows one with BlendMode::Premultiplied.
    virtual bool pushTarget(Texture& target) {
        (void)target;
        return false;
    }
    virtual void popTarget() {}
    // Sets every pixel of what is being drawn into to `color` (clips do not apply).
    virtual void clear(Color4B color) { (void)color; }
    // The pixels of what is being drawn into, rows top first, straight (not premultiplied)
    // alpha; nullopt when this renderer cannot read them.
    virtual std::optional<Image> readPixels();

    // Drawing only what changed. How many frames ago the output's present pixels were drawn (1:
    // they are the last frame's), 0 when that is not known: a changed frame is then drawn whole.
    virtual int backBufferAge() const { return 0; }
    // Starts a frame that draws only inside `area` (window coordinates), cleared there to
    // `clear`, the rest of the output keeping its pixels; renderers that report an age say how.
    virtual void beginFrameWithin(Color4B clear, const Rect& area) {
        (void)area;
        beginFrame(clear);
    }
    // A frame in which nothing changed: true when the output goes on showing the last frame
    // without drawing (the renderer then spends the frame's time as a shown frame would: a
    // window waits out its 1/60 s), false when the frame must be drawn all the same.
    virtual bool keepLastFrame() { return false; }

    // A quad from four corners (bottom-left, bottom-right, top-right, top-left) and their uv;
    // two triangles unless the backend has a quicker way.
    virtual void drawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color,
                          BlendMode blend);
};

}  // namespace eng
