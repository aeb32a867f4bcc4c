/*
 * Turns touches into button taps: between onEnter() and onExit() a menu listens for touches, picks
 * the item under a new one, shows it pressed, and runs its callback if the touch ends on it.
 * pressed_ and touchId_ carry one press from touchBegan() through touchMoved() to touchEnded() or
 * a cancel, and release() ends it. Items are looked for among the menu's direct children only.
 */
#include "nodes/Menu.h"

#include "director/Director.h"

namespace eng {
namespace {

// A hidden parent hides its buttons, so they must not take taps either.
bool shownOnScreen(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

MenuItemImage::MenuItemImage() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(std::string_view normalPicture,
                                                     std::string_view selectedPicture, Callback callback) {
    auto item = std::make_shared<MenuItemImage>();
    item->setSprites(Sprite::create(normalPicture),
                     selectedPicture.empty() ? nullptr : Sprite::create(selectedPicture));
    item->callback_ = std::move(callback);
    return item;
}

std::shared_ptr<MenuItemImage> MenuItemImage::createWithTextures(TexturePtr normal, TexturePtr selected,
                                                                 Callback callback) {
    auto item = std::make_shared<MenuItemImage>();
    item->setSprites(Sprite::createWithTexture(std::move(normal)),
                     selected ? Sprite::createWithTexture(std::move(selected)) : nullptr);
    item->callback_ = std::move(callback);
    return item;
}

void MenuItemImage::setSprites(SpritePtr normal, SpritePtr selected) {
    normal_ = std::move(normal);
    selectedSprite_ = std::move(selected);
    // Both pictures sit with their bottom-left corner on the item's origin, so they share that
    // corner when swapped; the item's size, and so its touch area, comes from the normal picture
    // alone.
    for (auto* s : {&normal_, &selectedSprite_}) {
        if (!*s) continue;
        (*s)->setAnchorPoint({0, 0});
        (*s)->setPosition(0, 0);
        addChild(*s);
    }
    if (selectedSprite_) selectedSprite_->setVisible(false);
    setContentSize(normal_ ? normal_->getContentSize() : Size{});
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setSelected(false);
}

void MenuItemImage::setSelected(bool selected) {
    selected_ = selected;
    // With no selected picture the normal one stays up, and only the flag changes.
    if (!selectedSprite_) return;
    normal_->setVisible(!selected);
    selectedSprite_->setVisible(selected);
}

void MenuItemImage::activate() {
    if (!callback_) return;
    auto keep = self();         // the callback may remove this item from the tree
    auto callback = callback_;  // ... or replace its own callback
    callback(*this);
}

bool MenuItemImage::containsWorldPoint(Vec2 worldPoint) const {
    Size s = getContentSize();
    return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(worldPoint));
}

Menu::Menu() = default;

std::shared_ptr<Menu> Menu::create(const std::vector<MenuItemImagePtr>& items) {
    auto menu = std::make_shared<Menu>();
    for (auto& item : items) menu->addChild(item);
    return menu;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) release();
}

MenuItemImagePtr Menu::itemAt(Vec2 worldPoint) const {
    const auto& kids = getChildren();
    // Goes from the last child to the first, so where two items overlap the later one takes the
    // tap. Hidden or disabled items are passed over and let one beneath them be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto item = std::dynamic_pointer_cast<MenuItemImage>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    listener_ = std::make_shared<TouchListener>();
    listener_->swallowTouches = true;
    listener_->onBegan = [this](const Touch& t) { return touchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { touchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { touchEnded(t); };
    listener_->onCancelled = [this](const Touch& t) {
        if (t.id == touchId_) release();
    };
    Director::instance().getEventDispatcher().addSceneGraphListener(listener_, this);
}

void Menu::onExit() {
    // The listener's callbacks hold a raw this, so it is taken off the dispatcher as the menu
    // leaves; a press under way is then dropped without a tap.
    if (listener_) Director::instance().getEventDispatcher().removeListener(listener_);
    listener_.reset();
    release();
    Node::onExit();
}

bool Menu::touchBegan(const Touch& touch) {
    // One finger at a time: a second one does not steal the tap in progress.
    if (!enabled_ || !pressed_.expired() || !shownOnScreen(*this)) return false;
    auto item = itemAt(touch.location);
    if (!item) return false;
    pressed_ = item;
    touchId_ = touch.id;
    item->setSelected(true);
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    auto item = pressed_.lock();
    if (!item || touch.id != touchId_) return;
    // Sliding off the item shows it unpressed, sliding back presses it again; the press itself
    // stays held either way.
    item->setSelected(item->isEnabled() && item->containsWorldPoint(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    auto item = pressed_.lock();
    if (!item || touch.id != touchId_) return;
    // Cleared before the callback runs, so that code finds no press in progress. The local item
    // keeps the button alive.
    release();
    // The item may have been disabled, hidden or moved to another parent since the press began, so
    // all of this is tested again.
    bool tapped = item->isEnabled() && item->isVisible() && item->getParent() == this &&
                  item->containsWorldPoint(touch.location);
    if (!tapped) return;
    auto keep = self();  // the callback may remove the menu (a scene switch)
    item->activate();
}

void Menu::release() {
    if (auto item = pressed_.lock()) item->setSelected(false);
    pressed_.reset();
}

}  // namespace eng
