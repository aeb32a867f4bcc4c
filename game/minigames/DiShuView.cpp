#include "minigames/DiShuView.h"

#include "actions/Actions.h"
#include "kit/VelkEffectLayer.h"
#include "minigames/DaDiShuView.h"
#include "nodes/Sprite.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RandomDraw.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr const char* kHitSound = "minigame/dishu/dadishu.mp3";
constexpr const char* kBombSound = "minigame/dishu/zhadan.mp3";
constexpr const char* kHitBurst = "minigame/dishu/jida.plist";
constexpr const char* kBombBurst = "minigame/dishu/baozha.plist";

}  // namespace

void DiShuView::onRun() {
    isZhaDan_ = randomBelow(4) == 0;
    auto picture = eng::Sprite::create(isZhaDan_ ? kBombPicture : kMolePicture);
    picture->setName("dishu");
    picture->setPosition(0, 0);
    addChild(picture);
    // Runs 0.2 + 1.2 + 0.2 = 1.6 s in all, and the last step reports the mole as missed.
    picture->runAction(act::sequence(act::moveTo(kMoveSeconds, {0, kRise}), act::delay(kUpSeconds),
                                     act::moveTo(kMoveSeconds, {0, 0}),
                                     act::call([this] { onDied(false); })));
}

void DiShuView::onGone() {
    // The game's list may hold one of the last references, so this one lasts until the children
    // are removed.
    auto keep = self();
    if (auto game = getGameView()) game->removeDiShu(this);
    removeAllChildren();
}

void DiShuView::onDied(bool hit) {
    // Set before any waiting, because the game goes on finding this mole in its list during the
    // 0.3 s freeze.
    isDied_ = true;
    if (!hit) {
        onGone();
        return;
    }
    auto picture = getChildByName("dishu");
    if (!picture) return;
    // Besides freezing the picture, this cancels the pending onDied(false), which would otherwise
    // take the mole away as missed.
    picture->stopAllActions();
    // The picture may be gone when the wait ends; the weak reference then fails to lock and
    // nothing is scored or played.
    std::weak_ptr<eng::Node> frozen = picture;
    runAction(act::sequence(act::delay(kStruckSeconds), act::call([this, frozen] {
                                auto struck = frozen.lock();
                                if (!struck) return;
                                auto* sound = VelkSoundManager::getInstance();
                                auto* effects = VelkEffectLayer::getInstance();
                                if (isZhaDan_) {
                                    sound->onPlayEffect(kBombSound);
                                    // The burst is given the picture while it still hangs in the
                                    // scene; onGone takes it out.
                                    effects->addParticle(kBombBurst, struck.get(), true);
                                    onGone();
                                    return;
                                }
                                sound->onPlayEffect(kHitSound);
                                effects->addParticle(kHitBurst, struck.get(), true);
                                if (auto game = getGameView()) game->onMoleScored();
                                // The hole stays taken during the hop, so a struck mole frees it
                                // after about 0.3 + 0.2 = 0.5 s.
                                struck->runAction(
                                    act::sequence(act::jumpTo(kHopSeconds, {0, 0}, kHopHeight, 1),
                                                  act::call([this] { onGone(); })));
                            })));
}

}  // namespace velk
