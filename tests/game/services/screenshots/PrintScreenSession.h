// Helpers of the screenshot tests: the game (drawing headless) in an activity whose picture is
// easy to read — a green background, a blue view over the left half that takes every touch it
// gets, and a red square in the effects layer — with the overlay opened the way a child does it
// (settings button, then the save button of the fold-out).
#pragma once

#include <memory>
#include <string>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "TestView.h"
#include "director/Director.h"
#include "kit/PrintScreenView.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Layer.h"

namespace velk::test {

constexpr eng::Color4B kBackground{0, 160, 0, 255}, kView{0, 0, 255, 255}, kEffect{255, 0, 0, 255};

inline bool sameColour(eng::Color4B a, eng::Color4B b) {
    auto near = [](int x, int y) { return x - y <= 2 && y - x <= 2; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// A pixel of an image (rows top first) at a window point (y up).
inline eng::Color4B pixelOf(const eng::Image& image, eng::Vec2 at) {
    return image.pixel(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
}

class PrintScreenSession {
public:
    static constexpr eng::Vec2 kEffectSquare{600, 300};  // bottom-left corner, 60 x 60

    explicit PrintScreenSession(eng::Size window = {768, 1024}) : game({.window = window, .pixels = true}) {
        VelkScreenManager::getInstance()->changeScene(SCENE_PLAY);
        game.step(1.2f);
        auto square = eng::LayerColor::create(kEffect, 60, 60);
        square->setPosition(kEffectSquare);
        VelkEffectLayer::getInstance()->addChild(square);
    }

    void open() {
        game.tap("settings/mainbtn_set_on");
        game.step(0.3f);  // the settings column folds out in 0.3 s
        game.tap("settings/mainbtn_save");
    }
    // E-mail asks the grown-ups' gate first; a grown-up answers it.
    void press(const std::string& button) {
        game.tap("PrintScreenView/root/" + button);
        if (button == "email") game.tap("ParentalGateView/root/answer");
    }

    // The open overlay, or null.
    std::shared_ptr<PrintScreenView> overlay() const {
        for (auto& child : VelkEffectLayer::getInstance()->getChildren())
            if (auto view = std::dynamic_pointer_cast<PrintScreenView>(child)) return view;
        return nullptr;
    }
    eng::NodePtr part(const std::string& name) const {
        auto view = overlay();
        return eng::child(view ? view->getUINode() : nullptr, name);
    }
    std::shared_ptr<TestView> view() const { return view_.lock(); }
    void paintView(eng::Color4B colour) { viewColour_->setColor({colour.r, colour.g, colour.b}); }

    GameHarness game;

private:
    std::shared_ptr<TestView> build() {
        const eng::Size window = eng::Director::instance().getWindowSize();
        auto view = TestView::create(
            {.name = "activity", .takesTouches = true, .area = {0, 0, window.width, window.height}});
        auto left = eng::LayerColor::create(kView, window.width / 2, window.height);
        view->addChild(left, -1);
        viewColour_ = left;
        VelkBgLayer::getInstance()->setBgNode(eng::LayerColor::create(kBackground));
        view_ = view;
        return view;
    }

    ScopedSceneView play_{SCENE_PLAY, [this] { return build(); }};
    std::weak_ptr<TestView> view_;
    std::shared_ptr<eng::LayerColor> viewColour_;
};

}  // namespace velk::test
