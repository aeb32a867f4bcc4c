/*
 * Lays cells end to end along one axis and scrolls them by positioning a single container. Drags,
 * flings, glides and direct offsets all go through moveTo, which places the container, makes newly
 * uncovered cells and tells the delegate when the offset changed. While a finger is down, step
 * turns its travel into a speed; afterwards step advances the fling or glide. settle brings the
 * content to rest, gliding back first if it is past an end. Delegate and data source callbacks may
 * reload, move or remove the table, so state is brought up to date before they run.
 */
#include "ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/Action.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "render/Renderer.h"

namespace eng {
namespace {

// Weight of the latest frame's speed in the release speed: recent enough to follow a flick,
// smooth enough that one uneven frame does not throw the list.
constexpr float kVelocityBlend = 0.6f;
constexpr float kPastEndDrag = 0.5f;

// The comparisons are strict, so a slot that merely touches the view's edge does not count as
// visible.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

std::shared_ptr<TableView> TableView::create(Size viewSize, Direction direction) {
    return std::make_shared<TableView>(viewSize, direction);
}

TableView::TableView(Size viewSize, Direction direction) : direction_(direction), container_(Node::create()) {
    // The base version is called because the override also settles, and in a vertical table
    // without cells that would start a glide from offset 0 to the view's height.
    Node::setContentSize(viewSize);
    addChild(container_);
}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& source) {
    source_ = source;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
}

void TableView::setContentSize(Size viewSize) {
    Node::setContentSize(viewSize);
    makeVisibleCells();
    // A touch or a running motion is left alone; only a table at rest is pulled back inside its
    // new ends.
    if (!touchId_ && motion_ == Motion::None) settle();
}

void TableView::reloadData() {
    // Without clean-up: the data source may move a cell's content into a new cell, and that
    // content keeps its running actions.
    for (auto& c : cells_)
        if (c && c->getParent() == container_.get()) container_->removeChild(c, false);
    cells_.clear();
    slots_.clear();
    // Lets a makeVisibleCells loop further up the call stack notice that its cells and slots were
    // replaced.
    ++generation_;
    // The touch itself is kept, so a drag goes on over the new cells, but it can no longer tap
    // one.
    pressed_.reset();
    motion_ = Motion::None;
    velocity_ = 0;

    auto source = source_.lock();
    size_t count = source ? source->numberOfCells(*this) : 0;
    std::vector<Size> sizes;
    float along = 0, across = 0;
    for (size_t i = 0; i < count; ++i) {
        Size s = source->cellSizeForIndex(*this, i);
        s = {std::max(0.0f, s.width), std::max(0.0f, s.height)};
        sizes.push_back(s);
        along += direction_ == Direction::Vertical ? s.height : s.width;
        across = std::max(across, direction_ == Direction::Vertical ? s.width : s.height);
    }
    containerSize_ = direction_ == Direction::Vertical ? Size{across, along} : Size{along, across};
    container_->setContentSize(containerSize_);
    float start = 0;
    for (const Size& s : sizes) {
        if (direction_ == Direction::Vertical) {
            // y grows upward, so the first cell gets the highest slot, which is why the total
            // length is summed beforehand. Heights 30 and 50 total 80: the first slot starts at 80
            // - 0 - 30 = 50, the second at 80 - 30 - 50 = 0.
            slots_.emplace_back(0, along - start - s.height, s.width, s.height);
            start += s.height;
        } else {
            slots_.emplace_back(start, 0, s.width, s.height);
            start += s.width;
        }
    }
    // Must match slots_ in size before moveTo, which walks both by the same index.
    cells_.assign(count, nullptr);
    moveTo(firstCellOffset());
}

NodePtr TableView::cellAt(size_t index) const {
    return index < cells_.size() ? cells_[index] : nullptr;
}

Rect TableView::slotRect(size_t index) const {
    return index < slots_.size() ? slots_[index] : Rect{};
}

std::optional<size_t> TableView::indexAtWindowPoint(Vec2 windowPoint) const {
    // The container sits at offset_ in the table, so subtracting it gives a point in the slots'
    // space.
    Vec2 p = convertToNodeSpace(windowPoint) - offset_;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].contains(p)) return i;
    return std::nullopt;
}

