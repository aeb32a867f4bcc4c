#include "kit/VelkListView.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "kit/NotYet.h"
#include "layout/NodeLookup.h"

namespace velk {

VelkListView::VelkListView() {
    setFixedTouchPriority(kTouchPriority);
}

eng::NodePtr VelkListView::area() const {
    return eng::child(getUINode(), kAreaName);
}

std::shared_ptr<VelkListIconView> VelkListView::iconAt(size_t index) const {
    return index < icons_.size() ? icons_[index] : nullptr;
}

void VelkListView::addIconView(Icons icons, LIST_DIRECTION direction) {
    if (table_) {
        table_->removeFromParent();
        table_.reset();
    }
    icons_ = std::move(icons);
    direction_ = direction;

    auto ui = getUINode();
    auto quyu = area();
    table_ = eng::TableView::create(quyu->getContentSize(), direction == LIST_VERTICAL
                                                                ? eng::TableView::Direction::Vertical
                                                                : eng::TableView::Direction::Horizontal);
    // The list routes every touch to its table itself.
    table_->setListensForTouches(false);
    table_->setPosition(0, 0);
    table_->setDelegate(std::shared_ptr<eng::TableViewDelegate>(self(), this));
    table_->setDataSource(std::shared_ptr<eng::TableViewDataSource>(self(), this));
    quyu->addChild(table_);
    // The area cancels the layout's scale and the table takes it on, so the table's cells are in
    // design points and the table covers the area as the layout draws it.
    float sx = ui ? ui->getScaleX() : 1, sy = ui ? ui->getScaleY() : 1;
    if (sx != 0 && sy != 0) quyu->setScale(1 / sx, 1 / sy);
    table_->setScale(sx, sy);
}

size_t VelkListView::numberOfCells(eng::TableView&) {
    return icons_.size();
}

eng::Size VelkListView::getIconSize(long index) const {
    auto icon = index >= 0 ? iconAt(static_cast<size_t>(index)) : nullptr;
    eng::Size size = icon ? icon->getContentSize() : eng::Size{};
    if (!table_) return size;
    eng::Size quyu = area()->getContentSize();
    if (direction_ == LIST_HORIZONTAL) return {std::max(size.width, kMinCellSide), quyu.height};
    return {quyu.width, std::max(size.height, kMinCellSide)};
}

eng::Size VelkListView::cellSizeForIndex(eng::TableView&, size_t index) {
    return getIconSize(static_cast<long>(index));
}

eng::NodePtr VelkListView::cellAtIndex(eng::TableView& table, size_t index) {
    if (auto made = table.cellAt(index)) return made;
    auto cell = eng::Node::create();
    eng::Size size = getIconSize(static_cast<long>(index));
    cell->setContentSize(size);
    if (auto icon = iconAt(index)) {
        // Without clean-up: an icon moving into a new cell keeps its running actions.
        icon->removeFromParent(false);
        icon->setPosition(size.width * 0.5f, size.height * 0.5f);
        cell->addChild(icon);
    }
    return cell;
}

void VelkListView::tableCellTouched(eng::TableView&, const eng::NodePtr&, size_t index) {
    auto icon = iconAt(index);
    if (!icon) return;
    if (icon->getIsLock()) {
        shakeNotYet(*icon);
        VelkLockManager::getInstance()->onClickIconLock(icon.get());
        return;
    }
    // The item may rebuild the list; the tint goes to the icons that were shown.
    Icons shown = icons_;
    icon->onClick();
    for (auto& other : shown) other->onClickEffect(other == icon);
}

void VelkListView::onListVisible(bool visible) {
    namespace act = eng::act;
    auto ui = getUINode();
    if (visible) setVisible(true);
    if (!ui) return;
    ui->stopAllActions();
    if (visible) {
        ui->runAction(act::moveTo(kSlideTime, shownPosition_));
        return;
    }
    auto bg = eng::child(ui, kBackgroundName);
    eng::Size bgSize = bg->getContentSize();
    eng::Vec2 target = direction_ == LIST_HORIZONTAL
                           ? shownPosition_ - eng::Vec2{0, bgSize.height * ui->getScaleY()}
                           : shownPosition_ + eng::Vec2{bgSize.width * ui->getScaleX(), 0};
    std::weak_ptr<eng::Node> list = self();
    ui->runAction(act::sequence(act::delay(kHideDelay), act::moveTo(kSlideTime, target), act::call([list] {
                                    if (auto shown = list.lock()) shown->setVisible(false);
                                })));
}

void VelkListView::onRunEndSlideStart() {
    if (!table_) return;
    table_->reloadData();
    // Opens at the far end and glides back to the first item.
    bool vertical = direction_ != LIST_HORIZONTAL;
    eng::Vec2 farEnd = vertical ? table_->maxContentOffset() : table_->minContentOffset();
    eng::Vec2 first = vertical ? table_->minContentOffset() : table_->maxContentOffset();
    table_->setContentOffset(farEnd);
    table_->setContentOffset(first, kIntroScrollTime);
}

eng::Vec2 VelkListView::getLastTapLocation() const {
    if (!table_ || !table_->getLastEndedTouch()) return {0, 0};
    return table_->getLastEndedTouch()->getLocation();
}

bool VelkListView::startsPullOut(const eng::Touch& touch, const VelkListIconView* icon) const {
    if (!icon || icon->getIsLock() || !getIsDroped() || icon->getIconNum() < 0) return false;
    eng::Vec2 travel = touch.getLocation() - touchStart_;
    if (direction_ == LIST_HORIZONTAL) return travel.y > kPullOutTravel;
    return std::abs(travel.x) > kPullOutTravel;
}

bool VelkListView::onTouchBegan(const eng::Touch& touch) {
    if (!table_ || !table_->touchBegan(touch)) return false;
    touchStart_ = touch.getLocation();
    dragging_ = false;
    auto pressed = table_->getPressedIndex();
    pressedIcon_ = pressed ? iconAt(*pressed) : nullptr;
    return true;
}

void VelkListView::onTouchMoved(const eng::Touch& touch) {
    auto icon = pressedIcon_.lock();
    if (dragging_) {
        onDropListMoved(touch, icon.get());
        return;
    }
    if (!table_) return;
    if (!startsPullOut(touch, icon.get())) {
        table_->touchMoved(touch);
        return;
    }
    table_->clearPressedCell();
    table_->tellTouchEnded();
    dragging_ = true;
    onDropListBegan(touch, icon.get());
}

void VelkListView::onTouchEnded(const eng::Touch& touch) {
    if (dragging_) {
        dragging_ = false;
        onDropListEnded(touch, pressedIcon_.lock().get());
    } else if (table_) {
        table_->touchEnded(touch);
    }
}

void VelkListView::onTouchCancelled(const eng::Touch& touch) {
    if (dragging_) {
        dragging_ = false;
        onDropListEnded(touch, pressedIcon_.lock().get());
    } else if (table_) {
        table_->touchCancelled(touch);
    }
}

void VelkListView::onEnter() {
    VelkDropView::onEnter();
    if (auto ui = getUINode()) shownPosition_ = ui->getPosition();
}

void VelkListView::onExit() {
    icons_.clear();
    VelkDropView::onExit();
}

}  // namespace velk
