// Frame animation of pictures on a sprite: each picture (by file name, through the texture
// cache) is shown for the same time, and the sprite's own picture can come back at the end.
// The pictures are looked up when the animation is made, so a missing one is reported at once
// (its frame then keeps the picture before it). Run on a node that is not a sprite, it reports
// and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "actions/Animate.h"
#include "core/Math.h"
#include "render/Texture.h"

namespace eng {

class Sprite;

class PictureAnimation : public Animate {
public:
    PictureAnimation(std::vector<std::string> files, float delayPerFrame, bool restoreOriginal);
    const std::vector<std::string>& files() const { return files_; }

protected:
    void rememberOriginalFrame() override;
    void showFrame(size_t index) override;
    void restoreOriginalFrame() override;

private:
    Sprite* sprite() const;
    std::vector<std::string> files_;
    std::vector<TexturePtr> textures_;
    TexturePtr originalTexture_;
    Rect originalRect_;
    Size originalSize_;
};

namespace act {
IntervalPtr animatePictures(std::vector<std::string> files, float delayPerFrame, bool restoreOriginal);
}  // namespace act

}  // namespace eng