// Vertical example with a view 100 high: cells totalling 300 give a range of -200 to 0. Cells
// totalling 60 give 40 for both ends, which pins a short list to the top. A short horizontal list
// gets 0 for both and stays at the left.
Vec2 TableView::minContentOffset() const {
    Size view = getContentSize();
    if (direction_ == Direction::Vertical) return {0, view.height - containerSize_.height};
    return {std::min(0.0f, view.width - containerSize_.width), 0};
}

Vec2 TableView::maxContentOffset() const {
    Size view = getContentSize();
    if (direction_ == Direction::Vertical) return {0, std::max(0.0f, view.height - containerSize_.height)};
    return {0, 0};
}

Vec2 TableView::firstCellOffset() const {
    return direction_ == Direction::Vertical ? minContentOffset() : maxContentOffset();
}

Vec2 TableView::withAlong(Vec2 offset, float value) const {
    (direction_ == Direction::Vertical ? offset.y : offset.x) = value;
    return offset;
}

// The offset is not clamped, so a caller can place the content past an end; a later settle brings
// it back.
void TableView::setContentOffset(Vec2 offset) {
    motion_ = Motion::None;
    velocity_ = 0;
    moveTo(offset);
}

void TableView::setContentOffset(Vec2 offset, float seconds) {
    if (seconds <= 0) return setContentOffset(offset);
    startGlide(offset, seconds, false);
}

void TableView::startGlide(Vec2 to, float seconds, bool easeOut) {
    glide_ = {offset_, to, seconds, 0, easeOut};
    velocity_ = 0;
    motion_ = Motion::Glide;
    motionFrame_ = Director::instance().getFrameIndex();
}

void TableView::settle() {
    float lo = along(minContentOffset()), hi = along(maxContentOffset());
    // clamp needs lo <= hi, which the two limits guarantee: vertically the maximum is the minimum
    // raised to at least 0, horizontally the minimum is at most 0 and the maximum is 0.
    Vec2 inside = withAlong(offset_, std::clamp(along(offset_), lo, hi));
    if (inside != offset_)
        startGlide(inside, kBounceSeconds, true);
    else
        motion_ = Motion::None;
}

void TableView::moveTo(Vec2 offset) {
    bool changed = offset != offset_;
    offset_ = offset;
    container_->setPosition(offset);
    // Runs even when the offset is unchanged, because a reload to the same offset still has to
    // make its cells. The delegate is called last and so finds them in place.
    makeVisibleCells();
    if (!changed) return;
    if (auto d = delegate_.lock()) d->tableScrolled(*this);
}

void TableView::makeVisibleCells() {
    auto source = source_.lock();
    if (!source) return;
    Size size = getContentSize();
    // The view seen from the container: with an offset of -200 and a height of 100 it covers y
    // from 200 to 300.
    Rect view(-offset_.x, -offset_.y, size.width, size.height);
    uint64_t generation = generation_;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] || !overlaps(slots_[i], view)) continue;
        NodePtr cell = source->cellAtIndex(*this, i);
        // The data source reloaded the table from inside its callback: that reload made the cells.
        if (generation != generation_) return;
        // The entry stays null, so the data source is asked again the next time this runs with the
        // slot in view.
        if (!cell) {
            reportProblem(ProblemKind::Other,
                          "table view \"" + getName() + "\": no cell for index " + std::to_string(i));
            continue;
        }
        // The cell may still hang under another parent, such as one it was reused from; it is
        // detached without clean-up so its actions keep running.
        cell->removeFromParent(false);
        const Rect& slot = slots_[i];
        Vec2 a = cell->getAnchorPoint();
        // A node's position is that of its anchor, so the anchor is put at the same fraction of
        // the slot: 0.5 in a slot 50 high adds 25.
        cell->setPosition(slot.origin.x + a.x * slot.size.width, slot.origin.y + a.y * slot.size.height);
        cells_[i] = cell;
        container_->addChild(cell);
    }
}

