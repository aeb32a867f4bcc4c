// Text drawn with a TrueType font (SDL_ttf). The text is UTF-8 and breaks into lines at '\n'.
// The label measures itself whenever the text, font, size or outline changes, so its content
// size is the rendered text's size at once; the picture itself is rendered on the next draw and
// only when something changed since the last one. The font file is found through the search
// paths (an empty name means the pack's default font); fonts stay open, one per (file, size,
// outline). A missing or broken font is reported once and the label shows nothing, at size 0.
#pragma once

#include <string>
#include <string_view>

#include "core/Node.h"
#include "render/Texture.h"

namespace eng {

class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "fonts/default.otf";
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
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    // Optional outline in pixels (0: none), for text over busy pictures.
    void setOutline(int pixels, Color4B color);
    int getOutline() const { return outline_; }
    // How lines of different widths line up (one line fills the label whatever this says).
    void setAlignment(Alignment a);
    Alignment getAlignment() const { return alignment_; }

    // The rendered text, rendered now when something changed; null when there is nothing to show.
    const TexturePtr& getTexture();

    void draw(Renderer& renderer, const DrawState& state) override;

    static constexpr float kLargestFontSize = 512;

private:
    void measure();
    void render();

    std::string text_, font_;
    float fontSize_ = 32;
    Color4B textColor_{255, 255, 255, 255};
    int outline_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    Alignment alignment_ = Alignment::Left;
    TexturePtr texture_;
    bool dirty_ = true;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace eng
