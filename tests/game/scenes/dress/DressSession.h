// Helpers of the dress-up tests: the game booted straight into dress-up (the earlier scenes of a
// run are played elsewhere), the category panel's pages turned by a swipe, a category opened and
// its item tapped or pulled out of the list the way a finger does it, and the cat's slots read
// back by the pictures they show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/GameEntry.h"
#include "director/Director.h"
#include "kit/VelkMainLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "scenes/dress/DressListView.h"
#include "scenes/dress/DressView.h"
#include "state/VelkData.h"

namespace velk::test {

class DressSession {
public:
    // With `madeUpFace`, a picture stands in for the face the makeup scene leaves behind.
    explicit DressSession(HarnessOptions options = {}, int cat = 1, bool madeUpFace = false) : game(options) {
        VelkData::getInstance()->setCatType(cat);
        if (madeUpFace) VelkData::getInstance()->setSaveFace(eng::RenderTexture::create(64, 64));
        changeScene("SCENE_DRESS");
        game.step(1.2f);
    }

    std::shared_ptr<DressView> scene() const {
        return std::dynamic_pointer_cast<DressView>(VelkMainLayer::getInstance()->getUINode());
    }
    eng::NodePtr cat(const std::string& path) const { return eng::childAtPath(scene()->getCat(), path); }
    // The picture a picture slot shows.
    std::string picture(const std::string& slot) const {
        auto sprite = std::dynamic_pointer_cast<eng::Sprite>(cat(slot));
        return sprite ? sprite->getPictureName() : "(not a sprite)";
    }
    // The pictures of a holder's children.
    std::vector<std::string> held(const std::string& holder) const {
        std::vector<std::string> out;
        for (auto& child : cat(holder)->getChildren())
            if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(child))
                out.push_back(sprite->getPictureName());
        return out;
    }

    // Swipes the panel one page to the left (on) or right (back).
    void turnPage(bool on) {
        const auto window = eng::Director::instance().getWindowSize();
        const float y = 40, from = window.width * (on ? 0.8f : 0.2f), to = window.width * (on ? 0.2f : 0.8f);
        game.dragAt({from, y}, {to, y}, 0.3f);
        game.step(0.4f);
    }
    // Taps a category tool and lets the list slide in and finish its intro scroll.
    void openCategory(const std::string& tool) {
        game.tap(tool);
        game.step(0.7f);
    }
    std::shared_ptr<VelkListIconView> icon(const std::string& name) const {
        for (auto& shown : scene()->getListView()->getIcons())
            if (shown->getName() == name) return shown;
        ADD_FAILURE() << "no icon " << name << " in the list";
        return VelkListIconView::create();
    }
    void tapItem(const std::string& name) {
        game.tapAt(GameHarness::centreOf(*icon(name)));
        game.step(0.7f);  // the flights take 0.5 s
    }
    // Pulls an item out of the list sideways and lets it go over the middle of the screen.
    void pullOut(const std::string& name) {
        const eng::Vec2 from = GameHarness::centreOf(*icon(name));
        const auto window = eng::Director::instance().getWindowSize();
        game.dragAt(from, {window.width * 0.3f, window.height * 0.5f}, 0.5f);
        game.step(0.7f);  // the arrival takes 0.6 s
    }

    GameHarness game;
};

}  // namespace velk::test
