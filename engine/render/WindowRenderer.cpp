#include "render/WindowRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/Diagnostics.h"
#include "render/Texture.h"

namespace eng {
namespace {

// Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10, width 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

double polygonArea(const Vec2* p, int n) {
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

// Keeps the part of a convex polygon on the inner side of one edge of a rectangle: `inside`
// says how far in a point lies (negative: outside).
template <class Inside>
int keepInside(const Vec2* in, int n, Vec2* out, Inside inside) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % n];
        const float da = inside(a), db = inside(b);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return m;
}

}  // namespace

double WindowRenderer::coveredArea(const Vec2* corners, int count) const {
    // What lies outside the output is not drawn either.
    const auto& clips = targets_.back().clips;
    const Rect c = clips.empty() ? Rect{{0, 0}, outputSize()} : clips.back();
    bool inside = true;
    for (int i = 0; i < count && inside; ++i) inside = c.contains(corners[i]);
    if (inside) return polygonArea(corners, count);
    // Each of the four edges adds at most one corner: four corners become at most eight.
    Vec2 a[8], b[8];
    int n = keepInside(corners, count, a, [&](Vec2 p) { return p.x - c.minX(); });
    n = keepInside(a, n, b, [&](Vec2 p) { return c.maxX() - p.x; });
    n = keepInside(b, n, a, [&](Vec2 p) { return p.y - c.minY(); });
    n = keepInside(a, n, b, [&](Vec2 p) { return c.maxY() - p.y; });
    return n < 3 ? 0 : polygonArea(b, n);
}

std::string WindowRenderer::textureLabel(const Texture& t) {
    return (t.name().empty() ? std::string("a texture made in code") : "'" + t.name() + "'") + " (" +
           std::to_string(t.width()) + "x" + std::to_string(t.height()) + ")";
}

bool WindowRenderer::keepLastFrame() {
    if (captureNext_ || !keepsShownFrame()) return false;
    drawCallsLastFrame_ = 0;
    filledLastFrame_ = 0;
    if (presentOnEnd_) pacer_.frameKept();
    return true;
}

void WindowRenderer::pushClip(const Rect& windowRect) {
    flush();
    auto& clips = targets_.back().clips;
    Rect r{windowRect.origin,
           {std::max(0.0f, windowRect.size.width), std::max(0.0f, windowRect.size.height)}};
    clips.push_back(clips.empty() ? r : intersect(clips.back(), r));
    applyClip();
}

void WindowRenderer::popClip() {
    auto& clips = targets_.back().clips;
    if (clips.empty()) return;
    flush();
    clips.pop_back();
    applyClip();
}

bool WindowRenderer::pushTarget(Texture& target) {
    if (!target.isRenderTarget()) {
        reportProblem(ProblemKind::Other,
                      "cannot draw into " + textureLabel(target) + ": not a render target");
        return false;
    }
    for (auto& t : targets_) {
        if (t.texture == &target) {
            reportProblem(ProblemKind::Other,
                          "render texture " + textureLabel(target) + " is already being drawn into");
            return false;
        }
    }
    flush();
    if (!prepareTarget(target)) return false;
    target.markDrawnInto();
    targets_.push_back({&target, {}});
    selectTarget();
    return true;
}

void WindowRenderer::popTarget() {
    if (targets_.size() <= 1) return;
    flush();
    targets_.pop_back();
    selectTarget();
}

void WindowRenderer::unpremultiply(Image& image) {
    uint8_t* p = image.data();
    // Rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    for (size_t i = 0; i < image.byteSize(); i += 4, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c)
            p[c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
}

void WindowRenderer::makeOpaque(Image& image) {
    for (size_t i = 3; i < image.byteSize(); i += 4) image.data()[i] = 255;
}

}  // namespace eng
