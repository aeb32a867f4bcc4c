// Our drawing backend on OpenGL ES 2, the path a phone takes, windowed or headless (an EGL
// context on SDL's offscreen driver), or in the context a phone's GLSurfaceView made. Everything
// goes through one shader pair and one streaming vertex buffer: a quad is four vertices, drawn
// with a static index buffer that repeats the two triangles of a quad; other triangle lists
// (particles, streaks) bring their own indices. Consecutive draws with the same texture and blend mode are
// one draw call. Textures get their GPU copy on first draw (again when their pixels change); render-target
// textures are drawn into through a framebuffer each, and what they hold is read back when a
// drawing into them ends, so that a lost context loses nothing that was drawn.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "render/GpuCopies.h"
#include "render/Texture.h"
#include "render/WindowRenderer.h"
#include "render/gles/GlFunctions.h"

namespace eng {

class GlesRenderer : public WindowRenderer {
public:
    // A renderer drawing with `context`, which it keeps to the end; null, with `why` filled
    // in, when the driver lacks what the renderer needs.
    static std::unique_ptr<GlesRenderer> create(std::unique_ptr<GlContext> context, bool vsync,
                                                std::string& why);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    void beginFrame(Color4B clear) override;
    // A headless output is never swapped, so it still holds the last frame; a window's age is
    // not known (no driver here reports it), a host's view swaps after every frame.
    int backBufferAge() const override;
    void beginFrameWithin(Color4B clear, const Rect& area) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void drawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color,
                  BlendMode blend) override;
    Size outputSize() const override;
    void clear(Color4B color) override;
    std::optional<Image> readPixels() override;
    bool hasVsync() const override { return vsync_; }
    void forgetTextures() override;
    uint64_t bytesUploaded() const override { return copies_.uploadedBytes(); }
    // Ending a drawing into a render target keeps what it holds (see Texture::targetContent).
    void popTarget() override;
    // The context's GPU side is gone (a phone lost it): every GPU copy is forgotten without a
    // GL call, and none is made again; textures upload into the next renderer.
    void abandonContext();
    // Waits until the GPU has drawn everything sent so far (for measuring frames).
    void finish();

private:
    struct NativeTexture;

    explicit GlesRenderer(std::unique_ptr<GlContext> context);
    bool setUp(std::string& why);
    void startFrame(Color4B clear, const Rect* area);
    bool keepsShownFrame() const override { return !context_->hostSwapsEveryFrame(); }
    friend class GpuCopies<GlesRenderer, NativeTexture>;
    NativeTexture* makeCopy(Texture& texture);
    void refreshCopy(NativeTexture& copy, const Image& pixels, PixelRect region);
    void freeCopy(NativeTexture& copy);
    void beforeCopyChanges(const Texture& texture);
    // Starts a new batch when texture or blend differ, or `vertexCount` more would not fit.
    bool prepareBatch(const Texture* texture, BlendMode blend, int vertexCount);
    void flush() override;
    void applyBlend(BlendMode blend);
    void applyClip() override;
    bool prepareTarget(Texture& target) override;
    void selectTarget() override;
    Size drawablePixels() const;
    // Where in the drawable the window's drawing goes (setPlacement, else all of it).
    Rect windowPlace() const;

    std::unique_ptr<GlContext> context_;
    gl::Functions gl_;
    bool abandoned_ = false;
    bool vsync_ = false;
    GLuint program_ = 0, vertexBuffer_ = 0, quadIndexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    GLint transformUniform_ = -1;
    GLint windowFramebuffer_ = 0;
    GpuCopies<GlesRenderer, NativeTexture> copies_{*this};

    // The batch: its vertices, and indices only once a triangle list that is not quads joins it.
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    bool ownIndices_ = false;
    const Texture* batchTexture_ = nullptr;
    GLuint batchGlTexture_ = 0;
    BlendMode batchBlend_ = BlendMode::Alpha;
    std::optional<BlendMode> appliedBlend_;
    int drawCalls_ = 0;
    // A changed rectangle narrower than its picture, gathered into whole rows for the upload.
    std::vector<uint8_t> uploadScratch_;
};

}  // namespace eng
