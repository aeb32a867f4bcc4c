#include "scenes/home/LogoView.h"

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/VelkScreenManager.h"
#include "nodes/Sprite.h"

namespace velk {
namespace {

// Registers the factory during static initialisation, before the first scene can be asked for.
const bool registered = VelkScreenManager::setViewFactory(SCENE_LOGO, [] { return LogoView::create(); });

}  // namespace

std::shared_ptr<LogoView> LogoView::create() {
    return createView<LogoView>();
}

void LogoView::onRun() {
    auto size = eng::Director::instance().getWindowSize();
    auto logo = eng::Sprite::create(kPicture);
    addChild(logo);
    logo->setScale(VelkScreenManager::getScreenBigScale());
    logo->setPosition(size.width / 2, size.height / 2);
    namespace act = eng::act;
    runAction(act::sequence(act::delay(kShowSeconds),
                            act::call([] { VelkScreenManager::getInstance()->changeScene(SCENE_HOME); })));
}

}  // namespace velk
