#include "scenes/home/HomeView.h"

#include "actions/Actions.h"
#include "kit/ParentalGateView.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "services/host/VelkSDKManager.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

namespace act = eng::act;

const bool registered = VelkScreenManager::setViewFactory(SCENE_HOME, [] { return HomeView::create(); });

// The buttons, in the order a touch tests them.
constexpr const char* kButtons[] = {"start", "common", "moregame"};

// A button still at scale 0 has shrunk to a point; a finger landing exactly there must not
// press it before it has grown in.
bool pressed(const eng::Node* button, eng::Vec2 at) {
    if (!button || button->getScaleX() == 0 || button->getScaleY() == 0) return false;
    return VelkBaseView::getIsClickNode(button, at);
}

// Lasts twice `seconds` and ends at `from`. The first leg starts at whatever scale the node has,
// so `from` need not be its current scale.
eng::ActionPtr bounce(float from, float peak, float seconds) {
    return act::sequence(act::easeBackOut(act::scaleTo(seconds, peak)),
                         act::easeBackOut(act::scaleTo(seconds, from)));
}

}  // namespace

std::shared_ptr<HomeView> HomeView::create() {
    return createView<HomeView>();
}

void HomeView::onRun() {
    auto bg = VelkReaderManager::getNodeFromStudio("kaichang_beijing.csb", ALIGN_CENTER, SCALE_BIG);
    setUIBgNode(bg);
    VelkBgLayer::getInstance()->setBgNode(bg);
    auto ui = VelkReaderManager::getNodeFromStudio("kaichang.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL);
    setUINode(ui);
    addChild(ui);
    // Must be read before onTitleStart sets the scale to 0, or the pulse and the press would
    // bounce around 0.
    startScale_ = eng::child(ui, "start")->getScale();
    onTitleStart();
}

void HomeView::onTitleStart() {
    auto ui = getUINode();
    auto title = eng::child(ui, "title");
    eng::Vec2 rest = title->getPosition();
    // The layout's position is the resting place, so it is read first and the title is then lifted
    // to fall back to it.
    title->setPositionY(rest.y + kTitleDrop);
    title->runAction(act::sequence(act::easeBackOut(act::moveTo(0.5f, rest)), act::scaleTo(0.1f, 1.1f, 0.8f),
                                   act::scaleTo(0.1f, 0.9f, 1.1f), act::scaleTo(0.1f, 1.0f)));
    auto common = eng::child(ui, "common");
    auto start = eng::child(ui, "start");
    common->setScale(0);
    start->setScale(0);
    common->runAction(act::sequence(act::delay(kButtonsDelay), act::scaleTo(0.5f, 1.0f)));
    // The start button has no growing action of its own: the first bounce of the pulse takes it
    // from 0 to 1.1 times its resting scale.
    runAction(act::sequence(act::delay(kButtonsDelay), act::call([this] { Action(); })));
}

void HomeView::Action() {
    eng::child(getUINode(), "start")
        ->runAction(act::repeatForever(bounce(startScale_, startScale_ * 1.1f, 0.5f)));
}

void HomeView::onStart() {
    auto start = eng::child(getUINode(), "start");
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", start.get(), false);
    // The endless pulse would keep changing the scale during the press. It can be stopped at any
    // point of its swing, hence the reset to the resting scale.
    start->stopAllActions();
    start->setScale(startScale_);
    // Two legs of 0.1 s, so the map is asked for 0.2 s after the press.
    start->runAction(act::sequence(bounce(startScale_, startScale_ * 1.1f, 0.1f), act::call([] {
                                       VelkScreenManager::getInstance()->changeScene(SCENE_MAP);
                                   })));
}

bool HomeView::onTouchBegan(const eng::Touch& touch) {
    // onTouchEnded leaves its button remembered, so one from an earlier touch is dropped here
    // unless it is the start button.
    if (auto remembered = getClickNode()) {
        if (remembered->getName() == "start") return false;
        setClickNode(nullptr);
    }
    auto ui = getUINode();
    for (const char* name : kButtons) {
        auto button = eng::child(ui, name);
        if (pressed(button.get(), touch.getLocation())) {
            setClickNode(button);
            return true;
        }
    }
    return false;
}

void HomeView::onTouchEnded(const eng::Touch&) {
    auto remembered = getClickNode();
    if (!remembered) return;
    const std::string& name = remembered->getName();
    if (name == "start")
        onStart();
    else if (name == "common")
        ParentalGateView::ask(&VelkSDKManager::onCommon);
    else if (name == "moregame")
        ParentalGateView::ask(&VelkSDKManager::onMore);
}

void HomeView::onTouchCancelled(const eng::Touch&) {
    // A start button left remembered would make the title refuse every later touch.
    setClickNode(nullptr);
}

}  // namespace velk
