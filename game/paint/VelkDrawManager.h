// Touch painting as the activities use it: bind a stroke to a sprite showing a canvas and to a
// source picture, feed it the finger's samples, end it. Touch samples only queue work (a brush
// circle at each sample and, with isAuto, a band per pixel of travel to fill the gap from the
// previous sample); a tick every 0.05 s paints all queued work with the stroke's operation and,
// when a pixel changed, shows the canvas on the sprite: the first time as a texture sharing the
// canvas's pixels, then by telling that texture which rectangle changed. The end of a stroke is
// taken at the first tick with nothing queued, so everything sampled before it is painted.
//
// One instance per run, a child of the running scene. The bound sprite is only watched: when it
// goes (its scene is left) further samples are ignored.
#pragma once

#include <memory>
#include <string>

#include "paint/VelkDrawCopyManager.h"

namespace eng {
class Texture;
}

namespace velk {

class VelkDrawManager : public VelkDrawCopyManager {
public:
    static constexpr float kTickInterval = 0.05f;
    // Half the thickness, along the motion, of a copying stroke's gap-filling band.
    static constexpr int kCopyBandHalfThickness = 5;

    // The run's instance; the first call makes it and adds it to the running scene.
    static VelkDrawManager* getInstance();

    // Binds a stroke: the sprite whose node space is the canvas in pixels, the canvas and source
    // files, the operation, the brush radius in canvas pixels, gap filling.
    void addDrawImage(const std::shared_ptr<eng::Sprite>& sprite, const std::string& canvasFile,
                      const std::string& sourceFile, DRAWTYPE type, int radius, bool isAuto);
    // Touch samples in window coordinates; ignored while no sprite is bound.
    void onDrawBegan(eng::Vec2 point);
    void onDrawMoved(eng::Vec2 point);
    // The stroke is over once the work queued so far is painted.
    void onDrawEnd();
    // The stroke is over now: work still queued is dropped, its source let go, the sprite unbound.
    void onDrawStop();

    // Queues a brush circle at a point of the sprite's node space.
    void decodePointVector(eng::Vec2 point);
    // Queues one gap-filling band at a point; `alongY` says the gap is stepped along y.
    void decodeLineVector(eng::Vec2 point, bool alongY);
    // Shows the canvas on the sprite if a pixel changed in the latest pass.
    void addSpriteTexture();

    eng::Vec2 getLastSample() const { return lastSample_; }
    bool getStrokeEnded() const { return strokeEnded_; }

    void onEnter() override;
    void onExit() override;

private:
    void onPaintTick();
    void paintPending();

    eng::Vec2 lastSample_;
    bool strokeEnded_ = false;
    std::string canvasFile_;                   // names the texture the sprite shows
    std::weak_ptr<eng::Texture> shownCanvas_;  // the texture last made to show a canvas
};

}  // namespace velk
