#include "kit/Balloons.h"

#include <string>

#include "actions/Actions.h"
#include "director/Director.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "state/RandomDraw.h"

namespace velk {
namespace {

constexpr float kSecondRowDelay = 0.8f;

void addBalloon(eng::Node& parent, int index) {
    namespace act = eng::act;
    const eng::Size window = eng::Director::instance().getWindowSize();
    const int n = index % 4 + 1;
    auto balloon = eng::Sprite::create("common/qiu" + std::to_string(n) + ".png");
    parent.addChild(balloon);
    balloon->setScale(2 * fit::smallScale());
    const float halfHeight = balloon->getContentSize().height * balloon->getScaleY() / 2;
    balloon->setPosition(window.width / 5 * static_cast<float>(n), -halfHeight);
    // 1.0 to 2.9 s to rise, so the balloons drift apart.
    const long r = randomBelow(20);
    auto rise = act::sequence(
        act::moveBy(static_cast<float>(r + 10) / 10.0f, {0, window.height + halfHeight}), act::removeSelf());
    balloon->runAction(index < kBalloonCount / 2 ? rise : act::sequence(act::delay(kSecondRowDelay), rise));
}

}  // namespace

void addBalloons(eng::Node& parent) {
    for (int i = 0; i < kBalloonCount; ++i) addBalloon(parent, i);
}

}  // namespace velk
