// A picture ready to draw. It knows its size and name from the start; the renderer makes its
// GPU copy on first use, so textures (and the sprites that show them) work with or without a
// renderer, which is what logic tests rely on. update() replaces the pixels and the next draw
// uses the new ones.
#pragma once

#include <memory>
#include <string>

#include "core/Math.h"
#include "render/Image.h"

namespace eng {

class Texture {
public:
    static std::shared_ptr<Texture> fromImage(const Image& image, std::string name = {});
    // A texture of this size that a render texture draws into.
    static std::shared_ptr<Texture> renderTarget(int width, int height, std::string name = {});
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& name() const { return name_; }
    bool isRenderTarget() const { return renderTarget_; }

    void update(const Image& image);
    // Pixels waiting to be uploaded (null once the GPU copy is current).
    const Image* pendingPixels() const { return pending_.get(); }

    // Backend data: the renderer keeps its GPU copy here (an SDL_Texture* for the SDL backend).
    void* nativeHandle = nullptr;
    void (*releaseNative)(void*) = nullptr;
    uint64_t nativeGeneration = 0;  // bumped by update(); the backend re-uploads when it changes
    uint64_t generation() const { return generation_; }
    // Called by the backend once it has uploaded the pending pixels.
    void markUploaded();

private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    std::string name_;
    bool renderTarget_ = false;
    std::unique_ptr<Image> pending_;
    uint64_t generation_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
