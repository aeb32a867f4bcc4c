// Text drawn with a TrueType font (SDL_ttf). The label re-renders its texture when the text,
// font, size or colour changes; its content size is the rendered text's size. The font file is
// found through the search paths; an empty font name means the pack's default font.
#pragma once

#include <string>

#include "core/Node.h"
#include "render/Texture.h"

namespace eng {

class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "fonts/default.otf";
    static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile = {},
                                         float fontSize = 32);
    Label();
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontFile);
    const std::string& getFont() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // Colour of the glyphs (the node colour still tints on top).
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    // Optional outline in pixels (0: none), for text over busy pictures.
    void setOutline(int pixels, Color4B color);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void refresh();
    std::string text_, font_;
    float fontSize_ = 32;
    Color4B textColor_{255, 255, 255, 255};
    int outline_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    TexturePtr texture_;
    bool dirty_ = true;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace eng
