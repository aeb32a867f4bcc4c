// Text drawn from a bitmap font (see BitmapFont). The text is UTF-8 and breaks into lines at '\n'.
// The label measures itself whenever the text, font or size changes, so its content size is the
// text's size at once, measured with the font's most precise strike. It draws each glyph from the
// strike nearest above the size the label is shown at on screen, tinted by the text colour and
// the node's own. The font is found through the search paths (an empty name means the pack's
// default font). A missing or broken font is reported once and the label shows nothing, at size 0;
// a character the font lacks is reported once and takes no room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "nodes/BitmapFont.h"
#include "render/Texture.h"

namespace eng {

class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "fonts/default.json";
    enum class Alignment { Left, Center, Right };

    static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile = {},
                                         float fontSize = 32);
    Label();
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontFile);
    const std::string& getFont() const { return font_; }
    // Pixels; kept in 1..kLargestFontSize.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // Colour of the glyphs (the node colour still tints on top).
    void setTextColor(Color4B c) { textColor_ = c; }
    Color4B getTextColor() const { return textColor_; }
    // How lines of different widths line up (one line fills the label whatever this says).
    void setAlignment(Alignment a) { alignment_ = a; }
    Alignment getAlignment() const { return alignment_; }

    void draw(Renderer& renderer, const DrawState& state) override;

    static constexpr float kLargestFontSize = 512;

private:
    void measure();
    // The glyph picture of `strike`, kept while it is the one drawn from.
    const TexturePtr& strikeTexture(const BitmapFont::Strike& strike);

    std::string text_, font_;
    float fontSize_ = 32;
    Color4B textColor_{255, 255, 255, 255};
    Alignment alignment_ = Alignment::Left;
    std::shared_ptr<const BitmapFont> bitmapFont_;
    std::vector<std::u32string> lines_;
    std::vector<float> lineWidths_;
    float lineHeight_ = 0;
    // Fonts live for the whole run, so the strike drawn last can be told by its address.
    const BitmapFont::Strike* textureStrike_ = nullptr;
    TexturePtr texture_;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace eng
