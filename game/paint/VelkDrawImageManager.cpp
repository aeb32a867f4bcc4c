#include "paint/VelkDrawImageManager.h"

namespace velk {
namespace {

// The cached picture of `file`, loaded on first use. A file that cannot be read is cached as
// null, so it is reported once, not on every lookup.
eng::ImagePtr cached(std::vector<DrawImageIcon>& cache, const std::string& file) {
    for (const auto& entry : cache)
        if (entry.name == file) return entry.image;
    auto loaded = eng::Image::loadAsset(file);
    auto image = loaded ? std::make_shared<eng::Image>(std::move(*loaded)) : nullptr;
    cache.push_back({file, image});
    return image;
}

}  // namespace

eng::ImagePtr VelkDrawImageManager::getInitImageIcon(const std::string& file) {
    return cached(canvases_, file);
}

eng::ImagePtr VelkDrawImageManager::getDrawImageIcon(const std::string& file) {
    return cached(sources_, file);
}

void VelkDrawImageManager::clearDrawImage(const std::string& file) {
    for (auto& entry : canvases_) {
        if (entry.name != file) continue;
        auto loaded = eng::Image::loadAsset(file);
        if (!loaded) continue;
        // In place: a stroke bound to this canvas goes on painting the wiped picture.
        if (entry.image)
            *entry.image = std::move(*loaded);
        else
            entry.image = std::make_shared<eng::Image>(std::move(*loaded));
    }
}

bool VelkDrawImageManager::canPaint() const {
    return initImage_ && drawImage_ && !initImage_->empty() && drawImage_->width() >= initImage_->width() &&
           drawImage_->height() >= initImage_->height();
}

bool VelkDrawImageManager::pixelBytes(int x, int y, uint8_t*& canvas, const uint8_t*& source) const {
    if (!initImage_ || !drawImage_) return false;
    long long offset = ((static_cast<long long>(initImage_->height()) - y) * initImage_->width() + x) * 4;
    if (offset < 0 || offset + 4 > static_cast<long long>(initImage_->byteSize()) ||
        offset + 4 > static_cast<long long>(drawImage_->byteSize()))
        return false;
    canvas = initImage_->data() + offset;
    source = drawImage_->data() + offset;
    return true;
}

}  // namespace velk
