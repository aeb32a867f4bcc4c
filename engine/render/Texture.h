// A picture ready to draw. It knows its size and name from the start; the renderer makes its
// GPU copy on first use, so textures (and the sprites that show them) work with or without a
// renderer, which is what logic tests rely on, and a renderer that goes away (a closed window,
// a lost GPU context) leaves textures that the next one simply uploads again.
//
// Pictures made in code (paint canvases, render-texture snapshots) keep their pixels. Pictures
// from files hold only their size until their pixels are first needed (the first draw, or a
// caller asking for them); once the GPU has its copy the pixels are dropped again, unless a
// caller asked for them, and decoded from the file anew if the GPU copy is lost.
// update() replaces the pixels (for good: the picture is then one made in code) and the next
// draw uses the new ones. A picture made in code may instead share its pixels with the code that
// paints them (fromShared): the painter changes them in place and says which rectangle changed,
// and the GPU copy is refreshed over that rectangle only.
//
// A picture's size as laid out (its content size, in points) is normally its size in pixels.
// The asset pack may store a picture differently from how it is laid out: with its transparent
// margins cut away, or at a higher density (more pixels for the same points, for a picture that
// is shown enlarged). The texture then keeps the laid-out size and the rectangle of it that its
// stored pixels cover (`drawnRect`); sprites draw only that rectangle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Math.h"
#include "render/PixelRect.h"

namespace eng {

class Image;

class Texture {
public:
    using Decoder = std::function<std::optional<Image>()>;

    static std::shared_ptr<Texture> fromImage(const Image& image, std::string name = {});
    static std::shared_ptr<Texture> fromImage(Image&& image, std::string name = {});
    // A picture whose pixels the caller goes on changing in place, telling each change with
    // pixelsChanged(). The pixels are kept, never dropped after upload.
    static std::shared_ptr<Texture> fromShared(std::shared_ptr<const Image> image, std::string name = {});
    // A picture of a known size whose pixels `decode` gives when they are needed (nullopt,
    // having said why, when it cannot: the picture then draws as nothing).
    static std::shared_ptr<Texture> fromFile(std::string name, int width, int height, Decoder decode);
    // The same, for a picture stored unlike it is laid out: `content` is its laid-out size and
    // `drawn` (points, top row first) where in it the width x height stored pixels lie.
    static std::shared_ptr<Texture> fromFile(std::string name, int width, int height, Decoder decode,
                                             Size content, Rect drawn);
    // A part of `atlas` (x, y from its top-left corner), the size of the part. Backends draw it
    // from the atlas's GPU copy, so pictures of one atlas drawn one after another batch together.
    static std::shared_ptr<Texture> region(std::shared_ptr<Texture> atlas, int x, int y, int width,
                                           int height, std::string name);
    // A texture of this size that a render texture draws into; it starts fully transparent.
    static std::shared_ptr<Texture> renderTarget(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The stored pixels' size.
    int width() const { return width_; }
    int height() const { return height_; }
    // The picture's size as laid out, in points.
    Size getContentSize() const { return content_; }
    // Where the stored pixels lie in the laid-out picture (points, top row first): all of it,
    // unless the pack stored the picture trimmed or denser.
    Rect drawnRect() const { return drawn_; }
    const std::string& name() const { return name_; }
    bool isRenderTarget() const { return renderTarget_; }
    // Every pixel fully opaque: drawn at full opacity, the picture needs no blending. Known
    // once the pixels have been decoded.
    bool isOpaque() const { return opaque_; }
    // Every pixel fully transparent (a touch area's picture): blended, it changes nothing.
    // Known once the pixels have been decoded.
    bool isBlank() const { return blank_; }

    void update(const Image& image);
    void update(Image&& image);
    // The shared pixels changed inside `changed` (pixels, top row first; clipped to the picture):
    // the next draw refreshes that part of the GPU copy. Nothing is known any more of the
    // picture's opacity, so it is drawn blended.
    void pixelsChanged(PixelRect changed);
    // The picture's stored pixels, decoded now if need be and kept from then on; null for a render
    // target nothing was uploaded into, or a picture file that cannot be decoded.
    const Image* pixels() const;
    // Whether the pixels are in memory now (a picture from a file drops them after upload).
    bool holdsPixels() const { return pixels_ != nullptr; }

    // For backends. The atlas a region is part of (null for any other texture), the texture to
    // draw `t` from, and a texture coordinate of this picture mapped into that texture.
    const Texture* atlas() const { return atlas_.get(); }
    static const Texture* drawnFrom(const Texture* t) { return t && t->atlas_ ? t->atlas_.get() : t; }
    Vec2 atlasUv(Vec2 uv) const {
        return {(regionX_ + uv.x * static_cast<float>(width_)) / static_cast<float>(atlas_->width_),
                (regionY_ + uv.y * static_cast<float>(height_)) / static_cast<float>(atlas_->height_)};
    }
    // The pixels to make a GPU copy from (decoded if need be, not kept for
    // longer than the upload).
    const Image* uploadPixels() const;
    // Pixels waiting to be uploaded (null once the GPU copy is current).
    const Image* pendingPixels() const { return nativeGeneration == generation_ ? nullptr : uploadPixels(); }
    // The part of pendingPixels() that differs from the GPU copy (pixels, top row first): the
    // whole picture unless only pixelsChanged() changed it since the last upload.
    PixelRect pendingRegion() const { return pendingRegion_; }
    // The renderer keeps its GPU copy here (the backend's record of it). releaseNative frees
    // it when the texture dies.
    void* nativeHandle = nullptr;
    void (*releaseNative)(void*) = nullptr;
    uint64_t nativeGeneration = 0;  // the generation the GPU copy holds; 0: none yet
    uint64_t generation() const { return generation_; }
    // A number no other texture and no other content of this one ever had: it changes whenever
    // what the texture shows may have changed (new pixels, pixels changed in place, a drawing
    // into a render target), so that an unchanged number means an unchanged picture.
    uint64_t contentStamp() const { return contentStamp_; }
    // Called by the backend as a drawing into this render target begins.
    void markDrawnInto() { contentStamp_ = nextContentStamp(); }
    // Called by the backend once it has uploaded the pending pixels.
    void markUploaded();
    // Called by a backend that lost its copy: the next draw uploads the pixels again.
    void forgetNative();
    // A render target's content as last drawn (premultiplied colour, rows top first), kept by
    // the backend so that a GPU copy lost with its context is made again as it was; null until
    // the target was drawn into.
    const Image* targetContent() const { return targetContent_.get(); }
    void keepTargetContent(Image content);

private:
    Texture() = default;
    void setPixels(std::shared_ptr<const Image> pixels);
    void holdPixels(std::shared_ptr<const Image> pixels) const;
    void setSize(int width, int height);
    int width_ = 0, height_ = 0;
    Size content_;
    Rect drawn_;
    std::string name_;
    bool renderTarget_ = false;
    // Decoding on demand is not a change of the picture, hence mutable.
    mutable bool opaque_ = false;
    mutable bool blank_ = false;
    mutable std::shared_ptr<const Image> pixels_;
    std::shared_ptr<const Image> targetContent_;
    Decoder decode_;                  // set for pictures from files
    std::shared_ptr<Texture> atlas_;  // set for regions
    float regionX_ = 0, regionY_ = 0;
    mutable bool keepPixels_ = true;
    mutable bool undecodable_ = false;
    uint64_t generation_ = 1;
    uint64_t contentStamp_ = nextContentStamp();
    PixelRect pendingRegion_;
    static uint64_t nextContentStamp();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
