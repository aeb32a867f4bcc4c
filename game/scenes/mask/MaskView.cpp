#include "scenes/mask/MaskView.h"

#include <string>

#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskCloseUps.h"
#include "scenes/mask/MaskFruit.h"
#include "scenes/mask/MaskToolView.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;
constexpr float kSliceDrop = 200.0f;

// Initialised before the program uses the scene, so the screen manager can build it from
// SCENE_MASK alone; the stored bool just gives the call a place to run.
const bool registered = VelkScreenManager::setViewFactory(SCENE_MASK, [] { return MaskView::create(); });

bool hits(const eng::NodePtr& node, eng::Vec2 at) {
    return VelkBaseView::getIsClickNode(node.get(), at);
}

}  // namespace

std::weak_ptr<MaskView> MaskView::MaskViewInstance;

std::shared_ptr<MaskView> MaskView::create() {
    return createView<MaskView>();
}

void MaskView::onRun() {
    MaskViewInstance = std::static_pointer_cast<MaskView>(self());
    openScreen({"1_bj.csb", ALIGN_CENTER, SCALE_BIG}, {"1.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL});
    getCat()->setVisible(false);
    carousel_.onChosen = [this](int cat) { onCatChosen(cat); };
    carousel_.start(*this, actor_);
    for (const char* sound : {"chuifengji.mp3", "jiandao.mp3", "hecai.mp3", "pentou.mp3", "shua.mp3"})
        VelkSoundManager::getInstance()->onPreloadEffect(sound);
}

eng::NodePtr MaskView::getCat() const {
    return eng::child(getUINode(), "Cat");
}

bool MaskView::onTouchBegan(const eng::Touch& touch) {
    eng::logInfo("dianjia3");
    eng::Vec2 at = touch.getLocation();
    if (!getCat()->isVisible())
        if (auto answer = carousel_.onTouch(at)) return *answer;

    auto cat = getCat();
    auto lian = eng::child(cat, "lian");
    auto left = eng::child(lian, "shuiguoleft"), right = eng::child(lian, "shuiguoright");
    if (hits(left, at) && getFruitTimeUp()) onSliceTapped(*left, leftSliceHome_);
    if (hits(right, at) && getFruitTimeUp()) onSliceTapped(*right, rightSliceHome_);
    onEarTapped(kLeftEar, true, at);
    onEarTapped(kRightEar, false, at);
    onCloseUpsTapped(at);
    return false;
}

void MaskView::onCatChosen(int number) {
    onCatInit();
    auto cat = getCat();
    cat->setOpacity(1);
    cat->setVisible(true);
    VelkData::getInstance()->setCatType(number);
    const auto n = std::to_string(number);
    auto body = eng::child<eng::Sprite>(cat, "mao");
    body->setTexture("1hl/MAO/mao_" + n + ".png");
    eng::child<eng::Sprite>(cat, "maowei")->setTexture("1hl/MAO/maowei" + n + ".png");
    body->setTag(number);
    cat->runAction(act::fadeTo(kFade, 255));
    eng::child(getUINode(), "dengzi2_8")->setVisible(false);
    if (auto panel = MaskToolView::create(std::static_pointer_cast<MaskView>(self()))) addChild(panel);
}

// Puts what later steps reveal at opacity 1, the value the rest of the spa tests for off: a slice
// at 1 is empty, and an ear marker at 1 cannot be tapped.
void MaskView::onCatInit() {
    auto cat = getCat();
    auto lian = eng::child(cat, "lian");
    auto left = eng::child(lian, "shuiguoleft"), right = eng::child(lian, "shuiguoright");
    for (const auto& node :
         {eng::child(cat, "tishi_Leftershi"), eng::child(cat, "tishi_Rightershi"), eng::child(cat, "zhuazi"),
          eng::child(cat, "zhijia"), eng::child(cat, "zhijia_0"), left, right, eng::child(lian, "mianmo")})
        node->setOpacity(1);
    // Recorded while the slices still lie in place, because onSliceTapped lets them fall and then
    // needs the spot to return them to.
    leftSliceHome_ = left->getPosition();
    rightSliceHome_ = right->getPosition();
    for (auto& drop : eng::child(cat, "shuizhu")->getChildren()) drop->setOpacity(1);
    eng::childAtPath(cat, "zaluan/fengchui1_50")->setVisible(false);

    auto erduo = eng::child(cat, "erduo");
    for (const auto* ear : {&kLeftEar, &kRightEar}) {
        eng::child(erduo, ear->frame)->setOpacity(1);
        eng::child(erduo, ear->dirt)->setOpacity(1);
        // The pictures of all three cats are put off, zuoer1 to zuoer3 for the left ear; opening
        // the ear shows just the one for the chosen cat.
        for (int n = 1; n <= kCatCount; ++n)
            eng::child(erduo, std::string(ear->picture) + std::to_string(n))->setOpacity(1);
    }
    for (const auto& closeUp : kClawCloseUps) {
        auto node = eng::child(cat, closeUp.node);
        for (int n = 1; n <= kCatCount; ++n)
            eng::child(node, std::string(closeUp.picture) + std::to_string(n))->setOpacity(1);
    }
    for (int i = 1; i <= 6; ++i) eng::child(cat, "tishi" + std::to_string(i))->setVisible(false);
    onEye();
}

CatEyes MaskView::getFaceEyes() const {
    auto lian = eng::child(getCat(), "lian");
    return {eng::child(lian, "biyan"), eng::findChild(lian, "yanjing")};
}

void MaskView::onEye() {
    actor_.startBlink(*this, getFaceEyes());
}

void MaskView::onCloseEye(bool closed) {
    actor_.closeEyes(getFaceEyes(), closed);
}

int MaskView::getCatNumber() const {
    return eng::child(getCat(), "mao")->getTag();
}

// The slice falls 200 and fades in 0.5 s, then goes back to its place, empty. Its tag is not
// cleared, so the fruit can still be looked up while it falls. Without a known fruit or a live
// panel no tool is brought back.
void MaskView::onSliceTapped(eng::Node& slice, eng::Vec2 home) {
    auto cat = getCat();
    if (auto hand = eng::findChild(cat, "tishi1")) hand->removeFromParent();
    slice.runAction(act::sequence(act::spawn(act::moveBy(kFade, {0, -kSliceDrop}), act::fadeTo(kFade, 1)),
                                  act::place(home)));

    const auto* fruit = findFruitBySliceTag(slice.getTag());
    auto panel = MaskToolView::MaskToolViewInstance.lock();
    if (!fruit || !panel) return;
    auto page = eng::childAtPath(panel->getUINode(), "tool/tool7");
    // Of a locked fruit and its free twin, the twin comes back first if it is the one in use.
    std::string_view name = fruit->tool;
    // A hidden twin is the one in use. For tag 3, chengzi2 comes back if it is hidden; otherwise
    // chengzi does.
    if (!fruit->twin.empty() && !eng::child(page, fruit->twin)->isVisible()) name = fruit->twin;
    auto icon = eng::child(page, name);
    // Shrunk to nothing before it is made visible, so the tool grows in over 0.5 s and does not
    // flash at full size.
    icon->setScale(0);
    icon->setVisible(true);
    VelkDropView::setToolShadowVisible(*icon, true);
    icon->runAction(act::scaleTo(kFade, 1));
}

// Opens an ear only while its marker is fully shown, which the panel grants to one dirty ear at a
// time on its ear page. For the left ear a touch on the tishi2 hand counts as well.
void MaskView::onEarTapped(const EarCloseUp& ear, bool alsoByLayoutHint, eng::Vec2 at) {
    auto cat = getCat();
    auto marker = eng::child(cat, ear.marker);
    if (marker->getOpacity() != 255) return;
    if (!hits(marker, at) && !(alsoByLayoutHint && hits(eng::findChild(getUINode(), "tishi2"), at))) return;
    if (auto hand = eng::findChild(cat, "tishi2")) hand->removeFromParent();
    auto erduo = eng::child(cat, "erduo");
    erduo->setOpacity(255);
    // Turning the marker off also closes the test at the top, so further touches do not open this
    // ear again.
    marker->setOpacity(1);
    eng::child(erduo, ear.frame)->setOpacity(255);
    eng::child(erduo, std::string(ear.picture) + std::to_string(getCatNumber()))->setOpacity(255);
    eng::child(erduo, ear.dirt)->setOpacity(255);
}

// A touch on a hand opens its close-up. Full opacity on the node is also what the panel's claw
// counter looks for before it counts there.
void MaskView::onCloseUpsTapped(eng::Vec2 at) {
    auto cat = getCat();
    for (const auto& closeUp : kClawCloseUps) {
        auto hint = eng::findChild(cat, closeUp.hint);
        if (!hits(hint, at)) continue;
        hint->setVisible(false);
        auto node = eng::child(cat, closeUp.node);
        node->setOpacity(255);
        eng::child(node, std::string(closeUp.picture) + std::to_string(getCatNumber()))->setOpacity(255);
    }
}

void MaskView::onTouchEnded(const eng::Touch&) {
    // Scheduling the same key again changes nothing.
    if (getCat()->isVisible()) schedule("scheduleUpdate", 0, [this](float dt) { scheduleUpdate(dt); });
}

// Waits each frame until both slices are gone and then takes the face mask off. A slice still
// falling is above opacity 1, so the mask stays until the second fade has ended.
void MaskView::scheduleUpdate(float) {
    auto lian = eng::child(getCat(), "lian");
    if (eng::child(lian, "shuiguoleft")->getOpacity() != 1 ||
        eng::child(lian, "shuiguoright")->getOpacity() != 1 || !getFruitTimeUp())
        return;
    // Cleared first, so the following frames stop at the test above and the mask is taken off once
    // per round of fruit.
    setFruitTimeUp(false);
    if (auto panel = MaskToolView::MaskToolViewInstance.lock()) panel->onCloseEye(false);
    eng::child(lian, "mianmo")
        ->runAction(act::sequence(act::fadeTo(kFade, 1), act::call([] {
                                      // The panel is looked up again after the 0.5 s fade, since
                                      // it may have left the stage by then.
                                      if (auto panel = MaskToolView::MaskToolViewInstance.lock()) {
                                          auto mask =
                                              eng::childAtPath(panel->getUINode(), "tool/tool6/mianmo");
                                          mask->setVisible(true);
                                          VelkDropView::setToolShadowVisible(*mask, true);
                                      }
                                  })));
}

}  // namespace velk