bool TableView::acceptsTouchAt(Vec2 windowPoint) const {
    if (!isRunning()) return false;
    // Hiding any ancestor hides the table too, so the whole chain is checked, not just this node.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).contains(convertToNodeSpace(windowPoint));
}

bool TableView::touchBegan(const Touch& touch) {
    // A touch whose end never reached us (its owner went away mid-touch) must not block new ones.
    if (touchId_ && *touchId_ != touch.id && Director::instance().isTouchDown(*touchId_)) return false;
    if (!acceptsTouchAt(touch.location)) return false;
    touchId_ = touch.id;
    touchStart_ = touch.location;
    lastPoint_ = convertToNodeSpace(touch.location);
    dragging_ = false;
    travelThisFrame_ = 0;
    velocity_ = 0;
    // Touching the table catches a running fling or glide where it is.
    motion_ = Motion::None;
    pressed_ = indexAtWindowPoint(touch.location);
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    if (!touchId_ || *touchId_ != touch.id) return;
    Vec2 now = convertToNodeSpace(touch.location);
    if (!dragging_) {
        // Distance counts in every direction, so a move across the scroll axis also rules out a
        // tap. It is measured in window space, so scaling the table does not change the threshold.
        if (touch.location.distance(touchStart_) < kTapSlop) return;
        // The content catches up with the finger at once, so it stays under it from here on.
        dragging_ = true;
        lastPoint_ = convertToNodeSpace(touchStart_);
    }
    float d = along(now - lastPoint_);
    lastPoint_ = now;
    float at = along(offset_);
    // Only a step that ends outside, heading outward, is slowed; the way back runs at full pace.
    // With a minimum of -200, a step of -10 from -195 would reach -205, so it is halved and lands
    // on -200.
    if ((d < 0 && at + d < along(minContentOffset())) || (d > 0 && at + d > along(maxContentOffset()))) {
        d *= kPastEndDrag;
    }
    // Records what the content moved, after any halving, so the release speed is the content's and
    // not the finger's.
    travelThisFrame_ += d;
    moveTo(withAlong(offset_, at + d));
}

void TableView::touchEnded(const Touch& touch) {
    if (!touchId_ || *touchId_ != touch.id) return;
    auto keep = shared_from_this();  // the delegate may remove the table
    lastEnded_ = touch;
    bool tap = !dragging_;
    // Copied because endTouch clears the member before the tap is decided.
    auto pressed = pressed_;
    // Moves delivered this frame have not been folded into the speed by an update yet.
    if (dragging_ && travelThisFrame_ != 0)
        velocity_ += (travelThisFrame_ / lastDt_ - velocity_) * kVelocityBlend;
    endTouch();
    if (!tap) {
        // Provisional: when the content is past an end or too slow, settle replaces the fling with
        // a bounce or with no motion.
        motion_ = Motion::Fling;
        motionFrame_ = Director::instance().getFrameIndex();
        float at = along(offset_);
        bool pastEnd = at < along(minContentOffset()) || at > along(maxContentOffset());
        if (pastEnd || std::abs(velocity_) < kStopSpeed) {
            velocity_ = 0;
            settle();
        }
        return;
    }
    velocity_ = 0;
    // Settling comes before the delegate call, so a glide the delegate starts in response is not
    // overridden.
    settle();
    NodePtr cell = pressed ? cellAt(*pressed) : nullptr;
    // A tap needs the finger to lift over the index it pressed, and nothing is reported for a slot
    // whose cell was not made.
    if (!cell || indexAtWindowPoint(touch.location) != pressed) return;
    if (auto d = delegate_.lock()) d->tableCellTouched(*this, cell, *pressed);
}

void TableView::touchCancelled(const Touch& touch) {
    if (!touchId_ || *touchId_ != touch.id) return;
    tellTouchEnded();
}

void TableView::tellTouchEnded() {
    if (!touchId_) return;
    endTouch();
    velocity_ = 0;
    settle();
}

void TableView::endTouch() {
    touchId_.reset();
    pressed_.reset();
    dragging_ = false;
    travelThisFrame_ = 0;
}

