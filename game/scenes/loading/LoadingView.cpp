#include "scenes/loading/LoadingView.h"

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/VelkScreenManager.h"
#include "nodes/Sprite.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {

namespace {
const bool registered = VelkScreenManager::setLoadingViewFactory([] { return LoadingView::create(); });
}  // namespace

std::shared_ptr<LoadingView> LoadingView::create() {
    return createView<LoadingView>();
}

void LoadingView::onRun() {
    auto size = eng::Director::instance().getWindowSize();
    auto picture = eng::Sprite::create("loading.png");
    addChild(picture);
    picture->setPosition(size.width / 2, size.height / 2);
    picture->setScale(VelkScreenManager::getScreenBigScale());
    // The preloading runs in one callback; the short delay gives the picture time to be drawn
    // first.
    runAction(eng::act::sequence(eng::act::delay(0.1f), eng::act::call([this] { onPreloadMusic(); })));
}

void LoadingView::onPreloadMusic() {
    auto* sound = VelkSoundManager::getInstance();
    // An effect not named here is not preloaded by this view.
    for (const char* effect :
         {"click_btn.mp3", "lingling.mp3", "shizhong.mp3", "xiangji.mp3", "pengzhuang.mp3", "xingxing.mp3"})
        sound->onPreloadEffect(effect);
}

}  // namespace velk
