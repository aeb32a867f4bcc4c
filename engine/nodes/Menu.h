// Tap buttons: a Menu node holding MenuItemImage children. The menu listens to touches through
// the director's event dispatcher (scene-graph priority, the listener owned by the menu node, so
// it follows the menu's place in the drawing order and goes quiet off stage or paused). It
// claims, and swallows, a touch that begins on one of its visible, enabled items, tested in the
// item's own space against its content rectangle. The item shows its selected picture while the
// finger is over it, and its callback runs when the finger lifts over the item the touch began
// on; sliding off and lifting elsewhere cancels the tap, which is what a child expects.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Node.h"
#include "input/Listeners.h"
#include "nodes/Sprite.h"

namespace eng {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage&)>;
    // Without a selected picture the normal one shows in every state. A missing picture gives
    // an item of size 0 (and the sprite's report).
    static std::shared_ptr<MenuItemImage> create(std::string_view normalPicture,
                                                 std::string_view selectedPicture = {},
                                                 Callback callback = {});
    static std::shared_ptr<MenuItemImage> createWithTextures(TexturePtr normal, TexturePtr selected = {},
                                                             Callback callback = {});
    MenuItemImage();
    const char* typeName() const override { return "MenuItemImage"; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Runs the callback, as a completed tap does.
    void activate();
    // Whether a window point falls inside the item's content rectangle.
    bool containsWorldPoint(Vec2 worldPoint) const;

    const SpritePtr& getNormalSprite() const { return normal_; }
    const SpritePtr& getSelectedSprite() const { return selectedSprite_; }

private:
    void setSprites(SpritePtr normal, SpritePtr selected);
    SpritePtr normal_, selectedSprite_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

using MenuItemImagePtr = std::shared_ptr<MenuItemImage>;

class Menu : public Node {
public:
    static std::shared_ptr<Menu> create(const std::vector<MenuItemImagePtr>& items = {});
    Menu();
    const char* typeName() const override { return "Menu"; }

    // A disabled menu lets every touch through.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The topmost visible, enabled item under a window point, or null.
    MenuItemImagePtr itemAt(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void release();

    TouchListenerPtr listener_;
    std::weak_ptr<MenuItemImage> pressed_;
    int touchId_ = 0;
    bool enabled_ = true;
};

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace eng
