// A picture ready to draw. It knows its size and name from the start and keeps its pixels; the
// renderer makes its GPU copy on first use, so textures (and the sprites that show them) work
// with or without a renderer, which is what logic tests rely on, and a renderer that goes away
// (a closed window, a lost GPU context) leaves textures that the next one simply uploads again.
// update() replaces the pixels and the next draw uses the new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Math.h"
#include "render/Image.h"

namespace eng {

class Texture {
public:
    static std::shared_ptr<Texture> fromImage(const Image& image, std::string name = {});
    static std::shared_ptr<Texture> fromImage(Image&& image, std::string name = {});
    // A texture of this size that a render texture draws into; it starts fully transparent.
    static std::shared_ptr<Texture> renderTarget(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& name() const { return name_; }
    bool isRenderTarget() const { return renderTarget_; }
    // Every pixel fully opaque: drawn at full opacity, the picture needs no blending.
    bool isOpaque() const { return opaque_; }

    void update(const Image& image);
    void update(Image&& image);
    // The pixels the texture was made from (null for a render target nothing was uploaded into).
    const Image* pixels() const { return pixels_.get(); }
    // Pixels waiting to be uploaded (null once the GPU copy is current).
    const Image* pendingPixels() const { return nativeGeneration == generation_ ? nullptr : pixels_.get(); }

    // Backend data: the renderer keeps its GPU copy here (the SDL backend's record of its
    // SDL_Texture). releaseNative frees it when the texture dies.
    void* nativeHandle = nullptr;
    void (*releaseNative)(void*) = nullptr;
    uint64_t nativeGeneration = 0;  // the generation the GPU copy holds; 0: none yet
    uint64_t generation() const { return generation_; }
    // Called by the backend once it has uploaded the pending pixels.
    void markUploaded() { nativeGeneration = generation_; }
    // Called by a backend that lost its copy: the next draw uploads the pixels again.
    void forgetNative();

private:
    Texture() = default;
    void setPixels(std::shared_ptr<const Image> pixels);
    int width_ = 0, height_ = 0;
    std::string name_;
    bool renderTarget_ = false;
    bool opaque_ = false;
    std::shared_ptr<const Image> pixels_;
    uint64_t generation_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
