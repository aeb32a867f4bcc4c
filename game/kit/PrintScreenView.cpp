#include "kit/PrintScreenView.h"

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/ModalDialogs.h"
#include "kit/ParentalGateView.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "services/host/VelkSDKManager.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/screenshots/VelkPrintScreenManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

// Tested in this order; the first hit is the button the touch began on.
constexpr const char* kButtons[] = {"close", "email", "photo"};

}  // namespace

void PrintScreenView::onRun() {
    setName("PrintScreenView");
    markModal(*this);
    bannerWasVisible_ = VelkData::getInstance()->getBannerVisible();
    VelkSDKManager::hideBanner();
    VelkSoundManager::getInstance()->onPlayEffect(kSound);

    const eng::Size window = eng::Director::instance().getWindowSize();
    auto backdrop = eng::Sprite::create(kBackdrop);
    backdrop->setName("backdrop");
    backdrop->setScale(VelkScreenManager::getScreenBigScale());
    backdrop->setPosition(window.width / 2, window.height / 2);
    addChild(backdrop);

    auto ui = VelkReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FULL);
    setUINode(ui);
    addChild(ui);

    // Taken while this overlay is not on screen yet, so it shows only what lies beneath.
    if (auto picture = VelkPrintScreenManager::getInstance()->printScreen()) {
        eng::child(ui, "png")->addChild(picture);
        fitPicture(*picture);
    }
    keepButtonShapes();
}

// The whole window shrinks into the frame: the picture takes the size "core" has on screen
// relative to the layout ("png" and "core" share a parent).
void PrintScreenView::fitPicture(eng::Node& picture) {
    const eng::Size window = eng::Director::instance().getWindowSize();
    auto core = eng::child(getUINode(), "core");
    const eng::Size frame = core->getContentSize();
    picture.setScale(frame.width * core->getScaleX() / window.width,
                     frame.height * core->getScaleY() / window.height);
}

// The layout is stretched to the window; the buttons take back the smaller of its two scales
// so they stay round.
void PrintScreenView::keepButtonShapes() {
    auto ui = getUINode();
    const float sx = ui->getScaleX(), sy = ui->getScaleY();
    for (const char* name : kButtons) {
        auto button = eng::child(ui, name);
        if (sx > sy)
            button->setScaleX(sy / sx);
        else
            button->setScaleY(sx / sy);
    }
}

// A big tick pops up over the picture, with a chime, and fades: "it is kept".
void PrintScreenView::showSaved() {
    namespace act = eng::act;
    auto ui = getUINode();
    if (auto old = getChildByName(kSavedName)) old->removeFromParent();
    auto tick = eng::Sprite::create(kSavedPicture);
    tick->setName(kSavedName);
    auto core = eng::child(ui, "core");
    tick->setPosition(ui->convertToWorldSpace(core->getPosition()));
    const float scale = 2 * VelkScreenManager::getScreenSmallScale();
    tick->setScale(0);
    addChild(tick);
    VelkSoundManager::getInstance()->onPlayEffect(kSavedSound);
    tick->runAction(act::sequence(act::easeBackOut(act::scaleTo(0.3f, scale)),
                                  act::delay(kSavedSeconds - 0.6f), act::fadeOut(0.3f), act::removeSelf()));
}

bool PrintScreenView::onTouchBegan(const eng::Touch& touch) {
    setClickNode(nullptr);
    for (const char* name : kButtons) {
        auto button = eng::child(getUINode(), name);
        if (getIsClickNode(button.get(), touch.getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;
}

void PrintScreenView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (!button) return;
    auto* pictures = VelkPrintScreenManager::getInstance();
    if (button->getName() == "email") {
        ParentalGateView::ask([pictures] { pictures->sendEmailPrintScreen(); });
    } else if (button->getName() == "photo") {
        pictures->savePrintScreen();
        showSaved();
    } else {
        if (bannerWasVisible_) VelkSDKManager::showBanner();
        auto keepAlive = self();  // until this handler returns
        removeFromParent();
    }
}

}  // namespace velk
