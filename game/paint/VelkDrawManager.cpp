#include "paint/VelkDrawManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/Diagnostics.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "nodes/Sprite.h"
#include "state/RunInstance.h"

namespace velk {
namespace {

constexpr const char* kTickKey = "paint";

// A float cut toward zero to an int; values beyond the int range stop at its ends, so a sample
// far outside the sprite still queues a rectangle that simply lies outside the canvas.
int cut(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f));
}

std::string sizeText(const eng::Image& image) {
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
}

}  // namespace

VelkDrawManager* VelkDrawManager::getInstance() {
    return RunInstance<VelkDrawManager>::get([] {
        auto manager = std::make_shared<VelkDrawManager>();
        if (auto* scene = eng::Director::instance().getRunningScene()) scene->addChild(manager);
        return manager;
    });
}

void VelkDrawManager::addDrawImage(const std::shared_ptr<eng::Sprite>& sprite, const std::string& canvasFile,
                                   const std::string& sourceFile, DRAWTYPE type, int radius, bool isAuto) {
    sprite_ = sprite;
    canvasFile_ = canvasFile;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(getInitImageIcon(canvasFile));
    setDrawImage(getDrawImageIcon(sourceFile));
    // A missing picture was reported by the loader; a source too small to cover the canvas is
    // reported here, and either way the stroke paints nothing.
    auto canvas = getInitImage(), source = getDrawImage();
    if (canvas && source && !canPaint())
        eng::reportProblem(eng::ProblemKind::BrokenFile,
                           "the paint source " + sourceFile + " (" + sizeText(*source) +
                               ") is smaller than its canvas " + canvasFile + " (" + sizeText(*canvas) +
                               "): the stroke paints nothing");
}

void VelkDrawManager::onDrawBegan(eng::Vec2 point) {
    auto sprite = getSprite();
    if (!sprite) return;
    strokeEnded_ = false;
    lastSample_ = sprite->convertToNodeSpace(point);
    decodePointVector(lastSample_);
}

void VelkDrawManager::onDrawMoved(eng::Vec2 point) {
    auto sprite = getSprite();
    if (!sprite) return;
    const eng::Vec2 p = sprite->convertToNodeSpace(point);
    decodePointVector(p);
    if (getIsAuto()) {
        const eng::Vec2 last = lastSample_;
        const float dx = p.x - last.x, dy = p.y - last.y;
        const int adx = std::abs(cut(dx)), ady = std::abs(cut(dy));
        if (ady < adx) {
            for (int i = 0; i <= adx; ++i) {
                float s = dx > 0 ? static_cast<float>(i) : -static_cast<float>(i);
                decodeLineVector({last.x + s, last.y + s * dy / dx}, false);
            }
        } else {
            for (int i = 0; i <= ady; ++i) {
                float s = dy > 0 ? static_cast<float>(i) : -static_cast<float>(i);
                // Not moved at all: the single band lies on the last sample.
                float offset = dy == 0 ? 0.0f : s * dx / dy;
                decodeLineVector({last.x + offset, last.y + s}, true);
            }
        }
    }
    lastSample_ = p;
}

void VelkDrawManager::onDrawEnd() {
    strokeEnded_ = true;
}

void VelkDrawManager::onDrawStop() {
    pending_.clear();
    strokeEnded_ = false;
    releaseSourceCache();
    sprite_.reset();
}

void VelkDrawManager::decodePointVector(eng::Vec2 p) {
    const float r = static_cast<float>(getRadius());
    pending_.push_back({cut(p.x - r), cut(p.x + r), cut(p.y - r), cut(p.y + r), cut(p.x), cut(p.y), true});
}

void VelkDrawManager::decodeLineVector(eng::Vec2 q, bool alongY) {
    const float r = static_cast<float>(getRadius());
    const float h = getDrawType() == DRAW_COPY ? static_cast<float>(kCopyBandHalfThickness) : 0.0f;
    // A band spans the brush across the motion and 2h along it, so consecutive bands overlap.
    const float across = alongY ? r : h, along = alongY ? h : r;
    pending_.push_back({cut(q.x - across), cut(q.x + across), cut(q.y - along), cut(q.y + along), cut(q.x),
                        cut(q.y), false});
}

void VelkDrawManager::addSpriteTexture() {
    auto sprite = getSprite();
    auto canvas = getInitImage();
    if (!getChanged() || !sprite || !canvas) return;
    // The sprite keeps showing the canvas it was given, painted in place: only the changed
    // rectangle goes to the GPU again.
    auto shown = sprite->getTexture();
    if (shown && shown == shownCanvas_.lock() && shown->pixels() == canvas.get()) {
        shown->pixelsChanged(getChangedRegion());
        return;
    }
    auto texture = eng::Texture::fromShared(canvas, canvasFile_);
    shownCanvas_ = texture;
    sprite->setTexture(std::move(texture));
}

void VelkDrawManager::onEnter() {
    VelkDrawCopyManager::onEnter();
    schedule(kTickKey, kTickInterval, [this](float) { onPaintTick(); });
}

void VelkDrawManager::onExit() {
    unschedule(kTickKey);
    VelkDrawCopyManager::onExit();
}

void VelkDrawManager::onPaintTick() {
    if (!pending_.empty()) {
        paintPending();
        addSpriteTexture();
    } else if (strokeEnded_) {
        onDrawStop();
    }
}

void VelkDrawManager::paintPending() {
    // Swapping keeps both vectors' storage: steady painting allocates nothing.
    batch_.swap(pending_);
    switch (getDrawType()) {
        case DRAW_COPY:
            drawCopyData();
            break;
        case DRAW_COVER:
            drawCoverData();
            break;
        case DRAW_CLEAR:
            drawClearData();
            break;
        default:
            // An unknown operation paints nothing, so nothing changed either.
            clearChanged();
            break;
    }
    batch_.clear();
}

}  // namespace velk
