#include "nodes/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/Image.h"
#include "render/Renderer.h"

namespace eng {
namespace {

bool ttfReady() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        reportProblem(ProblemKind::Other, std::string("text rendering unavailable: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

// A font read through the asset root (which may be an archive). The font reads its file as it
// draws, so the bytes of every font file opened stay for the whole run, once a file.
TTF_Font* openFontFile(const std::filesystem::path& path, int size) {
    static auto* files = new std::map<std::filesystem::path, std::string>();
    auto it = files->find(path);
    if (it == files->end()) {
        auto bytes = FileUtils::instance().readPath(path);
        if (!bytes) return nullptr;
        it = files->emplace(path, std::move(*bytes)).first;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

// Open fonts by (requested name, pixel size, outline). Failures are kept too, as null, so a
// missing font is looked for (and reported) once. The fonts stay open for the whole run (never
// destroyed, like the director: labels may still be released while the process exits).
TTF_Font* openFont(const std::string& requested, int size, int outline) {
    static auto* fonts = new std::map<std::tuple<std::string, int, int>, TTF_Font*>();
    auto key = std::make_tuple(requested, size, outline);
    if (auto it = fonts->find(key); it != fonts->end()) return it->second;

    TTF_Font* font = nullptr;
    std::string name = requested.empty() ? Label::kDefaultFont : requested;
    auto path = FileUtils::instance().fullPathFor(name);
    if (ttfReady()) {
        if (path.empty()) {
            reportProblem(ProblemKind::MissingFile, "font " + name);
        } else if (!(font = openFontFile(path, size))) {
            reportProblem(ProblemKind::BrokenFile, "font " + name + ": " + TTF_GetError());
        } else if (outline > 0) {
            TTF_SetFontOutline(font, outline);
        }
    }
    fonts->emplace(std::move(key), font);
    return font;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}

// A line's height, outline included (the font's own height leaves the outline out).
int lineHeight(TTF_Font* font) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, " ", &w, &h) == 0 ? h : TTF_FontHeight(font);
}

// Lines of outlined text sit further apart, so the outlines of two lines do not overlap.
int lineSkip(TTF_Font* font) {
    return TTF_FontLineSkip(font) + lineHeight(font) - TTF_FontHeight(font);
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Puts `line` rendered in `color` over `image` with its top-left corner at (x, y).
void blendLine(Image& image, TTF_Font* font, const std::string& line, Color4B color, int x, int y) {
    if (line.empty()) return;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!glyphs) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col, src += 4) {
            float a = src[3] / 255.0f * color.a / 255.0f;
            if (a <= 0) continue;
            Color4B under = image.pixel(x + col, y + row);
            // "Over" on straight (not premultiplied) alpha.
            float ua = under.a / 255.0f, out = a + ua * (1 - a);
            auto mix = [&](uint8_t s, uint8_t u) {
                return static_cast<uint8_t>(std::lround((s * a + u * ua * (1 - a)) / out));
            };
            image.setPixel(x + col, y + row,
                           {mix(src[0], under.r), mix(src[1], under.g), mix(src[2], under.b),
                            static_cast<uint8_t>(std::lround(out * 255))});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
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

void Label::setTextColor(Color4B c) {
    if (c == textColor_) return;
    textColor_ = c;
    dirty_ = true;
}

void Label::setOutline(int pixels, Color4B color) {
    pixels = std::max(0, pixels);
    if (pixels == outline_ && color == outlineColor_) return;
    outline_ = pixels;
    outlineColor_ = color;
    measure();
}

void Label::setAlignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    dirty_ = true;
}

void Label::measure() {
    dirty_ = true;
    int size = static_cast<int>(std::lround(fontSize_));
    // The outlined face is the larger one, so it sets the size.
    TTF_Font* font = text_.empty() ? nullptr : openFont(font_, size, outline_);
    if (!font) {
        setContentSize({0, 0});
        return;
    }
    auto lines = splitLines(text_);
    int width = 0;
    for (auto& line : lines) width = std::max(width, lineWidth(font, line));
    int height = lineSkip(font) * static_cast<int>(lines.size() - 1) + lineHeight(font);
    setContentSize({static_cast<float>(width), static_cast<float>(width > 0 ? height : 0)});
}

void Label::render() {
    dirty_ = false;
    texture_.reset();
    Size box = getContentSize();
    if (box.width <= 0 || box.height <= 0) return;
    int size = static_cast<int>(std::lround(fontSize_));
    TTF_Font* outer = openFont(font_, size, outline_);
    TTF_Font* inner = outline_ > 0 ? openFont(font_, size, 0) : nullptr;
    if (!outer) return;

    Image image(static_cast<int>(box.width), static_cast<int>(box.height));
    int skip = lineSkip(outer), top = 0;
    for (auto& line : splitLines(text_)) {
        int w = lineWidth(outer, line);
        int x = alignment_ == Alignment::Left     ? 0
                : alignment_ == Alignment::Center ? (image.width() - w) / 2
                                                  : image.width() - w;
        if (inner) {
            blendLine(image, outer, line, outlineColor_, x, top);
            // The plain glyphs sit centred on their outline.
            int dx = (w - lineWidth(inner, line)) / 2, dy = (lineHeight(outer) - lineHeight(inner)) / 2;
            blendLine(image, inner, line, textColor_, x + dx, top + dy);
        } else {
            blendLine(image, outer, line, textColor_, x, top);
        }
        top += skip;
    }
    texture_ = Texture::fromImage(std::move(image), "label:" + text_);
}

const TexturePtr& Label::getTexture() {
    if (dirty_) render();
    return texture_;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const TexturePtr& texture = getTexture();
    if (!texture) return;
    Size s = getContentSize();
    const Vec2 corners[4] = {state.transform.apply({0, 0}), state.transform.apply({s.width, 0}),
                             state.transform.apply({s.width, s.height}),
                             state.transform.apply({0, s.height})};
    static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color4B color{state.color.r, state.color.g, state.color.b,
                  static_cast<uint8_t>(std::lround(std::clamp(state.opacity, 0.0f, 1.0f) * 255))};
    renderer.drawQuad(texture.get(), corners, kUvs, color, BlendMode::Alpha);
}

}  // namespace eng
