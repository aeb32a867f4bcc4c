// A picture revealed by a percentage (kept in 0..100): horizontally from the left edge, or
// vertically from the bottom edge. Only the revealed part of the picture is drawn, with the
// texture coordinates of that part, so the picture is cut, never squeezed. The content size is
// the whole picture's, whatever the percentage, so layouts place the bar by its full frame.
#pragma once

#include <string_view>

#include "core/Node.h"
#include "render/Texture.h"

namespace eng {

class ProgressBar : public Node {
public:
    enum class Direction { LeftToRight, BottomToTop };
    // A missing picture gives an empty bar (size 0) and one report.
    static std::shared_ptr<ProgressBar> create(std::string_view pictureFile,
                                               Direction direction = Direction::LeftToRight);
    static std::shared_ptr<ProgressBar> createWithTexture(TexturePtr texture,
                                                          Direction direction = Direction::LeftToRight);
    ProgressBar();
    const char* typeName() const override { return "ProgressBar"; }

    void setPercentage(float percent);  // clamped to 0..100
    float getPercentage() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    const TexturePtr& getTexture() const { return texture_; }
    const std::string& getPictureName() const { return pictureName_; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void setTexture(TexturePtr texture);
    TexturePtr texture_;
    std::string pictureName_;
    float percent_ = 0;
    Direction direction_ = Direction::LeftToRight;
};

using ProgressBarPtr = std::shared_ptr<ProgressBar>;

}  // namespace eng
