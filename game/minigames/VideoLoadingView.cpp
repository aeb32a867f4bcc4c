#include "minigames/VideoLoadingView.h"

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/ModalDialogs.h"
#include "kit/VelkScreenManager.h"
#include "nodes/Sprite.h"

namespace velk {

void VideoLoadingView::onRun() {
    setFixedTouchPriority(kTouchPriority);
    namespace act = eng::act;
    markModal(*this);
    addGrayLayer();
    auto window = eng::Director::instance().getWindowSize();
    auto spinner = eng::Sprite::create(kSpinnerPicture);
    addChild(spinner);
    spinner->setPosition(window.width * 0.5f, window.height * 0.5f);
    spinner->setScale(VelkScreenManager::getScreenBigScale680_1024());
    auto* turning = spinner.get();
    spinner->runAction(act::repeatForever(act::sequence(act::rotateTo(1.0f, 180), act::rotateTo(1.0f, 360),
                                                        act::call([turning] { turning->setRotation(0); }))));
}

}  // namespace velk
