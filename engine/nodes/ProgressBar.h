// A picture revealed by a percentage (kept in 0..100): horizontally from the left edge, or
// vertically from the bottom edge.
#pragma once

#include <string_view>

#include "core/Node.h"
#include "render/Texture.h"

namespace eng {

class ProgressBar : public Node {
public:
    enum class Direction { LeftToRight, BottomToTop };
    static std::shared_ptr<ProgressBar> create(std::string_view pictureFile,
                                               Direction direction = Direction::LeftToRight);
    ProgressBar();
    const char* typeName() const override { return "ProgressBar"; }

    void setPercentage(float percent);  // clamped to 0..100
    float getPercentage() const { return percent_; }
    Direction getDirection() const { return direction_; }
    const TexturePtr& getTexture() const { return texture_; }
    const std::string& getPictureName() const { return pictureName_; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TexturePtr texture_;
    std::string pictureName_;
    float percent_ = 0;
    Direction direction_ = Direction::LeftToRight;
};

using ProgressBarPtr = std::shared_ptr<ProgressBar>;

}  // namespace eng
