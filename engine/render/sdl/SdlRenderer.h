// The drawing backend on SDL_Renderer: OpenGL ES 2, the path a phone takes, or SDL's software
// renderer where no GPU context can be made. It maps our y-up drawing coordinates onto SDL's
// y-down output pixels, merges consecutive triangles that share a texture and a blend mode into
// one SDL_RenderGeometry call, makes each texture's GPU copy the first time it is drawn (again
// when its pixels change), draws into render-target textures, and reads pixels back. The
// Display creates it for a window; nothing else in the engine sees SDL.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "render/Renderer.h"
#include "render/Texture.h"

namespace eng {

class SdlRenderer : public Renderer {
public:
    // A renderer for `window` from the named SDL render driver ("opengles2", "software");
    // null when SDL cannot make one (SDL_GetError says why).
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, const std::string& driver, bool vsync);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClip(const Rect& windowRect) override;
    void popClip() override;
    Size outputSize() const override;
    bool pushTarget(Texture& target) override;
    void popTarget() override;
    void clear(Color4B color) override;
    std::optional<Image> readPixels() override;

    // The size the window's drawing coordinates span, stretched over the whole output (a
    // window shown scaled down, or with more pixels than points on a high-dpi screen). Unset,
    // drawing coordinates are output pixels.
    void setLogicalSize(Size size) { logicalSize_ = size; }
    // Windowed renderers show each frame at endFrame; headless ones keep it for reading.
    void setPresentOnEnd(bool on) { presentOnEnd_ = on; }
    // Keeps the pixels of the next finished window frame, read just before it is shown.
    void captureNextFrame() { captureNext_ = true; }
    std::optional<Image> takeCapturedFrame();

    bool isSoftware() const { return software_; }
    const std::string& driverName() const { return driverName_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // SDL_RenderGeometry calls in the last finished frame: what batching left of the draws.
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    // Drops every GPU copy (after the GPU context was lost); textures upload again when drawn.
    void forgetTextures();

private:
    struct NativeTexture;
    struct TargetState {
        Texture* texture = nullptr;  // null: the window
        std::vector<Rect> clips;     // each already intersected with the one below
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    static void releaseNative(void* native);
    void release(NativeTexture* native);
    SDL_Texture* ensureNative(Texture& texture);
    SDL_Texture* makeNative(Texture& texture);
    void flush();
    void applyClip();
    void selectTarget(Texture* texture);
    SDL_BlendMode sdlBlend(BlendMode blend) const;
    bool drawingIntoTexture() const { return targets_.back().texture != nullptr; }
    // Recomputes how drawing coordinates map onto the current target's pixels.
    void updateMapping();

    SDL_Renderer* renderer_;
    std::string driverName_;
    bool software_ = false;
    bool presentOnEnd_ = false;
    bool captureNext_ = false;
    std::optional<Image> captured_;
    Size logicalSize_;
    std::vector<TargetState> targets_{TargetState{}};
    std::unordered_set<NativeTexture*> natives_;

    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    const Texture* batchTexture_ = nullptr;
    SDL_Texture* batchNative_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    float sx_ = 1, sy_ = 1, flipHeight_ = 0;  // mapping of the current target
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
};

}  // namespace eng
