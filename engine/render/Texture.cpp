#include "render/Texture.h"

#include <algorithm>
#include <atomic>

#include "core/Diagnostics.h"
#include "render/Image.h"

namespace eng {

std::shared_ptr<Texture> Texture::fromImage(const Image& image, std::string name) {
    return fromImage(Image(image), std::move(name));
}

std::shared_ptr<Texture> Texture::fromImage(Image&& image, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->setPixels(std::make_shared<const Image>(std::move(image)));
    return t;
}

std::shared_ptr<Texture> Texture::fromShared(std::shared_ptr<const Image> image, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->setPixels(image ? std::move(image) : std::make_shared<const Image>());
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(std::string name, int width, int height, Decoder decode) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->setSize(width, height);
    t->decode_ = std::move(decode);
    // The decoder can produce the pixels again, so markUploaded() may drop them until someone
    // calls pixels().
    t->keepPixels_ = false;
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(std::string name, int width, int height, Decoder decode,
                                           Size content, Rect drawn) {
    auto t = fromFile(std::move(name), width, height, std::move(decode));
    // Both are set after the call above, because setSize() in there resets them to the whole
    // stored size.
    t->content_ = content;
    t->drawn_ = drawn;
    return t;
}

std::shared_ptr<Texture> Texture::region(std::shared_ptr<Texture> atlas, int x, int y, int width, int height,
                                         std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->setSize(width, height);
    t->regionX_ = static_cast<float>(x);
    t->regionY_ = static_cast<float>(y);
    t->atlas_ = std::move(atlas);
    return t;
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->renderTarget_ = true;
    t->setSize(width, height);
    return t;
}

Texture::~Texture() {
    // The release function may call back into this texture, as GpuCopies does with forgetNative();
    // the members are still alive at this point.
    if (releaseNative && nativeHandle) releaseNative(nativeHandle);
}

void Texture::update(const Image& image) {
    update(Image(image));
}

void Texture::update(Image&& image) {
    decode_ = nullptr;
    keepPixels_ = true;
    undecodable_ = false;
    setPixels(std::make_shared<const Image>(std::move(image)));
    ++generation_;
    contentStamp_ = nextContentStamp();
}

void Texture::pixelsChanged(PixelRect changed) {
    changed = changed.clippedTo(width_, height_);
    if (changed.empty() || !pixels_) return;
    opaque_ = false;
    blank_ = false;
    // Changes since the copy was last current add up; a copy that is not current yet for some
    // other reason is uploaded whole anyway.
    pendingRegion_ = nativeGeneration == generation_ ? changed : pendingRegion_.united(changed);
    ++generation_;
    contentStamp_ = nextContentStamp();
}

const Image* Texture::pixels() const {
    // From now on markUploaded() leaves the pixels in memory; if they were already dropped, the
    // call below decodes them again.
    keepPixels_ = true;
    return uploadPixels();
}

const Image* Texture::uploadPixels() const {
    if (!pixels_ && atlas_) {
        // A region's own pixels are only ever asked for by callers: cut them out of the atlas.
        const Image* all = atlas_->pixels();
        if (!all) return nullptr;
        // For a region at (10, 20), its pixel (0, 0) is the atlas's (10, 20). Parts reaching past
        // the atlas come out transparent, as Image::pixel() gives that outside its bounds.
        Image part(width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                part.setPixel(x, y,
                              all->pixel(static_cast<int>(regionX_) + x, static_cast<int>(regionY_) + y));
        holdPixels(std::make_shared<const Image>(std::move(part)));
        return pixels_.get();
    }
    // A failed decode is remembered, so a broken file is not decoded at every draw; update()
    // clears the mark. A fresh render target has neither pixels nor decoder and gives null here.
    if (pixels_ || !decode_ || undecodable_) return pixels_.get();
    auto image = decode_();
    if (image && (image->width() != width_ || image->height() != height_)) {
        // Sprites were laid out with the size read at load: shown as nothing, not stretched.
        reportProblem(ProblemKind::BrokenFile, "picture " + name_ + " changed size since it was loaded");
        image.reset();
    }
    if (!image) {
        undecodable_ = true;
        return nullptr;
    }
    holdPixels(std::make_shared<const Image>(std::move(*image)));
    return pixels_.get();
}

void Texture::setPixels(std::shared_ptr<const Image> pixels) {
    setSize(pixels->width(), pixels->height());
    holdPixels(std::move(pixels));
    pendingRegion_ = {0, 0, width_, height_};
}

void Texture::setSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The layout falls back to the stored size here, so new pixels from update() also discard an
    // earlier trimmed placement.
    content_ = {static_cast<float>(width_), static_cast<float>(height_)};
    drawn_ = {{0, 0}, content_};
}

void Texture::holdPixels(std::shared_ptr<const Image> pixels) const {
    pixels_ = std::move(pixels);
    const auto alpha = pixels_->alphaRange();
    // An empty image reports alpha {0, 0} and would count as blank without the empty() test. Both
    // flags outlive the pixels when markUploaded() drops them.
    opaque_ = !pixels_->empty() && alpha.lowest == 255;
    blank_ = !pixels_->empty() && alpha.highest == 0;
}

uint64_t Texture::nextContentStamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void Texture::markUploaded() {
    nativeGeneration = generation_;
    pendingRegion_ = {};
    if (decode_ && !keepPixels_) pixels_.reset();
}

void Texture::forgetNative() {
    nativeHandle = nullptr;
    releaseNative = nullptr;
    nativeGeneration = 0;
    pendingRegion_ = {0, 0, width_, height_};
}

void Texture::keepTargetContent(Image content) {
    targetContent_ = std::make_shared<const Image>(std::move(content));
}

}  // namespace eng
