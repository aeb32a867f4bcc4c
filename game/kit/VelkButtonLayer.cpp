#include "kit/VelkButtonLayer.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/Balloons.h"
#include "kit/ModalDialogs.h"
#include "kit/ParentalGateView.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "nodes/Sprite.h"
#include "services/host/VelkSDKManager.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RunInstance.h"

namespace velk {
namespace {

namespace act = eng::act;
using Handler = void (VelkButtonLayer::*)(eng::MenuItemImage*);
using Field = eng::MenuItemImagePtr VelkButtonLayer::*;

void click() {
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
}

void switchTo(CURRENTSCENE scene) {
    VelkScreenManager::getInstance()->changeScene(scene);
}

// A slow breathing pulse that invites a tap, around the scale the button has now.
eng::ActionPtr pulse(const eng::Node& button) {
    return act::repeatForever(
        act::sequence(act::scaleTo(1.5f, button.getScaleX() * 0.9f), act::scaleTo(1.5f, button.getScaleY())));
}

// The settings button swells and vanishes as its partner appears in its place.
eng::ActionPtr popAway() {
    float s = fit::smallScale();
    return act::sequence(act::scaleTo(0.15f, 1.1f * s), act::scaleTo(0.15f, s), act::hide());
}

eng::ActionPtr showLater() {
    return act::sequence(act::delay(VelkButtonLayer::kFoldSeconds), act::show());
}

// Which buttons each scene shows; nullopt leaves a button as it is.
struct SceneButtons {
    CURRENTSCENE scene;
    bool layer;
    std::optional<bool> next, last;
    bool map;
};

constexpr SceneButtons kSceneButtons[] = {
    {SCENE_LOGO, false, std::nullopt, std::nullopt, true},
    {SCENE_HOME, false, std::nullopt, std::nullopt, true},
    {SCENE_MAP, true, false, false, false},
    {SCENE_MASK, true, false, false, true},
    {SCENE_SHOW, true, false, false, true},
    {SCENE_PLAY, true, true, false, true},
    {SCENE_MAKEUP, true, true, false, true},
    {SCENE_DRESS, true, true, false, true},
};

}  // namespace

VelkButtonLayer* VelkButtonLayer::getInstance() {
    return RunInstance<VelkButtonLayer>::get([] {
        auto layer = create();
        layer->onRun();
        return layer;
    });
}

std::shared_ptr<VelkButtonLayer> VelkButtonLayer::create() {
    return std::make_shared<VelkButtonLayer>();
}

void VelkButtonLayer::onRun() {
    struct Button {
        Field field;
        const char* name;
        const char* picture;
        Handler action;
    };
    const Button buttons[] = {
        {&VelkButtonLayer::setOnButton_, "mainbtn_set_on", "mainbtn_set_on.png", &VelkButtonLayer::onSetOn},
        {&VelkButtonLayer::setOffButton_, "mainbtn_set_off", "mainbtn_set_off.png",
         &VelkButtonLayer::onSetOff},
        {&VelkButtonLayer::home_, "mainbtn_home", "mainbtn_home.png", &VelkButtonLayer::onHome},
        {&VelkButtonLayer::musicOn_, "mainbtn_music_on", "mainbtn_music_on.png",
         &VelkButtonLayer::onMusicOff},
        {&VelkButtonLayer::musicOff_, "mainbtn_music_off", "mainbtn_music_off.png",
         &VelkButtonLayer::onMusicOn},
        {&VelkButtonLayer::save_, "mainbtn_save", "mainbtn_save.png", &VelkButtonLayer::onSave},
        {&VelkButtonLayer::common_, "mainbtn_common", "_0000_1.png", &VelkButtonLayer::onCommon},
        {&VelkButtonLayer::more_, "mainbtn_more", "mainbtn_more.png", &VelkButtonLayer::onMore},
        {&VelkButtonLayer::map_, "mainbtn_map", "mainbtn_map.png", &VelkButtonLayer::onMap},
        {&VelkButtonLayer::next_, "mainbtn_next", "mainbtn_next.png", &VelkButtonLayer::onNext},
        {&VelkButtonLayer::last_, "mainbtn_last", "mainbtn_last.png", &VelkButtonLayer::onLast},
        {&VelkButtonLayer::showSave_, "mainbtn_show_save", "mainbtn_save.png", &VelkButtonLayer::onSave},
    };
    const float s = fit::smallScale();
    const float big = fit::bigScale();
    const eng::Size window = eng::Director::instance().getWindowSize();
    for (const Button& b : buttons) {
        Handler action = b.action;
        auto item = eng::MenuItemImage::create(
            b.picture, {}, [this, action](eng::MenuItemImage& tapped) { (this->*action)(&tapped); });
        item->setName(b.name);
        item->setScale(s);
        this->*b.field = item;
    }

    // Drawing order: the settings button and its partner above the column folded under them.
    settingsMenu_ = eng::Menu::create(
        {home_, musicOn_, musicOff_, save_, common_, more_, map_, setOnButton_, setOffButton_});
    settingsMenu_->setName("settings");
    addChild(settingsMenu_);
    wayMenu_ = eng::Menu::create({next_, last_, showSave_});
    wayMenu_->setName("ways");
    addChild(wayMenu_);

    const float rowY = window.height - kTopOffset * big;
    next_->setPosition(window.width - (next_->getContentSize().width / 2 + gap_) * next_->getScaleX(), rowY);
    next_->runAction(pulse(*next_));
    last_->setPosition((last_->getContentSize().width / 2 + gap_) * last_->getScaleX(), rowY);
    last_->runAction(pulse(*last_));
    // The show's way on is its picture: a big camera where next stands elsewhere.
    showSave_->setScale(kShowCameraScale * s);
    showSave_->setPosition(
        window.width - (showSave_->getContentSize().width / 2 + gap_) * showSave_->getScaleX(), rowY);
    showSave_->runAction(pulse(*showSave_));
    showSave_->setVisible(false);
    settingsMenu_->setPosition(last_->getPositionX(), last_->getPositionY() - next_->getScaleY());

    onSetOff(nullptr);
    std::weak_ptr<eng::Node> weak = self();
    ModalDialogs::addListener([weak](bool dialogOpen) {
        if (auto layer = weak.lock()) static_cast<VelkButtonLayer&>(*layer).onDialogOpen(dialogOpen);
    });
}

// A dialog asks for an answer: the navigation lets every touch through to it and goes beneath
// the main layer, under the dialog's grey backdrop (the chooser and the mini-games' dialogs lie
// in the main layer, the others above it in the effects layer); it comes back on top when the
// last dialog goes.
void VelkButtonLayer::onDialogOpen(bool open) {
    for (auto* menu : {settingsMenu_.get(), wayMenu_.get()}) menu->setEnabled(!open);
    eng::Node* main = VelkMainLayer::getInstance();
    eng::Node* const order[] = {VelkBgLayer::getInstance(), open ? this : main, open ? main : this,
                                VelkEffectLayer::getInstance()};
    // The root layers share one z; among equals the later arrival draws on top, and setting a
    // node's z counts as a new arrival, so stepping each in turn away and back restacks them.
    for (eng::Node* layer : order) {
        layer->setLocalZOrder(1);
        layer->setLocalZOrder(0);
    }
}

void VelkButtonLayer::changeScene() {
    CURRENTSCENE scene = VelkScreenManager::getInstance()->getCurrentScene();
    for (const SceneButtons& row : kSceneButtons) {
        if (row.scene != scene) continue;
        setVisible(row.layer);
        if (row.next) next_->setVisible(*row.next);
        if (row.last) last_->setVisible(*row.last);
        map_->setVisible(row.map);
        showSave_->setVisible(scene == SCENE_SHOW);
        return;
    }
}

void VelkButtonLayer::onSetOn(eng::MenuItemImage*) {
    click();
    settingsOpen_ = true;
    setOnButton_->runAction(popAway());
    setOffButton_->runAction(showLater());
    const float s = fit::smallScale();
    const eng::Size picture = setOnButton_->getContentSize();
    const float u = (picture.height + gap_) * s;
    const bool sound = VelkSoundManager::getInstance()->getIsSound();
    struct Step {
        eng::MenuItemImage* button;
        std::optional<bool> visible;
        eng::Vec2 to;
    };
    const Step steps[] = {
        {home_.get(), true, {(picture.width + gap_) * s, 0}},
        {musicOn_.get(), sound, {0, -u}},
        {musicOff_.get(), !sound, {0, -u}},
        {save_.get(), true, {0, -2 * u}},
        {common_.get(), true, {0, -3 * u}},
        {more_.get(), std::nullopt, {0, -4 * u}},
        {map_.get(), std::nullopt, {0, -5 * u}},
    };
    for (const Step& step : steps) {
        step.button->stopAllActions();
        if (step.visible) step.button->setVisible(*step.visible);
        step.button->runAction(act::easeBackOut(act::moveTo(kFoldSeconds, step.to)));
    }
}

void VelkButtonLayer::onSetOff(eng::MenuItemImage*) {
    click();
    settingsOpen_ = false;
    setOnButton_->runAction(showLater());
    setOffButton_->runAction(popAway());
    const float u = (setOnButton_->getContentSize().height + gap_) * fit::smallScale();
    // Everything but more games and map tucks away under the settings button.
    for (auto* button : {musicOn_.get(), musicOff_.get(), save_.get(), common_.get(), home_.get()}) {
        button->stopAllActions();
        button->runAction(act::sequence(act::easeBackIn(act::moveTo(kFoldSeconds, {0, 0})), act::hide()));
    }
    more_->stopAllActions();
    more_->runAction(act::easeBackIn(act::moveTo(kFoldSeconds, {0, -u})));
    map_->stopAllActions();
    map_->runAction(act::easeBackOut(act::moveTo(kFoldSeconds, {0, -2 * u})));
}

void VelkButtonLayer::onHome(eng::MenuItemImage*) {
    onSetOff();
    switchTo(SCENE_HOME);
    click();
}

void VelkButtonLayer::onMap(eng::MenuItemImage*) {
    onSetOff();
    click();
    switchTo(SCENE_MAP);
}

void VelkButtonLayer::onMore(eng::MenuItemImage*) {
    onSetOff();
    ParentalGateView::ask(&VelkSDKManager::onMore);
    click();
}

void VelkButtonLayer::onSave(eng::MenuItemImage*) {
    onSetOff();
    click();
    VelkEffectLayer::getInstance()->addPrintScreen();
}

void VelkButtonLayer::onCommon(eng::MenuItemImage*) {
    ParentalGateView::ask(&VelkSDKManager::onCommon);
}

void VelkButtonLayer::onMusicOff(eng::MenuItemImage*) {
    // The click is cut at once by the sound going off.
    click();
    VelkSoundManager::getInstance()->onStopSound();
    musicOn_->setVisible(VelkSoundManager::getInstance()->getIsSound());
    musicOff_->setVisible(!musicOn_->isVisible());
}

void VelkButtonLayer::onMusicOn(eng::MenuItemImage*) {
    // Silent: the sound is still off when the click is asked for.
    click();
    VelkSoundManager::getInstance()->onPlaySound();
    musicOn_->setVisible(VelkSoundManager::getInstance()->getIsSound());
    musicOff_->setVisible(!musicOn_->isVisible());
}

void VelkButtonLayer::onLast(eng::MenuItemImage*) {
    click();
    switchTo(SCENE_MAP);
    onSetOff();
}

void VelkButtonLayer::onNext(eng::MenuItemImage*) {
    next_->setVisible(false);
    if (VelkScreenManager::getInstance()->getCurrentScene() == SCENE_MASK) {
        addBalloons(*this);
        VelkSoundManager::getInstance()->onPlayEffect("hecai.mp3");
        // The farewell leads to the map only if the child is still in that spa: a switch asked
        // for meanwhile (home, map) must not be overridden seconds later.
        std::weak_ptr<eng::Node> spa = VelkMainLayer::getInstance()->getUINode();
        runAction(act::sequence(act::delay(kFarewellSeconds), act::call([spa] {
                                    auto view = spa.lock();
                                    if (view && view == VelkMainLayer::getInstance()->getUINode() &&
                                        VelkScreenManager::getInstance()->getCurrentScene() == SCENE_MASK)
                                        switchTo(SCENE_MAP);
                                })));
    } else {
        switchTo(SCENE_MAP);
    }
    onSetOff();
}

}  // namespace velk
