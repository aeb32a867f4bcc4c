#include "nodes/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "nodes/PicturePart.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {

ProgressBar::ProgressBar() = default;

std::shared_ptr<ProgressBar> ProgressBar::create(std::string_view pictureFile, Direction direction) {
    auto bar = createWithTexture(TextureCache::instance().get(pictureFile), direction);
    bar->pictureName_ = std::string(pictureFile);
    return bar;
}

std::shared_ptr<ProgressBar> ProgressBar::createWithTexture(TexturePtr texture, Direction direction) {
    auto bar = std::make_shared<ProgressBar>();
    bar->direction_ = direction;
    bar->setTexture(std::move(texture));
    return bar;
}

void ProgressBar::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? texture_->getContentSize() : Size{});
}

void ProgressBar::setPercentage(float percent) {
    // A NaN (0 / 0 from a caller's ratio) shows an empty bar rather than poisoning the quad.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ || percent_ <= 0) return;
    const Size s = getContentSize(), whole = texture_->getContentSize();
    const float f = percent_ / 100.0f;
    // The revealed part, stretched over the bar: the picture's left, or its bottom (its rows run
    // down from the top).
    const bool across = direction_ == Direction::LeftToRight;
    const Rect picture = across ? Rect{0, 0, whole.width * f, whole.height}
                                : Rect{0, whole.height * (1 - f), whole.width, whole.height * f};
    const Rect at = across ? Rect{0, 0, s.width * f, s.height} : Rect{0, 0, s.width, s.height * f};
    drawPicturePart(renderer, state, *texture_, {picture, at}, BlendMode::Alpha);
}

}  // namespace eng
