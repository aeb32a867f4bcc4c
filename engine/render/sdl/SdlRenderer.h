// The drawing backend on SDL_Renderer, the fallback where no GLES2 context can be made (SDL's
// software renderer; any other SDL render driver by name, for comparisons). It maps our y-up drawing
// coordinates onto SDL's y-down output pixels, merges consecutive triangles that share a texture and a blend
// mode into one SDL_RenderGeometry call, makes each texture's GPU copy the first time it is drawn (again when
// its pixels change), draws into render-target textures, and reads pixels back. The Display creates it for a
// window.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/GpuCopies.h"
#include "render/Texture.h"
#include "render/WindowRenderer.h"

namespace eng {

class SdlRenderer : public WindowRenderer {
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
    Size outputSize() const override;
    void clear(Color4B color) override;
    std::optional<Image> readPixels() override;

    bool hasVsync() const override { return vsync_; }
    void forgetTextures() override;
    uint64_t bytesUploaded() const override { return copies_.uploadedBytes(); }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct NativeTexture;

    explicit SdlRenderer(SDL_Renderer* renderer);
    friend class GpuCopies<SdlRenderer, NativeTexture>;
    NativeTexture* makeCopy(Texture& texture);
    void refreshCopy(NativeTexture& copy, const Image& pixels, PixelRect region);
    void freeCopy(NativeTexture& copy);
    void beforeCopyChanges(const Texture& texture);
    void flush() override;
    void applyClip() override;
    bool prepareTarget(Texture& target) override;
    void selectTarget() override;
    SDL_BlendMode sdlBlend(BlendMode blend) const;
    // Recomputes how drawing coordinates map onto the current target's pixels.
    void updateMapping();

    SDL_Renderer* renderer_;
    bool vsync_ = false;
    GpuCopies<SdlRenderer, NativeTexture> copies_{*this};

    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    const Texture* batchTexture_ = nullptr;
    SDL_Texture* batchNative_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    float sx_ = 1, sy_ = 1, flipHeight_ = 0;  // mapping of the current target
    int drawCalls_ = 0;
};

}  // namespace eng
