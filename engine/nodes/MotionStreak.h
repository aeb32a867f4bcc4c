// A fading trail behind a moving node. Every frame the streak looks at its own position: once it
// has moved at least the minimum segment from the last point, a new point joins the trail. Each
// point fades out over the fade time and then drops off, so the trail shortens behind a resting
// node. The trail lies in the parent's space (the streak's own scale and rotation do not bend
// it) and draws as one triangle strip of the stroke width, tinted by the node's colour and
// opacity; the texture's width runs along the trail and its height across it.
#pragma once

#include <string_view>
#include <vector>

#include "core/Node.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace eng {

class MotionStreak : public Node {
public:
    struct Point {
        Vec2 position;  // in the parent's space
        float life;     // seconds left before it is gone
    };

    // Without a texture (none named, or a missing one, reported once) the trail is plain colour.
    static std::shared_ptr<MotionStreak> create(float fadeTime, float minSegment, float strokeWidth,
                                                Color3B color, std::string_view textureFile);
    static std::shared_ptr<MotionStreak> createWithTexture(float fadeTime, float minSegment,
                                                           float strokeWidth, Color3B color,
                                                           TexturePtr texture);
    MotionStreak();
    const char* typeName() const override { return "MotionStreak"; }

    float getFadeTime() const { return fadeTime_; }
    float getMinSegment() const { return minSegment_; }
    float getStrokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(float width) { strokeWidth_ = width; }
    const TexturePtr& getTexture() const { return texture_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    const std::vector<Point>& getPoints() const { return points_; }
    // Forgets the trail (after a jump that should not leave a stroke across the screen).
    void reset() { points_.clear(); }

    // One step of dt seconds; the "update" timer calls it every frame.
    void update(float dt);
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float fadeTime_ = 1, minSegment_ = 1, strokeWidth_ = 1;
    TexturePtr texture_;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<Point> points_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

using MotionStreakPtr = std::shared_ptr<MotionStreak>;

}  // namespace eng
