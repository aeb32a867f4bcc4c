/*
 * Keeps a texture, the rectangle of it to show and the node's content size in step, then hands the
 * quad to drawPicturePart(). Both setTexture() forms end in setTextureRect(), which resets the
 * rectangle to the whole picture, so a partial rectangle has to be set after the texture.
 */
#include "nodes/Sprite.h"

#include "nodes/PicturePart.h"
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
    // Set last, because the call above overwrites the name with the texture's own, or with nothing
    // when there is no texture.
    pictureName_ = std::string(fileName);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    const float w = textureRect_.size.width, h = textureRect_.size.height;
    // A content size set by hand keeps the picture at its own size, centred.
    const Size content = getContentSize();
    // A 40-wide picture in a 100-wide content starts at x = 30; in a 20-wide one it starts at -10
    // and sticks out evenly.
    const Rect at{(content.width - w) / 2, (content.height - h) / 2, w, h};
    drawPicturePart(renderer, state, *texture_, {textureRect_, at, flipX_, flipY_}, blend_);
}

}  // namespace eng
