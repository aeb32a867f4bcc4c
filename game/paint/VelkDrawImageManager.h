// The state of touch painting and the walk every paint pass shares. A stroke paints a canvas
// picture (shown on a sprite) with the pixels of a source picture of the same size: touch samples
// queue rectangles of work, and a periodic tick hands them, as one batch, to the pass of the
// stroke's operation. The classes above this one each add one operation; VelkDrawManager at the
// top samples the touches and runs the tick.
//
// Canvases are cached by file name for the whole run, so a canvas keeps its paint from stroke to
// stroke until clearDrawImage reloads it; sources are cached for one stroke only. A stroke whose
// source is missing or smaller than its canvas paints nothing (its pixels would lie outside the
// source), and is reported once, when it is bound.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "paint/DrawTypes.h"
#include "render/PixelRect.h"

namespace eng {
class Sprite;
}

namespace velk {

class VelkDrawImageManager : public eng::Node {
public:
    virtual eng::ImagePtr getInitImage() const { return initImage_; }
    virtual void setInitImage(eng::ImagePtr image) { initImage_ = std::move(image); }
    virtual eng::ImagePtr getDrawImage() const { return drawImage_; }
    virtual void setDrawImage(eng::ImagePtr image) { drawImage_ = std::move(image); }
    virtual bool getIsAuto() const { return isAuto_; }
    virtual void setIsAuto(bool on) { isAuto_ = on; }
    virtual int getRadius() const { return radius_; }
    virtual void setRadius(int radius) { radius_ = radius; }
    virtual DRAWTYPE getDrawType() const { return drawType_; }
    virtual void setDrawType(DRAWTYPE type) { drawType_ = type; }

    // The canvas of a file: the cached one, or newly loaded into the cache.
    eng::ImagePtr getInitImageIcon(const std::string& file);
    // The source of a file, the same way, from the cache of the current stroke.
    eng::ImagePtr getDrawImageIcon(const std::string& file);
    // Reloads every cached canvas of that file from the file, which wipes its paint.
    void clearDrawImage(const std::string& file);

    // Whether the canvas and the source can be painted: both read, the source at least as wide
    // and as tall as the canvas.
    bool canPaint() const;

    const std::vector<DrawRect>& getPendingWork() const { return pending_; }
    const std::vector<DrawImageIcon>& getCanvasCache() const { return canvases_; }
    const std::vector<DrawImageIcon>& getSourceCache() const { return sources_; }
    std::shared_ptr<eng::Sprite> getSprite() const { return sprite_.lock(); }
    // Some canvas pixel changed in the latest paint pass.
    bool getChanged() const { return changed_; }
    // The canvas pixels the latest paint pass changed lie inside this (rows top first); empty
    // when none did.
    eng::PixelRect getChangedRegion() const {
        if (!changed_) return {};
        return {changedLeft_, changedTop_, changedRight_ - changedLeft_ + 1,
                changedBottom_ - changedTop_ + 1};
    }

protected:
    // The walk of every paint pass: each pixel of each batch item that lies in the canvas (and,
    // for a circular item, strictly inside the brush circle) is handed to `pixel(item, x, y)`.
    // The changed flag is cleared first; a stroke that cannot be painted visits nothing.
    template <class PixelOperation>
    void paintBatch(PixelOperation&& pixel) {
        clearChanged();
        if (!canPaint()) return;
        const int width = initImage_->width(), height = initImage_->height();
        const long long radiusSquared = static_cast<long long>(radius_) * radius_;
        for (const DrawRect& item : batch_) {
            // Clipping the rectangle to the canvas visits the same pixels as skipping those outside.
            const int right = std::min(item.right, width - 1), top = std::min(item.top, height);
            for (int x = std::max(item.left, 0); x <= right; ++x) {
                for (int y = std::max(item.bottom, 0); y <= top; ++y) {
                    if (item.circular) {
                        long long dx = static_cast<long long>(x) - item.centreX;
                        long long dy = static_cast<long long>(y) - item.centreY;
                        if (dx * dx + dy * dy >= radiusSquared) continue;
                    }
                    pixel(item, x, y);
                }
            }
        }
    }

    // The four bytes of pixel (x, y), y up, in the canvas and in the source: offset
    // ((height - y) * width + x) * 4 of both. False when that offset is not inside both pictures,
    // which drops row 0 (row `height` is the top row).
    bool pixelBytes(int x, int y, uint8_t*& canvas, const uint8_t*& source) const;
    // Pixel (x, y), y up as pixelBytes takes it, was painted.
    void markChanged(int x, int y) {
        const int row = initImage_->height() - y;
        if (!changed_) changedLeft_ = changedRight_ = x, changedTop_ = changedBottom_ = row;
        changed_ = true;
        changedLeft_ = std::min(changedLeft_, x);
        changedRight_ = std::max(changedRight_, x);
        changedTop_ = std::min(changedTop_, row);
        changedBottom_ = std::max(changedBottom_, row);
    }
    void clearChanged() { changed_ = false; }
    // Lets go of every source picture; the end of a stroke.
    void releaseSourceCache() { sources_.clear(); }

    std::vector<DrawRect> pending_;
    std::vector<DrawRect> batch_;
    std::weak_ptr<eng::Sprite> sprite_;

private:
    std::vector<DrawImageIcon> canvases_;
    std::vector<DrawImageIcon> sources_;
    bool changed_ = false;
    int changedLeft_ = 0, changedRight_ = 0, changedTop_ = 0, changedBottom_ = 0;
    eng::ImagePtr initImage_;
    eng::ImagePtr drawImage_;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAW_COPY;
};

}  // namespace velk
