/*
 * Plays a list of picture files on a sprite by swapping its texture, one file per frame. Timing is
 * left to the Animate base, while the methods here remember, show and restore the sprite's look.
 * Textures are fetched at construction, so showing a frame reads no file.
 */
#include "nodes/PictureAnimation.h"

#include "core/Diagnostics.h"
#include "nodes/Sprite.h"
#include "render/TextureCache.h"

namespace eng {

// The base is initialised first, so the count is read before the list is moved.
PictureAnimation::PictureAnimation(std::vector<std::string> files, float delayPerFrame, bool restoreOriginal)
    : Animate(files.size(), delayPerFrame, restoreOriginal), files_(std::move(files)) {
    textures_.reserve(files_.size());
    // A picture that failed to load keeps its empty slot, so indices still match the files.
    for (auto& f : files_) textures_.push_back(TextureCache::instance().get(f));
}

Sprite* PictureAnimation::sprite() const {
    return dynamic_cast<Sprite*>(getTarget());
}

void PictureAnimation::rememberOriginalFrame() {
    Sprite* s = sprite();
    if (!s) {
        Node* target = getTarget();
        reportProblem(ProblemKind::Other,
                      "picture animation run on '" + (target ? target->getName() : std::string()) +
                          "', which is a " + (target ? target->typeName() : "null node") + ", not a sprite");
        return;
    }
    originalTexture_ = s->getTexture();
    originalRect_ = s->getTextureRect();
    originalSize_ = s->getContentSize();
}

void PictureAnimation::showFrame(size_t index) {
    Sprite* s = sprite();
    // A missing picture leaves the previous one showing.
    if (!s || index >= textures_.size() || !textures_[index]) return;
    s->setTexture(textures_[index]);
}

void PictureAnimation::restoreOriginalFrame() {
    Sprite* s = sprite();
    if (!s) return;
    // Rectangle and size follow the texture, so the remembered values have the last word.
    s->setTexture(originalTexture_);
    s->setTextureRect(originalRect_);
    s->setContentSize(originalSize_);
}

namespace act {
IntervalPtr animatePictures(std::vector<std::string> files, float delayPerFrame, bool restoreOriginal) {
    return std::make_shared<PictureAnimation>(std::move(files), delayPerFrame, restoreOriginal);
}
}  // namespace act

}  // namespace eng
