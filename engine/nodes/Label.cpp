#include "nodes/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "core/Diagnostics.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {
namespace {

std::vector<std::u32string> splitLines(const std::u32string& text) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find(U'\n', start)) != std::u32string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Said once for each font and character, however many labels ask for it.
void reportMissingGlyph(const std::string& font, char32_t c) {
    static auto* reported = new std::set<std::pair<std::string, char32_t>>();
    if (!reported->emplace(font, c).second) return;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    reportProblem(ProblemKind::Other, "the font " + font + " has no glyph for " + code);
}

uint8_t tint(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto label = std::make_shared<Label>();
    label->text_ = text;
    label->font_ = fontFile;
    label->fontSize_ = std::clamp(fontSize, 1.0f, kLargestFontSize);
    label->measure();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::setFont(const std::string& fontFile) {
    if (fontFile == font_) return;
    font_ = fontFile;
    measure();
}

void Label::setFontSize(float size) {
    size = std::clamp(size, 1.0f, kLargestFontSize);
    if (size == fontSize_) return;
    fontSize_ = size;
    measure();
}

void Label::measure() {
    lines_.clear();
    lineWidths_.clear();
    const std::string name = font_.empty() ? kDefaultFont : font_;
    bitmapFont_ = text_.empty() ? nullptr : BitmapFont::find(name);
    if (!bitmapFont_) {
        setContentSize({0, 0});
        return;
    }
    const BitmapFont::Strike& metrics = bitmapFont_->measuring();
    const float scale = fontSize_ / metrics.size;
    lineHeight_ = (metrics.ascent + metrics.descent) * scale;
    lines_ = splitLines(decodeUtf8(text_));
    float width = 0;
    for (const auto& line : lines_) {
        float w = 0;
        for (char32_t c : line) {
            if (const auto* g = metrics.glyph(c))
                w += g->advance * scale;
            else
                reportMissingGlyph(name, c);
        }
        lineWidths_.push_back(w);
        width = std::max(width, w);
    }
    const float height = lineHeight_ * static_cast<float>(lines_.size());
    setContentSize({width, width > 0 ? height : 0});
}

const TexturePtr& Label::strikeTexture(const BitmapFont::Strike& strike) {
    if (textureStrike_ != &strike) {
        textureStrike_ = &strike;
        texture_ = TextureCache::instance().get(strike.picture);
    }
    return texture_;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const Size box = getContentSize();
    if (!bitmapFont_ || box.width <= 0) return;
    // The size the text has on screen: the font size times how much the node's transform scales.
    const Affine& t = state.transform;
    const float onScreen = fontSize_ * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    const BitmapFont::Strike& strike = bitmapFont_->strikeFor(onScreen);
    const TexturePtr& texture = strikeTexture(strike);
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;

    const BitmapFont::Strike& metrics = bitmapFont_->measuring();
    const float penScale = fontSize_ / metrics.size, glyphScale = fontSize_ / strike.size;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const Color4B color{
        tint(textColor_.r, state.color.r), tint(textColor_.g, state.color.g),
        tint(textColor_.b, state.color.b),
        static_cast<uint8_t>(std::lround(std::clamp(state.opacity, 0.0f, 1.0f) * textColor_.a))};
    for (size_t i = 0; i < lines_.size(); ++i) {
        const float slack = box.width - lineWidths_[i];
        float pen = alignment_ == Alignment::Left ? 0 : alignment_ == Alignment::Center ? slack / 2 : slack;
        const float lineTop = box.height - lineHeight_ * static_cast<float>(i);
        for (char32_t c : lines_[i]) {
            const auto* advance = metrics.glyph(c);
            if (!advance) continue;
            const auto* g = strike.glyph(c);
            if (g && g->width > 0 && g->height > 0) {
                const float x0 = pen + g->left * glyphScale, x1 = x0 + g->width * glyphScale;
                const float y1 = lineTop - g->top * glyphScale, y0 = y1 - g->height * glyphScale;
                const Vec2 corners[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x1, y1}),
                                         t.apply({x0, y1})};
                const float u0 = g->x / tw, u1 = (g->x + g->width) / tw;
                const float v0 = g->y / th, v1 = (g->y + g->height) / th;
                const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
                renderer.drawQuad(texture.get(), corners, uvs, color, BlendMode::Alpha);
            }
            pen += advance->advance * penScale;
        }
    }
}

}  // namespace eng
