#include "kit/VelkEffectLayer.h"

#include <cstdlib>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/ModalDialogs.h"
#include "kit/NodePlace.h"
#include "kit/PrintScreenView.h"
#include "kit/TouchBinding.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RandomDraw.h"
#include "state/RunInstance.h"

namespace velk {

VelkEffectLayer* VelkEffectLayer::getInstance() {
    return RunInstance<VelkEffectLayer>::get(&VelkEffectLayer::create);
}

std::shared_ptr<VelkEffectLayer> VelkEffectLayer::create() {
    auto layer = std::make_shared<VelkEffectLayer>();
    std::weak_ptr<VelkEffectLayer> weak = layer;
    ModalDialogs::addListener([weak](bool dialogOpen) {
        if (auto effects = weak.lock()) effects->showParticles(!dialogOpen);
    });
    return layer;
}

void VelkEffectLayer::showParticles(bool shown) {
    for (const auto& child : getChildren())
        if (dynamic_cast<eng::ParticleSystem*>(child.get())) child->setVisible(shown);
}

void VelkEffectLayer::addScreenStar() {
    namespace act = eng::act;
    auto size = eng::Director::instance().getWindowSize();
    long width = static_cast<long>(size.width), height = static_cast<long>(size.height);
    for (int i = 0; i < kStarsPerTick; ++i) {
        auto star = eng::Sprite::create("xingxing.png");
        addChild(star);
        star->setScale(0);
        // Draw order of the random numbers: x, y, then the size.
        long x = width > 0 ? randomBelow(width) : 0;
        long y = height > 0 ? randomBelow(height) : 0;
        star->setPosition(static_cast<float>(x), static_cast<float>(y));
        float scale = static_cast<float>(randomBelow(10)) / 10.0f * fit::bigScale();
        star->runAction(act::sequence(act::scaleTo(0.3f, scale), act::rotateTo(0.5f, 20),
                                      act::fadeTo(0.3f, 0), act::removeSelf()));
    }
}

void VelkEffectLayer::addParticle(const std::string& file, eng::Vec2 position, bool sound) {
    auto particle = eng::ParticleSystem::create(file);
    particle->setPosition(position);
    particle->setScale(fit::smallScale());
    particle->setVisible(!ModalDialogs::anyOpen());
    addChild(particle);
    if (sound) VelkSoundManager::getInstance()->onPlayEffect("lingling.mp3");
}

void VelkEffectLayer::addParticle(const std::string& file, const eng::Node* node, bool sound) {
    if (!node) return;
    addParticle(file, worldPosition(*node), sound);
}

void VelkEffectLayer::addPrintScreen() {
    addChild(PrintScreenView::create());
}

bool VelkEffectLayer::onTouchBegan(const eng::Touch&) {
    return getChildByTag(kDraggedToolTag) != nullptr;
}

void VelkEffectLayer::onEnter() {
    schedule("screenStar", kStarInterval, [this](float) {
        if (screenStar_) addScreenStar();
    });
    touches_ = bindTouchHandlers(this);
    eng::Director::instance().getEventDispatcher().addFixedListener(touches_, -2, this);
    eng::Layer::onEnter();
}

void VelkEffectLayer::onExit() {
    unschedule("screenStar");
    eng::Director::instance().getEventDispatcher().removeListener(touches_);
    touches_.reset();
    eng::Layer::onExit();
}

}  // namespace velk
