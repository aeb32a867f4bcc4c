#include "render/Texture.h"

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

std::shared_ptr<Texture> Texture::renderTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->renderTarget_ = true;
    t->width_ = std::max(width, 0);
    t->height_ = std::max(height, 0);
    return t;
}

Texture::~Texture() {
    if (releaseNative && nativeHandle) releaseNative(nativeHandle);
}

void Texture::update(const Image& image) {
    update(Image(image));
}

void Texture::update(Image&& image) {
    setPixels(std::make_shared<const Image>(std::move(image)));
    ++generation_;
}

void Texture::setPixels(std::shared_ptr<const Image> pixels) {
    pixels_ = std::move(pixels);
    width_ = pixels_->width();
    height_ = pixels_->height();
    opaque_ = pixels_->isOpaque();
}

void Texture::forgetNative() {
    nativeHandle = nullptr;
    releaseNative = nullptr;
    nativeGeneration = 0;
}

}  // namespace eng
