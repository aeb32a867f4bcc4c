/*
 * Ages a list of points in update and turns it into a ribbon of triangles in draw. The two meet in
 * points_, kept oldest first; only update ages the points, so drawing twice without a step between
 * gives the same trail. Entering the stage sets up the timer that drives update. The vertex and
 * index buffers are members so that their memory is reused from frame to frame.
 */
#include "nodes/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "render/TextureCache.h"

namespace eng {

MotionStreak::MotionStreak() = default;

std::shared_ptr<MotionStreak> MotionStreak::create(float fadeTime, float minSegment, float strokeWidth,
                                                   Color3B color, std::string_view textureFile) {
    TexturePtr texture = textureFile.empty() ? nullptr : TextureCache::instance().get(textureFile);
    return createWithTexture(fadeTime, minSegment, strokeWidth, color, std::move(texture));
}

std::shared_ptr<MotionStreak> MotionStreak::createWithTexture(float fadeTime, float minSegment,
                                                              float strokeWidth, Color3B color,
                                                              TexturePtr texture) {
    auto streak = std::make_shared<MotionStreak>();
    // A zero fade time would divide by zero; such a trail simply never shows.
    streak->fadeTime_ = std::max(fadeTime, 0.0f);
    streak->minSegment_ = std::max(minSegment, 0.0f);
    streak->strokeWidth_ = strokeWidth;
    streak->texture_ = std::move(texture);
    streak->setColor(color);
    return streak;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    // The check keeps a node that enters the stage again from getting a second timer, which would
    // age the points twice a frame.
    if (!isScheduled("update")) scheduleUpdate([this](float dt) { update(dt); });
}

void MotionStreak::update(float dt) {
    for (auto& p : points_) p.life -= dt;
    // Points join at the back, so the oldest (the first to go) are at the front.
    auto alive = std::find_if(points_.begin(), points_.end(), [](const Point& p) { return p.life > 0; });
    // Points all start with the same life, so the ones that have run out form a single run at the
    // front.
    points_.erase(points_.begin(), alive);
    if (fadeTime_ <= 0) return;
    Vec2 here = getPosition();
    // With a minimum segment of 0 this holds even at rest, so a point joins on each step.
    if (points_.empty() || points_.back().position.distance(here) >= minSegment_)
        points_.push_back({here, fadeTime_});
}

void MotionStreak::draw(Renderer& renderer, const DrawState& state) {
    size_t n = points_.size();
    if (n < 2) return;
    // The trail is kept in the parent's space: undo this node's own transform.
    Affine toWindow = state.transform * nodeToParentTransform().inverse();
    float half = strokeWidth_ / 2;
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous neighbour to its next, which evens out
        // bends; an end point stands in for the neighbour it lacks.
        Vec2 along = points_[std::min(i + 1, n - 1)].position - points_[i == 0 ? 0 : i - 1].position;
        float len = along.length();
        // Neighbours at the same place give no direction, so a fixed normal avoids dividing by
        // zero.
        Vec2 normal = len > 0 ? Vec2{-along.y / len, along.x / len} : Vec2{0, 1};
        float fade = std::clamp(points_[i].life / fadeTime_, 0.0f, 1.0f);
        Color4B color{state.color.r, state.color.g, state.color.b,
                      static_cast<uint8_t>(std::lround(fade * std::clamp(state.opacity, 0.0f, 1.0f) * 255))};
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices_.push_back({toWindow.apply(points_[i].position + normal * half), color, {u, 0}});
        vertices_.push_back({toWindow.apply(points_[i].position - normal * half), color, {u, 1}});
    }
    // Each pair of neighbouring points makes two triangles: 3 points give 6 vertices and 12
    // indices.
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        int a = 2 * i;
        for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices_.push_back(k);
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()), blend_);
}

}  // namespace eng
