#include "nodes/ProgressBar.h"

#include <algorithm>
#include <cmath>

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
    Size s = getContentSize();
    float f = percent_ / 100.0f;
    // The revealed part in node space and in texture space (v runs down from the top row).
    float w = s.width, h = s.height, u = 1, vTop = 0;
    if (direction_ == Direction::LeftToRight) {
        w *= f;
        u = f;
    } else {
        h *= f;
        vTop = 1 - f;
    }
    const Vec2 corners[4] = {state.transform.apply({0, 0}), state.transform.apply({w, 0}),
                             state.transform.apply({w, h}), state.transform.apply({0, h})};
    const Vec2 uvs[4] = {{0, 1}, {u, 1}, {u, vTop}, {0, vTop}};
    Color4B color{state.color.r, state.color.g, state.color.b,
                  static_cast<uint8_t>(std::lround(std::clamp(state.opacity, 0.0f, 1.0f) * 255))};
    renderer.drawQuad(texture_.get(), corners, uvs, color, BlendMode::Alpha);
}

}  // namespace eng
