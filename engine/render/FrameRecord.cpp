#include "render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/Texture.h"

namespace eng {
namespace {

// Triangle edges fall between pixels wherever they like, and a scaled window rounds a clip to
// its own pixels: a changed area reaches one point further than its triangles on every side.
constexpr float kAreaMargin = 1;

bool sameVertices(const Vertex* a, const Vertex* b, int count) {
    return std::memcmp(a, b, sizeof(Vertex) * static_cast<size_t>(count)) == 0;
}

Rect bounds(const Vertex* vertices, int count) {
    if (count <= 0) return {};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    x0 = std::floor(x0) - kAreaMargin;
    y0 = std::floor(y0) - kAreaMargin;
    return {x0, y0, std::ceil(x1) + kAreaMargin - x0, std::ceil(y1) + kAreaMargin - y0};
}

Rect clipped(const Rect& r, const Rect& to) {
    const float x0 = std::max(r.minX(), to.minX()), y0 = std::max(r.minY(), to.minY());
    const float x1 = std::min(r.maxX(), to.maxX()), y1 = std::min(r.maxY(), to.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void FrameRecord::start(Size output) {
    output_ = output;
    clearColor_.reset();
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    targetDepth_ = 0;
    drawsIntoTargets_ = false;
    clipDepths_.assign(1, 0);
}

void FrameRecord::beginFrame(Color4B clear) {
    clearColor_ = clear;
}

void FrameRecord::addDraw(Kind kind, const Texture* texture, BlendMode blend, const Vertex* vertices,
                          int vertexCount) {
    Command c{kind};
    c.blend = blend;
    c.texture = const_cast<Texture*>(texture);
    c.stamp = texture ? texture->contentStamp() : 0;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(indices_.size());
    if (targetDepth_ == 0) c.rect = bounds(vertices, vertexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    commands_.push_back(c);
}

void FrameRecord::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    addDraw(Kind::Triangles, texture, blend, vertices, vertexCount);
    commands_.back().indexCount = indexCount;
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

void FrameRecord::drawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color,
                           BlendMode blend) {
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], color, uvs[i]};
    addDraw(Kind::Quad, texture, blend, v, 4);
}

void FrameRecord::pushClip(const Rect& windowRect) {
    Command c(Kind::PushClip);
    c.rect = windowRect;
    commands_.push_back(c);
    ++clipDepths_.back();
}

void FrameRecord::popClip() {
    // A pop without its push would take away a clip the renderer set itself.
    if (clipDepths_.back() == 0) return;
    --clipDepths_.back();
    commands_.emplace_back(Kind::PopClip);
}

bool FrameRecord::pushTarget(Texture& target) {
    Command c(Kind::PushTarget);
    c.texture = &target;
    commands_.push_back(c);
    ++targetDepth_;
    drawsIntoTargets_ = true;
    clipDepths_.push_back(0);
    return true;
}

void FrameRecord::popTarget() {
    if (targetDepth_ == 0) return;
    --targetDepth_;
    clipDepths_.pop_back();
    commands_.emplace_back(Kind::PopTarget);
}

void FrameRecord::clear(Color4B color) {
    Command c(Kind::Clear);
    c.color = color;
    c.rect = window();
    commands_.push_back(c);
}

bool FrameRecord::sameDraw(const Command& a, const FrameRecord& other, const Command& b) const {
    if (a.texture != b.texture || a.stamp != b.stamp || a.blend != b.blend ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    return sameVertices(&vertices_[static_cast<size_t>(a.firstVertex)],
                        &other.vertices_[static_cast<size_t>(b.firstVertex)], a.vertexCount) &&
           std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                      other.indices_.begin() + b.firstIndex);
}

Rect FrameRecord::changedArea(const FrameRecord& previous) const {
    if (output_ != previous.output_ || clearColor_ != previous.clearColor_ ||
        commands_.size() != previous.commands_.size() || drawsIntoTargets_ || previous.drawsIntoTargets_)
        return window();
    std::optional<Rect> changed;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& now = commands_[i];
        const Command& before = previous.commands_[i];
        if (now.kind != before.kind) return window();
        switch (now.kind) {
            case Kind::Triangles:
            case Kind::Quad:
                if (sameDraw(now, previous, before)) break;
                changed = changed ? changed->united(now.rect) : now.rect;
                changed = changed->united(before.rect);
                break;
            case Kind::PushClip:
                if (now.rect != before.rect) return window();
                break;
            default:
                return window();
        }
    }
    return changed ? clipped(*changed, window()) : Rect{};
}

void FrameRecord::drawInto(Renderer& out, std::optional<Rect> within) const {
    const Color4B clear = clearColor_.value_or(Color4B{0, 0, 0, 255});
    if (within)
        out.beginFrameWithin(clear, *within);
    else
        out.beginFrame(clear);
    // Targets the renderer could not draw into are left out with everything drawn into them.
    int depth = 0, refusedAt = 0;
    for (const Command& c : commands_) {
        if (refusedAt) {
            if (c.kind == Kind::PushTarget) ++depth;
            if (c.kind == Kind::PopTarget && --depth < refusedAt) refusedAt = 0;
            continue;
        }
        switch (c.kind) {
            case Kind::Triangles:
            case Kind::Quad: {
                if (within && depth == 0 && !within->intersects(c.rect)) break;
                const Vertex* v = &vertices_[static_cast<size_t>(c.firstVertex)];
                if (c.kind == Kind::Triangles) {
                    out.drawTriangles(c.texture, v, c.vertexCount,
                                      &indices_[static_cast<size_t>(c.firstIndex)], c.indexCount, c.blend);
                    break;
                }
                const Vec2 corners[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
                const Vec2 uvs[4] = {v[0].uv, v[1].uv, v[2].uv, v[3].uv};
                out.drawQuad(c.texture, corners, uvs, v[0].color, c.blend);
                break;
            }
            case Kind::PushClip:
                out.pushClip(c.rect);
                break;
            case Kind::PopClip:
                out.popClip();
                break;
            case Kind::PushTarget:
                ++depth;
                if (!out.pushTarget(*c.texture)) refusedAt = depth;
                break;
            case Kind::PopTarget:
                --depth;
                out.popTarget();
                break;
            case Kind::Clear:
                out.clear(c.color);
                break;
        }
    }
    out.endFrame();
}

}  // namespace eng
