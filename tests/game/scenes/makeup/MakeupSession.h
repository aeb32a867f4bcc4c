// Helpers of the makeup tests: the game booted into the makeup scene with a chosen cat (or
// walked there through the map), pages turned by swiping the panel, and brushes pulled out of
// the panel and stroked over a layer of the cat's face the way a finger does it — the finger is
// put where the tilted brush's tip lands on the layer.
#pragma once

#include <memory>
#include <string>

#include "GameHarness.h"
#include "PanelGestures.h"
#include "app/GameEntry.h"
#include "kit/VelkMainLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "paint/VelkDrawManager.h"
#include "render/Image.h"
#include "render/Texture.h"
#include "scenes/makeup/MakeUpListView.h"
#include "scenes/makeup/MakeUpToolView.h"
#include "scenes/makeup/MakeUpTools.h"
#include "scenes/makeup/MakeUpView.h"
#include "state/VelkData.h"

namespace velk::test {

class MakeupSession {
public:
    // Boots the game with cat `cat` chosen, straight into the makeup scene unless told not to.
    explicit MakeupSession(HarnessOptions options = {}, int cat = 1, bool enter = true) : game(options) {
        VelkData::getInstance()->setCatType(cat);
        if (!enter) return;
        changeScene("SCENE_MAKEUP");
        game.step(1.2f);
    }

    std::shared_ptr<MakeUpView> scene() const {
        return std::dynamic_pointer_cast<MakeUpView>(VelkMainLayer::getInstance()->getUINode());
    }
    std::shared_ptr<MakeUpToolView> panel() const { return scene()->getToolView(); }
    std::shared_ptr<MakeUpListView> list() const { return scene()->getListView(); }
    // A node of the panel's layout, "tool/tool1/yanxianbi".
    eng::NodePtr tool(const std::string& path) const { return eng::childAtPath(panel()->getUINode(), path); }
    // A node of the current cat's face, "yanxian".
    eng::NodePtr face(const std::string& path) const { return eng::childAtPath(scene()->getCat(), path); }

    // Swipes the panel sideways, one page a swipe, until `page` shows.
    void goToPage(int page) { swipeToPage(game, *panel(), *tool("bg"), page); }

    // Taps the list's icon of item `number` (1 first), scrolling it into view if need be.
    void choose(int number) { chooseInList(game, *list(), number); }

    // Presses the tool and pulls it up into a drag; the finger stays down.
    void pickUp(const std::string& toolPath) { finger = pullUp(game, *tool(toolPath)); }

    // Where the brush in hand works for a finger at the origin: the tip of the brush tilted by
    // -45 degrees, (w x -0.70710677 x sx, h x 0.5 x 0.70710677 x sy) for a copy of content size
    // (w, h) and scale (sx, sy).
    eng::Vec2 tipOffset() const {
        auto copy = panel()->getDropingView();
        if (!copy) return {};
        const eng::Size size = copy->getContentSize();
        return {size.width * -0.70710677f * copy->getScaleX(),
                size.height * 0.5f * 0.70710677f * copy->getScaleY()};
    }

    // Strokes the brush tip across the node from its left to its right edge at `heights`
    // (fractions of its box, from the bottom), a few pixels a frame.
    void strokeOver(const eng::NodePtr& node, std::initializer_list<float> heights = {0.5f}) {
        auto box = node->getBoundingBox();
        auto* parent = node->getParent();
        auto origin = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
        auto far =
            parent
                ? parent->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height})
                : eng::Vec2{box.origin.x + box.size.width, box.origin.y + box.size.height};
        const eng::Vec2 offset = tipOffset();
        for (float h : heights) {
            const float y = origin.y + (far.y - origin.y) * h;
            for (int i = 0; i <= 24; ++i) {
                const float x = origin.x + (far.x - origin.x) * (0.05f + 0.9f * i / 24.0f);
                finger = eng::Vec2{x, y} - offset;
                game.touchMove(finger);
                game.frames(1);
            }
        }
    }

    void drop() {
        game.touchUp(finger);
        game.frames(1);
    }

    // A locked tool opened the way a child opens it: a tap, the video, its close.
    void unlockByVideo(const std::string& toolPath) {
        onRewardVideoSuccess();
        game.tap(toolPath);
        onRewardVideoClose();
        game.step(0.7f);
    }

    // Picks the tool up, strokes it over the face layer and puts it down; then the copy flies home.
    void paint(const std::string& toolPath, const std::string& layer,
               std::initializer_list<float> heights = {0.5f}) {
        pickUp(toolPath);
        strokeOver(face(layer), heights);
        drop();
        game.step(0.7f);
    }

    // The picture a sprite of the scene shows.
    static std::string pictureOf(const eng::NodePtr& node) {
        auto sprite = std::dynamic_pointer_cast<eng::Sprite>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->name() : std::string();
    }

    // How many pixels of a face layer's canvas now match the picture `source` where it is not
    // clear: the paint it has laid.
    static int paintedFrom(const std::string& canvas, const std::string& source) {
        auto painted = VelkDrawManager::getInstance()->getInitImageIcon(canvas);
        auto picture = eng::Image::loadAsset(source);
        if (!painted || !picture) return -1;
        int count = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                if (picture->pixel(x, y).a > 0 && painted->pixel(x, y) == picture->pixel(x, y)) ++count;
        return count;
    }

    GameHarness game;
    eng::Vec2 finger;
};

}  // namespace velk::test
