// A view for tests: a named VelkBaseView with a square of known size (so it can be hit), that
// takes touches on that square when asked and remembers what it heard. Optionally it hands a
// background node to the background layer when built, as the activity views do.
#pragma once

#include <string>
#include <vector>

#include "kit/VelkBaseView.h"
#include "kit/VelkBgLayer.h"

namespace velk::test {

class TestView : public VelkBaseView {
public:
    struct Options {
        std::string name = "testview";
        bool takesTouches = false;
        bool withBackground = false;
        eng::Rect area{0, 0, 100, 100};  // window pixels
    };

    static std::shared_ptr<TestView> create(Options options) {
        auto view = std::make_shared<TestView>();
        view->options_ = std::move(options);
        if (!view->init()) return nullptr;
        return view;
    }
    static std::shared_ptr<TestView> create(std::string name) {
        Options o;
        o.name = std::move(name);
        return create(std::move(o));
    }

    void onRun() override {
        setName(options_.name);
        auto area = eng::Node::create();
        area->setName(options_.name + ".area");
        area->setPosition(options_.area.origin);
        area->setContentSize(options_.area.size);
        addChild(area);
        setUINode(area);
        if (options_.withBackground) {
            auto bg = eng::Node::create();
            bg->setName(options_.name + ".bg");
            setUIBgNode(bg);
            VelkBgLayer::getInstance()->setBgNode(bg);
        }
    }
    bool onTouchBegan(const eng::Touch& touch) override {
        heard.push_back("began");
        return options_.takesTouches && getIsClickNode(getUINode().get(), touch.getLocation());
    }
    void onTouchMoved(const eng::Touch&) override { heard.push_back("moved"); }
    void onTouchEnded(const eng::Touch&) override { heard.push_back("ended"); }

    std::vector<std::string> heard;

private:
    Options options_;
};

}  // namespace velk::test
