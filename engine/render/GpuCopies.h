// The GPU copies a drawing backend keeps of textures, and their life, the same for every
// backend: a texture's copy is made on its first use, refreshed when its pixels change (made
// anew when their size changes), freed when the texture dies or when the backend forgets them
// all (it goes away, or lost its context), and a copy that another backend or another renderer
// made is freed there and made again here. The texture keeps its copy in its native handle.
//
// A backend's copy type derives from GpuCopy; the backend gives what only it knows:
//   Copy* makeCopy(Texture&)                    a new copy (null when it cannot, said there)
//   void refreshCopy(Copy&, const Image&, PixelRect)
//                                               new pixels of the copy's size, changed only
//                                               inside the rectangle
//   void freeCopy(Copy&)                        its GPU objects
//   void beforeCopyChanges(const Texture&)      e.g. draw a batch that uses it first
#pragma once

#include <cstdint>
#include <unordered_set>

#include "render/Image.h"
#include "render/PixelRect.h"
#include "render/Texture.h"

namespace eng {

struct GpuCopy {
    void* owner = nullptr;  // the GpuCopies that keeps it
    Texture* texture = nullptr;
    int width = 0, height = 0;
};

template <typename Backend, typename Copy>
class GpuCopies {
public:
    explicit GpuCopies(Backend& backend) : backend_(backend) {}
    // The backend forgets its copies before its GPU context goes; any left are only unlisted.
    ~GpuCopies() {
        for (Copy* copy : copies_) unlist(copy);
    }
    GpuCopies(const GpuCopies&) = delete;
    GpuCopies& operator=(const GpuCopies&) = delete;

    // The texture's current copy, made or refreshed as need be; null when it cannot be made.
    Copy* ensure(Texture& t) {
        if (t.nativeHandle && t.releaseNative != &GpuCopies::releaseNative) {
            // A copy made by some other backend: free it and make ours.
            t.releaseNative(t.nativeHandle);
            t.forgetNative();
        }
        auto* copy = static_cast<Copy*>(t.nativeHandle);
        if (copy && copy->owner != this) {
            static_cast<GpuCopies*>(copy->owner)->release(copy);
            copy = nullptr;
        }
        if (copy) {
            const Image* pixels = t.pendingPixels();
            if (!pixels) return copy;
            backend_.beforeCopyChanges(t);
            if (pixels->width() == copy->width && pixels->height() == copy->height) {
                const PixelRect region = t.pendingRegion().empty()
                                             ? PixelRect{0, 0, copy->width, copy->height}
                                             : t.pendingRegion().clippedTo(copy->width, copy->height);
                backend_.refreshCopy(*copy, *pixels, region);
                uploaded_ +=
                    4ULL * static_cast<uint64_t>(region.width) * static_cast<uint64_t>(region.height);
                t.markUploaded();
                return copy;
            }
            release(copy);
        }
        copy = backend_.makeCopy(t);
        if (!copy) return nullptr;
        if (!t.isRenderTarget())
            uploaded_ += 4ULL * static_cast<uint64_t>(copy->width) * static_cast<uint64_t>(copy->height);
        copy->owner = this;
        copy->texture = &t;
        copies_.insert(copy);
        t.nativeHandle = copy;
        t.releaseNative = &GpuCopies::releaseNative;
        t.markUploaded();
        return copy;
    }

    // Bytes of pixels sent to the GPU so far: whole pictures for new copies, the changed
    // rectangles for refreshed ones.
    uint64_t uploadedBytes() const { return uploaded_; }

    // Frees every copy; each texture makes its copy again when next drawn.
    void forgetAll() {
        for (Copy* copy : copies_) {
            backend_.freeCopy(*copy);
            unlist(copy);
        }
        copies_.clear();
    }

private:
    static void releaseNative(void* native) {
        auto* copy = static_cast<Copy*>(native);
        static_cast<GpuCopies*>(copy->owner)->release(copy);
    }
    void release(Copy* copy) {
        backend_.beforeCopyChanges(*copy->texture);
        backend_.freeCopy(*copy);
        copies_.erase(copy);
        unlist(copy);
    }
    static void unlist(Copy* copy) {
        copy->texture->forgetNative();
        delete copy;
    }

    Backend& backend_;
    std::unordered_set<Copy*> copies_;
    uint64_t uploaded_ = 0;
};

}  // namespace eng
