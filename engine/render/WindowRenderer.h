// What a backend that draws into a window adds to the drawing interface: the window's logical
// size, showing or keeping each finished frame, catching the pixels of the next one, a count of
// draw calls, of the area they filled and of uploaded bytes, forgetting every GPU copy after a lost context,
// and the stack of render targets with their clip rectangles, which every backend keeps the same way. Our
// GLES2 backend (render/gles) and the SDL_Renderer fallback (render/sdl) both are one; the Display owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/FramePacer.h"
#include "render/Image.h"
#include "render/Renderer.h"

namespace eng {

class WindowRenderer : public Renderer {
public:
    // The size the window's drawing coordinates span, stretched over the whole output (a
    // window shown scaled down, or with more pixels than points on a high-dpi screen). Unset,
    // drawing coordinates are output pixels.
    void setLogicalSize(Size size) { logicalSize_ = size; }
    // The rectangle of the output, in its pixels from the bottom left, that the drawing
    // coordinates are stretched over; an empty one (the default) is the whole output. A phone
    // whose surface turned round shows the game's size inside it, its shape kept.
    void setPlacement(Rect pixels) { placement_ = pixels; }
    // Windowed renderers show each frame at endFrame; headless ones keep it for reading.
    void setPresentOnEnd(bool on) { presentOnEnd_ = on; }
    // Keeps the pixels of the next finished window frame, read just before it is shown.
    void captureNextFrame() { captureNext_ = true; }
    std::optional<Image> takeCapturedFrame() {
        auto frame = std::move(captured_);
        captured_.reset();
        return frame;
    }

    bool isSoftware() const { return software_; }
    const std::string& driverName() const { return driverName_; }
    // Draw calls in the last finished frame: what batching left of the draws.
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    // The area the last finished frame's triangles covered inside their clips, in drawing
    // coordinates (the window's points, a render target's pixels): overdraw is this over the
    // window's area.
    double pixelsFilledLastFrame() const { return filledLastFrame_; }
    // Whether the driver said frames wait for the screen's refresh.
    virtual bool hasVsync() const = 0;
    // Whether shown frames are held to 60 a second by the renderer itself (no working vsync).
    bool isPacingFrames() const { return pacer_.isPacing(); }
    // Drops every GPU copy (after the GPU context was lost); textures upload again when drawn.
    virtual void forgetTextures() = 0;
    // Bytes of picture pixels sent to the GPU since the renderer was made.
    virtual uint64_t bytesUploaded() const = 0;

    // An unchanged frame is kept, unless its pixels are to be caught or the output cannot keep them.
    bool keepLastFrame() override;

    void pushClip(const Rect& windowRect) override;
    void popClip() override;
    bool pushTarget(Texture& target) override;
    void popTarget() override;

protected:
    struct TargetState {
        Texture* texture = nullptr;  // null: the window
        std::vector<Rect> clips;     // each already intersected with the one below
    };

    // The backend's part of the stacks: sending what is batched, setting the top clip, making
    // sure a target has a GPU copy to draw into, and drawing into the top target from now on.
    virtual void flush() = 0;
    virtual void applyClip() = 0;
    virtual bool prepareTarget(Texture& target) = 0;
    virtual void selectTarget() = 0;
    bool drawingIntoTexture() const { return targets_.back().texture != nullptr; }
    // A texture as problem reports name it: its picture's name (or "made in code") and size.
    static std::string textureLabel(const Texture& texture);

    // Backends add what each draw covers.
    void countFill(const Vertex* vertices, const int* indices, int indexCount) {
        for (int i = 0; i + 2 < indexCount; i += 3) {
            const Vec2 corners[3] = {vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                     vertices[indices[i + 2]].position};
            filling_ += coveredArea(corners, 3);
        }
    }
    void countFill(const Vec2 corners[4]) { filling_ += coveredArea(corners, 4); }
    // Called by endFrame once the frame is complete, before it is shown.
    void finishFrame(int drawCalls) {
        drawCallsLastFrame_ = drawCalls;
        filledLastFrame_ = filling_;
        filling_ = 0;
        if (!captureNext_) return;
        captureNext_ = false;
        captured_ = readPixels();
    }
    // Pixels read from a render target hold premultiplied colour; callers get straight colour.
    static void unpremultiply(Image& image);
    // A screen has no transparency, whatever the frame buffer's alpha channel holds.
    static void makeOpaque(Image& image);
    // Called by endFrame right after a frame was shown in the window.
    void frameShown() { pacer_.frameShown(hasVsync()); }
    // Whether the window goes on showing its last frame when no new one is drawn: not so where the
    // host shows a buffer after every frame whatever was drawn into it.
    virtual bool keepsShownFrame() const { return true; }
    bool hasLogicalSize() const { return logicalSize_.width > 0 && logicalSize_.height > 0; }

    Size logicalSize_;
    Rect placement_;
    bool presentOnEnd_ = false;
    bool software_ = false;
    std::string driverName_;
    std::vector<TargetState> targets_{TargetState{}};  // the window first

private:
    FramePacer pacer_;
    bool captureNext_ = false;
    std::optional<Image> captured_;
    int drawCallsLastFrame_ = 0;
    double filling_ = 0, filledLastFrame_ = 0;

    // The area of a convex polygon of up to four corners inside the top clip and the output.
    double coveredArea(const Vec2* corners, int count) const;
};

}  // namespace eng
