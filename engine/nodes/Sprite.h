// A node that shows a texture (or a part of it) as a quad: tinted by its cascaded colour, faded
// by its cascaded opacity, optionally flipped. Its content size is the shown part's size and its
// anchor defaults to the centre. A content size set by hand stretches nothing: the picture keeps
// its own size, centred in the content rectangle (hit tests and children use the rectangle).
#pragma once

#include <string>
#include <string_view>

#include "core/Node.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace eng {

class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();
    // A missing or broken picture gives an empty sprite (size 0) and one report.
    static std::shared_ptr<Sprite> create(std::string_view fileName);
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture);
    Sprite();
    const char* typeName() const override { return "Sprite"; }

    // Shows the whole texture; the content size becomes the texture's size.
    void setTexture(TexturePtr texture);
    // Through the texture cache; a missing picture leaves the sprite empty (the name is kept,
    // so dumps still say what it should show).
    void setTexture(std::string_view fileName);
    const TexturePtr& getTexture() const { return texture_; }
    // The file name the sprite shows ("" for textures made in code).
    const std::string& getPictureName() const { return pictureName_; }
    // Part of the picture as laid out (in its pixels, unless the pack stored it trimmed or
    // denser), origin top-left; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return textureRect_; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TexturePtr texture_;
    std::string pictureName_;
    Rect textureRect_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
