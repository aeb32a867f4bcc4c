#include "nodes/Sprite.h"

#include <algorithm>
#include <cmath>

#include "render/TextureCache.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(std::string_view fileName) {
    auto s = create();
    s->setTexture(fileName);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
    auto s = create();
    s->setTexture(std::move(texture));
    return s;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(TexturePtr texture) {
    pictureName_ = texture ? texture->name() : std::string();
    texture_ = std::move(texture);
    setTextureRect(texture_ ? Rect{{0, 0}, texture_->getContentSize()} : Rect{});
}

void Sprite::setTexture(std::string_view fileName) {
    setTexture(TextureCache::instance().get(fileName));
    pictureName_ = std::string(fileName);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
    const float w = textureRect_.size.width, h = textureRect_.size.height;
    if (w <= 0 || h <= 0) return;
    const auto alpha = static_cast<uint8_t>(std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (alpha == 0 && blend_ != BlendMode::None) return;

    // A blank picture blended over what is below changes nothing (only replacing draws it).
    if (texture_->isBlank() && (blend_ == BlendMode::Alpha || blend_ == BlendMode::Additive)) return;

    const Size content = getContentSize();
    const float x0 = (content.width - w) / 2, y0 = (content.height - h) / 2;
    const Vec2 corners[4] = {state.transform.apply({x0, y0}), state.transform.apply({x0 + w, y0}),
                             state.transform.apply({x0 + w, y0 + h}), state.transform.apply({x0, y0 + h})};
    // Wholly outside what is drawn into (a tool page scrolled away): nothing of it shows.
    const Size output = renderer.outputSize();
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    if (maxX <= 0 || maxY <= 0 || minX >= output.width || minY >= output.height) return;

    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    float u0 = textureRect_.minX() / tw, u1 = textureRect_.maxX() / tw;
    // Texture rows run top first, so the quad's bottom edge samples the rectangle's last row.
    float vTop = textureRect_.minY() / th, vBottom = textureRect_.maxY() / th;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(vTop, vBottom);
    const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};

    // An opaque picture at full opacity covers what is below it entirely: blending would only cost fill.
    const bool cover = blend_ == BlendMode::Alpha && alpha == 255 && texture_->isOpaque();
    renderer.drawQuad(texture_.get(), corners, uvs, {state.color.r, state.color.g, state.color.b, alpha},
                      cover ? BlendMode::None : blend_);
}

}  // namespace eng