void TableView::step(float dt) {
    auto keep = shared_from_this();  // the delegate may remove the table
    // touchEnded runs between updates and divides by this, so only positive values are stored; it
    // starts at 1/60.
    if (dt > 0) lastDt_ = dt;
    if (touchId_) {
        // From rest, 10 points in 1/60 s is 600 points a second, and the blend takes 0.6 of it:
        // 360. A finger held still adds zero travel, so the speed drops to 144, then 57.6, and a
        // pause before release ends in no fling.
        if (dragging_ && dt > 0) velocity_ += (travelThisFrame_ / dt - velocity_) * kVelocityBlend;
        travelThisFrame_ = 0;
        return;
    }
    if (motion_ == Motion::None || Director::instance().getFrameIndex() == motionFrame_) return;
    if (motion_ == Motion::Fling)
        stepFling(dt);
    else
        stepGlide(dt);
}

void TableView::stepFling(float dt) {
    float at = along(offset_) + velocity_ * dt;
    bool pastEnd = at < along(minContentOffset()) || at > along(maxContentOffset());
    // Raising to dt * 60 makes the slowdown independent of the frame rate: one step of 1/30 s
    // keeps 0.95 squared, the same as two of 1/60 s.
    velocity_ *= std::pow(pastEnd ? kDecelerationPastEnd : kDeceleration, dt * 60);
    if (std::abs(velocity_) < kStopSpeed) {
        velocity_ = 0;
        // Cleared before moveTo so the check after it can tell whether the delegate started a new
        // motion, which settle would otherwise replace.
        motion_ = Motion::None;
    }
    moveTo(withAlong(offset_, at));
    if (motion_ == Motion::None) settle();
}

void TableView::stepGlide(float dt) {
    glide_.elapsed += dt;
    // The tolerance absorbs rounding in the summed frame times, and the last step uses the target
    // itself so the landing is exact.
    if (glide_.elapsed + Action::kTimeEpsilon >= glide_.seconds) {
        // Cleared before moveTo, so a glide started by the delegate from that call survives.
        motion_ = Motion::None;
        moveTo(glide_.to);
        return;
    }
    float t = glide_.elapsed / glide_.seconds;
    // Easing out covers more ground early: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the
    // distance is done.
    float eased = glide_.easeOut ? 1 - (1 - t) * (1 - t) : t;
    moveTo(glide_.from + (glide_.to - glide_.from) * eased);
}

void TableView::setListensForTouches(bool on) {
    if (on == listens_) return;
    listens_ = on;
    // Off stage only the flag changes; onEnter adds the listener later if the flag is on.
    if (!isRunning()) return;
    if (on)
        addListener();
    else
        removeListener();
}

void TableView::addListener() {
    // Built once and reused each time the table enters. The callbacks hold a plain pointer, since
    // a shared one would make the table own itself through its listener; onExit takes the listener
    // out.
    if (!listener_) {
        listener_ = std::make_shared<TouchListener>();
        listener_->swallowTouches = true;
        listener_->onBegan = [this](const Touch& t) { return touchBegan(t); };
        listener_->onMoved = [this](const Touch& t) { touchMoved(t); };
        listener_->onEnded = [this](const Touch& t) { touchEnded(t); };
        listener_->onCancelled = [this](const Touch& t) { touchCancelled(t); };
    }
    Director::instance().getEventDispatcher().addSceneGraphListener(listener_, this);
}

void TableView::removeListener() {
    if (listener_) Director::instance().getEventDispatcher().removeListener(listener_);
}

void TableView::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](float dt) { step(dt); });
    if (listens_) addListener();
}

void TableView::onExit() {
    removeListener();
    // The touch is dropped without settling, so no bounce starts while leaving, and a fling or
    // glide already under way stays set for the return.
    endTouch();
    Node::onExit();
}

void TableView::visitChildren(Renderer& renderer, const DrawState& state) {
    if (!clipping_) return Node::visitChildren(renderer, state);
    Size size = getContentSize();
    // The view rectangle is mapped through the draw state's transform before clipping. The push
    // must be matched by the pop after the children, or the clip would reach whatever is drawn
    // next.
    renderer.pushClip(state.transform.applyRect({0, 0, size.width, size.height}));
    Node::visitChildren(renderer, state);
    renderer.popClip();
}

}  // namespace eng
