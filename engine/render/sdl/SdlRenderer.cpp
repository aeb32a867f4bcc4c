#include "render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/Diagnostics.h"

namespace eng {

// Our GPU copy of one texture.
struct SdlRenderer::NativeTexture : GpuCopy {
    SDL_Texture* sdl = nullptr;
};

namespace {

// Result is source plus destination times (1 - source alpha), for colour and alpha alike. The
// source is not multiplied by its alpha again, since premultiplied colours already carry it.
SDL_BlendMode premultipliedBlend() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Replacing pixels of a render target: colour is stored premultiplied like everything else there.
SDL_BlendMode replaceIntoTargetBlend() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Adding 127 rounds to nearest instead of down: c = 255, a = 128 gives 128, and a = 255 returns c
// unchanged.
uint8_t premultiply(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, const std::string& driver, bool vsync) {
    // SDL reads these hints while creating the renderer, so they are set before
    // SDL_CreateRenderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
    // SDL stops batching its own commands once a driver is named, unless told it may.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Zeroed so that a failed query leaves a null name and no flags, which the next lines handle.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    driverName_ = info.name ? info.name : "";
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || driverName_ == "software";
    // Vsync was only a request in create; this records what the driver reports.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    updateMapping();
}

SdlRenderer::~SdlRenderer() {
    // The copies go first: SDL_DestroyRenderer frees the renderer's textures itself, so freeing
    // them afterwards would touch dead pointers.
    forgetTextures();
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::forgetTextures() {
    // Queued triangles are dropped, not drawn, because they refer to textures about to be freed.
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    if (targets_.size() > 1) {
        // Leaves only the window's entry; SDL is then pointed back at the window before any target
        // texture is destroyed.
        targets_.resize(1);
        SDL_SetRenderTarget(renderer_, nullptr);
        updateMapping();
        applyClip();
    }
    copies_.forgetAll();
}

void SdlRenderer::freeCopy(NativeTexture& n) {
    SDL_DestroyTexture(n.sdl);
}

void SdlRenderer::beforeCopyChanges(const Texture& t) {
    // Triangles already queued with this texture must be drawn while its copy still holds the old
    // pixels.
    if (batchTexture_ == &t) flush();
}

void SdlRenderer::refreshCopy(NativeTexture& n, const Image& pixels, PixelRect region) {
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    const uint8_t* first = pixels.data() + (static_cast<size_t>(region.y) * pixels.width() + region.x) * 4;
    SDL_UpdateTexture(n.sdl, &rect, first, pixels.width() * 4);
}

SdlRenderer::NativeTexture* SdlRenderer::makeCopy(Texture& t) {
    if (t.width() <= 0 || t.height() <= 0) return nullptr;
    const Image* pixels = t.uploadPixels();
    // A picture whose file cannot be decoded any more was reported there; it draws as nothing.
    if (!pixels && !t.isRenderTarget()) return nullptr;
    const int access = t.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* st = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, t.width(), t.height());
    if (!st) {
        reportProblem(ProblemKind::Other, "cannot make a GPU texture for " + textureLabel(t) + ": " +
                                              std::string(SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureScaleMode(st, SDL_ScaleModeLinear);
    if (t.isRenderTarget()) {
        // A new target holds whatever the GPU memory held; it must start transparent.
        flush();
        // The batch was flushed above because it belongs to the previous target, which is put back
        // once the new one is cleared.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, st);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
        applyClip();
    }
    if (pixels) SDL_UpdateTexture(st, nullptr, pixels->data(), pixels->width() * 4);
    auto* n = new NativeTexture{{nullptr, &t, t.width(), t.height()}};
    n->sdl = st;
    return n;
}

// Sets the scale and the height that y is flipped against. With a logical size of 960x540 on a
// 1920x1080 output both scales are 2, so y = 540 lands on row 0 and y = 0 on row 1080. Inside a
// texture one unit is one pixel.
void SdlRenderer::updateMapping() {
    if (drawingIntoTexture()) {
        sx_ = sy_ = 1;
        flipHeight_ = static_cast<float>(targets_.back().texture->height());
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Size logical = hasLogicalSize() ? logicalSize_ : Size{static_cast<float>(w), static_cast<float>(h)};
    sx_ = static_cast<float>(w) / logical.width;
    sy_ = static_cast<float>(h) / logical.height;
    flipHeight_ = logical.height;
}

Size SdlRenderer::outputSize() const {
    if (drawingIntoTexture()) return targets_.back().texture->getContentSize();
    if (hasLogicalSize()) return logicalSize_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::beginFrame(Color4B clear) {
    if (targets_.size() > 1) {
        // Targets left open by the last frame are closed first, so that the clear below reaches
        // the window.
        reportProblem(ProblemKind::Other, "a render texture was begun and never ended; drawing it stopped");
        while (targets_.size() > 1) popTarget();
    }
    flush();
    targets_[0].clips.clear();
    // Recomputed each frame, so a changed output size takes effect here.
    updateMapping();
    applyClip();
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    // Reset after the flush, so leftovers from before the frame are not counted.
    drawCalls_ = 0;
}

void SdlRenderer::endFrame() {
    flush();
    finishFrame(drawCalls_);
    if (presentOnEnd_) {
        SDL_RenderPresent(renderer_);
        frameShown();
    } else {
        // Without presenting, SDL's own queued commands still have to be sent to the driver.
        SDL_RenderFlush(renderer_);
    }
}

SDL_BlendMode SdlRenderer::sdlBlend(BlendMode blend) const {
    // SDL's software renderer knows no custom blend modes: premultiplied pictures are drawn
    // with plain alpha blending there, which darkens their soft edges a little.
    switch (blend) {
        case BlendMode::Alpha:
            // Into a texture this also leaves premultiplied colour: source colour is multiplied by
            // its alpha as it is added, and alpha accumulates separately.
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::None:
            return drawingIntoTexture() && !software_ ? replaceIntoTargetBlend() : SDL_BLENDMODE_NONE;
        case BlendMode::Premultiplied:
            return software_ ? SDL_BLENDMODE_BLEND : premultipliedBlend();
    }
    return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::drawTriangles(const Texture* picture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    // A region of an atlas is drawn from the atlas, its texture coordinates mapped into it.
    const Texture* texture = Texture::drawnFrom(picture);
    const Rect* clip = targets_.back().clips.empty() ? nullptr : &targets_.back().clips.back();
    if (clip && (clip->size.width <= 0 || clip->size.height <= 0)) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        for (auto& target : targets_) {
            if (target.texture == texture) {
                reportProblem(ProblemKind::Other,
                              "a render texture cannot draw itself: " + textureLabel(*texture));
                return;
            }
        }
        // Drawing does not change a texture's picture, only the backend's copy kept in it.
        NativeTexture* copy = copies_.ensure(const_cast<Texture&>(*texture));
        if (!copy) return;
        native = copy->sdl;
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) {
            reportProblem(ProblemKind::Other, "triangles with a vertex index out of range were not drawn");
            return;
        }
    }
    if (!batchIndices_.empty() && (texture != batchTexture_ || blend != batchBlend_)) flush();
    batchTexture_ = texture;
    batchNative_ = native;
    batchBlend_ = blend;
    countFill(vertices, indices, indexCount);

    const int base = static_cast<int>(batchVertices_.size());
    const bool premultiplied = blend == BlendMode::Premultiplied;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex out;
        out.position = {v.position.x * sx_, (flipHeight_ - v.position.y) * sy_};
        out.color = premultiplied
                        ? SDL_Color{premultiply(v.color.r, v.color.a), premultiply(v.color.g, v.color.a),
                                    premultiply(v.color.b, v.color.a), v.color.a}
                        : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        const Vec2 uv = texture == picture ? v.uv : picture->atlasUv(v.uv);
        out.tex_coord = {uv.x, uv.y};
        batchVertices_.push_back(out);
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void SdlRenderer::flush() {
    if (batchIndices_.empty()) return;
    // sdlBlend looks at the current target, so this must run before the target is switched.
    SDL_BlendMode mode = sdlBlend(batchBlend_);
    // SDL_RenderGeometry takes the blend mode from the texture, or from the renderer's draw state
    // when there is none.
    if (batchNative_) {
        SDL_SetTextureBlendMode(batchNative_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, batchNative_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    batchNative_ = nullptr;
}

// Does not flush: triangles still queued would be drawn under the new clip.
void SdlRenderer::applyClip() {
    const auto& clips = targets_.back().clips;
    if (clips.empty() || clips.back().size.width <= 0 || clips.back().size.height <= 0) {
        // An empty clip draws nothing; drawTriangles drops those draws itself.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips.back();
    // A pixel is inside when its centre is: edges round to the nearest pixel boundary.
    int x0 = static_cast<int>(std::lround(c.minX() * sx_));
    int x1 = static_cast<int>(std::lround(c.maxX() * sx_));
    // Flipping y swaps the edges, so the top row comes from maxY. With height 540 and scale 2, a
    // clip from y = 100 to 200 covers rows 680 to 880.
    int y0 = static_cast<int>(std::lround((flipHeight_ - c.maxY()) * sy_));
    int y1 = static_cast<int>(std::lround((flipHeight_ - c.minY()) * sy_));
    // A thin clip whose edges round to the same boundary still keeps one pixel.
    SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderer::prepareTarget(Texture& target) {
    return copies_.ensure(target) != nullptr;
}

void SdlRenderer::selectTarget() {
    Texture* texture = targets_.back().texture;
    SDL_Texture* native = nullptr;
    // The handle is used unchecked, so prepareTarget must have succeeded for this texture.
    if (texture) native = static_cast<NativeTexture*>(texture->nativeHandle)->sdl;
    SDL_SetRenderTarget(renderer_, native);
    updateMapping();
    applyClip();
}

// SDL_RenderClear writes the colour without blending, so for a texture it is premultiplied here:
// {255, 0, 0, 128} is stored as {128, 0, 0, 128}.
void SdlRenderer::clear(Color4B color) {
    flush();
    if (drawingIntoTexture())
        color = {premultiply(color.r, color.a), premultiply(color.g, color.a), premultiply(color.b, color.a),
                 color.a};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

std::optional<Image> SdlRenderer::readPixels() {
    // Queued triangles must reach the target before it is read.
    flush();
    int w = 0, h = 0;
    if (drawingIntoTexture()) {
        w = targets_.back().texture->width();
        h = targets_.back().texture->height();
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    if (w <= 0 || h <= 0) return std::nullopt;
    Image image(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
        reportProblem(ProblemKind::Other, "cannot read pixels back: " + std::string(SDL_GetError()));
        return std::nullopt;
    }
    if (drawingIntoTexture()) {
        // Callers get straight alpha from a texture, undoing the premultiplied storage; the
        // window's picture is returned opaque.
        unpremultiply(image);
    } else {
        makeOpaque(image);
    }
    return image;
}

}  // namespace eng
