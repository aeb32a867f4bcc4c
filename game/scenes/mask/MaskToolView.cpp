#include "scenes/mask/MaskToolView.h"

#include <algorithm>

#include "actions/Actions.h"
#include "app/VelkData.h"
#include "app/VelkReaderManager.h"
#include "app/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "minigames/VelkLockManager.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "platform/VelkSoundManager.h"
#include "scenes/mask/FruitClock.h"
#include "scenes/mask/MaskCloseUps.h"
#include "scenes/mask/MaskToolEffect.h"
#include "scenes/mask/MaskTools.h"
#include "scenes/mask/MaskView.h"
#include "views/VelkButtonLayer.h"
#include "views/VelkEffectLayer.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;
constexpr float kJumpTime = 0.5f;
constexpr float kJumpHeight = 50.0f;
constexpr float kPulseStage = 1.5f;
constexpr int kShampooPage = 2, kShowerPage = 3, kTowelPage = 4, kEarPage = 8, kClawPage = 9;

eng::ActionPtr jumpInPlace() {
    return act::jumpBy(kJumpTime, {0, 0}, kJumpHeight, 1);
}

bool hasOpacity(const eng::NodePtr& node, uint8_t opacity) {
    return node->getOpacity() == opacity;
}

void hideIfAny(const eng::NodePtr& node) {
    if (node) node->setVisible(false);
}

}  // namespace

std::weak_ptr<MaskToolView> MaskToolView::MaskToolViewInstance;

std::shared_ptr<MaskToolView> MaskToolView::create() {
    return createView<MaskToolView>();
}

void MaskToolView::onRun() {
    auto ui = VelkReaderManager::getNodeFromStudio("1_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X);
    setUINode(ui);
    addChild(ui);
    setMaxPage(kPages);
    onInitPage(false);
    stepDone_.assign(STEP_COUNT, false);
    auto* locks = VelkLockManager::getInstance();
    for (auto& page : eng::child(ui, "tool")->getChildren())
        for (auto& tool : page->getChildren()) locks->addNodeLock(tool.get());
    ToolInit();
    MaskToolViewInstance = std::static_pointer_cast<MaskToolView>(self());
}

void MaskToolView::ToolInit() {
    auto ui = getUINode();
    auto clock = eng::child(ui, "biao");
    clock->setVisible(false);
    clock->setScale(0);
    eng::childAtPath(ui, "tool/tool10/mianmo_on")->setVisible(false);
}

void MaskToolView::onExit() {
    if (MaskToolViewInstance.lock().get() == this) MaskToolViewInstance.reset();
    MoveToolView::onExit();
}

MaskView* MaskToolView::getScene() const {
    return dynamic_cast<MaskView*>(getParent());
}

eng::NodePtr MaskToolView::getCat() const {
    if (auto* scene = getScene()) return scene->getCat();
    return eng::child(getUINode(), "Cat");
}

void MaskToolView::onCloseEye(bool closed) {
    if (auto* scene = getScene()) scene->onCloseEye(closed);
}

void MaskToolView::washAwayFoam(eng::Node& foam) {
    foam.runAction(act::sequence(act::scaleTo(kFade, 0), act::removeSelf()));
}

void MaskToolView::startEarMarker(eng::Node& marker) {
    marker.setOpacity(255);
    marker.runAction(act::repeatForever(act::rotateBy(0.5f, 360)));
}

void MaskToolView::onDecodePage() {
    int page = getCurrentPage();
    onStopJumpTool();
    auto cat = getCat();
    // Foam stays while the child goes from shampoo to shower; anywhere else it is gone.
    if (page != kShampooPage && page != kShowerPage) {
        auto foamAreas = eng::child(cat, "paopao")->getChildren();
        for (auto& foam : foamAreas)
            if (foam->getName() != "paopao") washAwayFoam(*foam);
    }
    decodeEars(page);
    decodeClaws(page);
    decodePuffBox();
    // Face drops stay from the shower to the towel.
    if (page != kShowerPage && page != kTowelPage) {
        for (auto& drop : eng::child(cat, "shuizhu")->getChildren()) {
            if (drop->getName() != "lianshi") continue;
            drop->setOpacity(1);
            drop->removeAllChildren();
        }
    }
    onCloseEye(false);
}

void MaskToolView::decodeEars(int page) {
    auto cat = getCat();
    auto leftMarker = eng::child(cat, kLeftEar.marker), rightMarker = eng::child(cat, kRightEar.marker);
    if (page == kEarPage) {
        auto zaluan = eng::child(cat, "zaluan");
        auto leftDirt = eng::child(zaluan, kLeftEar.catDirt);
        if (hasOpacity(leftDirt, 255)) startEarMarker(*leftMarker);
        if (hasOpacity(leftDirt, 1) && hasOpacity(eng::child(zaluan, kRightEar.catDirt), 255))
            startEarMarker(*rightMarker);
        ClickHint(eng::findChild(cat, "tishi2").get());
        return;
    }
    for (auto& marker : {leftMarker, rightMarker}) {
        marker->setOpacity(1);
        marker->stopAllActions();
    }
    eng::child(cat, "erduo")->setOpacity(1);
    hideIfAny(eng::findChild(cat, "tishi2"));
}

// The hand that opens the close-up after `closeUp`, once that one is done.
void MaskToolView::showNextHint(size_t closeUp) {
    if (closeUp + 1 < kClawCloseUps.size())
        ClickHint(eng::findChild(getCat(), kClawCloseUps[closeUp + 1].hint).get());
}

void MaskToolView::decodeClaws(int page) {
    auto cat = getCat();
    if (page != kClawPage) {
        for (const auto& closeUp : kClawCloseUps) {
            hideIfAny(eng::findChild(cat, closeUp.hint));
            eng::child(cat, closeUp.node)->setOpacity(1);
        }
        return;
    }
    auto paw = eng::child(cat, kClawCloseUps[0].node);
    for (auto& claw : paw->getChildren())
        if (claw->getName() == kClawCloseUps[0].claw && claw->getOpacity() == 255)
            ClickHint(eng::findChild(cat, kClawCloseUps[0].hint).get());
    // One counter runs through the three close-ups; it is reset only when one is found done.
    int clipped = 0;
    for (size_t i = 0; i < kClawCloseUps.size(); ++i) {
        const auto& closeUp = kClawCloseUps[i];
        for (auto& claw : eng::child(cat, closeUp.node)->getChildren()) {
            if (claw->getName() != closeUp.claw || claw->getOpacity() != 0) continue;
            if (++clipped != closeUp.claws) continue;
            clipped = 0;
            showNextHint(i);
            if (i > 0) hideIfAny(eng::findChild(cat, closeUp.hint));
        }
    }
}

void MaskToolView::scheduleUpdate(float) {
    auto cat = getCat();
    int clipped = 0;
    for (size_t i = 0; i < kClawCloseUps.size(); ++i) {
        const auto& closeUp = kClawCloseUps[i];
        auto node = eng::child(cat, closeUp.node);
        if (node->getOpacity() != 255) continue;
        for (auto& claw : node->getChildren()) {
            if (claw->getName() != closeUp.claw || claw->getOpacity() != 0) continue;
            if (++clipped != closeUp.claws) continue;
            setStepDone(STEP_PAW_CLAWS + static_cast<int>(i));
            node->runAction(act::fadeTo(kFade, 1));
            showNextHint(i);
            clipped = 0;
        }
    }
}

void MaskToolView::startClawCounter() {
    schedule("scheduleUpdate", 0, [this](float dt) { scheduleUpdate(dt); });
}

eng::NodePtr MaskToolView::getPuffPartner() const {
    auto page = eng::childAtPath(getUINode(), "tool/tool10");
    int tag = eng::child(page, "mianmopu")->getTag();
    for (auto& child : page->getChildren())
        if (child->getTag() == tag) return child;
    return nullptr;
}

void MaskToolView::decodePuffBox() {
    auto page = eng::childAtPath(getUINode(), "tool/tool10");
    eng::child(page, "mianmo_on")->setVisible(false);
    eng::child(page, "mianmo_off")->setVisible(true);
    // The puff waits, shrunk away, until the box is opened.
    for (auto& part : {eng::child(page, "mianmopu"), getPuffPartner()}) {
        if (!part) continue;
        part->setScale(0);
        part->setOpacity(1);
    }
}

void MaskToolView::onToolClick(const eng::Touch&) {
    auto node = getClickNode();
    if (!node) return;
    auto* locks = VelkLockManager::getInstance();
    if (locks->getNodeIsLock(node.get())) {
        locks->onClickNodeLock(node.get());
        return;
    }
    onStopJumpTool();
    const auto& name = node->getName();
    if (const auto* tool = findMaskTool(name); tool && tool->jumpsOnTap) {
        node->runAction(jumpInPlace());
        onYingzi(node.get(), true);
    } else if (name == "mianmo_off") {
        onOpenPuffBox(*node);
    } else if (name == "mianmo_on") {
        onTapOpenBox(*node);
    }
}

void MaskToolView::onOpenPuffBox(eng::Node& box) {
    box.setVisible(false);
    auto page = eng::childAtPath(getUINode(), "tool/tool10");
    eng::child(page, "mianmo_on")->setVisible(true);
    for (auto& part : {eng::child(page, "mianmopu"), getPuffPartner()})
        if (part) part->runAction(act::spawn(act::scaleTo(kFade, 1), act::fadeTo(kFade, 255)));
}

void MaskToolView::onTapOpenBox(eng::Node& box) {
    changeGRAYNodeToWhite(&box);
    if (!box.getParent()) return;
    // The puff jumps out of the open box; its shadow hides meanwhile and comes back after.
    std::weak_ptr<eng::Node> shadow;
    auto siblings = box.getParent()->getChildren();
    for (auto& sibling : siblings) {
        if (sibling->getTag() != box.getTag() + 1) continue;
        if (sibling->getName() == "yingzi") {
            sibling->setVisible(false);
            shadow = sibling;
            continue;
        }
        sibling->runAction(jumpInPlace());
        runAction(act::sequence(act::delay(kJumpTime), act::call([shadow] {
                                    if (auto s = shadow.lock()) s->setVisible(true);
                                })));
    }
}

const MaskTool* MaskToolView::getToolInHand() const {
    auto node = getDropNode();
    return node ? findMaskTool(node->getName()) : nullptr;
}

bool MaskToolView::onToolDropBegan(const eng::Touch& touch) {
    moveCount_ = 0;
    auto node = getClickNode();
    if (!node || VelkLockManager::getInstance()->getNodeIsLock(node.get())) return false;
    const auto* tool = findMaskTool(node->getName());
    if (!tool) return false;
    if (tool->stopsJump) onStopJumpTool();
    setDropNode(node);
    onDropBegin(touch, std::string(tool->copyPicture), false, false);
    onPickUpExtras(*tool);
    if (tool->step >= 0) setStepDone(tool->step);
    return true;
}

void MaskToolView::onPickUpExtras(const MaskTool& tool) {
    auto copy = getDropingView();
    if (!copy) return;
    if (tool.copyScale > 0) copy->setScale(VelkScreenManager::getScreenSmallScale() * tool.copyScale);
    if (!tool.particle.file.empty()) {
        auto particle = eng::ParticleSystem::create(tool.particle.file);
        auto size = copy->getContentSize();
        particle->setPosition(size.width * tool.particle.at.x, size.height * tool.particle.at.y);
        particle->setRotation(tool.particle.rotation);
        copy->addChild(particle, tool.particle.z);
    }
    if (!tool.loopSound.empty())
        VelkSoundManager::getInstance()->onPlayLoopEffect(std::string(tool.loopSound));
}

void MaskToolView::onToolDropMoved(const eng::Touch& touch) {
    if (!getDropNode()) return;
    ++moveCount_;
    if (const auto* tool = getToolInHand(); tool && tool->effect) {
        eng::Vec2 at = touch.getLocation();
        if (auto copy = getDropingView())
            at = workingPoint(*tool, at, copy->getContentSize(), copy->getScaleX(), copy->getScaleY());
        if (!tool->effect->onMoved(*this, touch, at)) return;
    }
    onDropMove(touch);
}

void MaskToolView::onToolLaid() {
    if (auto copy = getDropingView()) copy->removeFromParent();
    setDropingView(nullptr);
    setDropNode(nullptr);
}

void MaskToolView::onToolDropEnded(const eng::Touch& touch) {
    FruitClock::onDropTest(*this);
    if (!getDropNode()) return;
    scheduleOnce("Update", 0, [this](float dt) { Update(dt); });
    auto* sound = VelkSoundManager::getInstance();
    sound->onRandomEffect();
    sound->onStopLoopEffect("xingxing.mp3");
    if (const auto* tool = getToolInHand(); tool && tool->effect) tool->effect->onDropped(*this);
    onCloseEye(false);
    onDropEnd(touch);
}

void MaskToolView::onDropEndCallBack(const eng::Touch&) {
    onDropEndViewFlyEffect(true);
}

void MaskToolView::updateCombStep(int step, const char* group) {
    const auto& children = eng::childAtPath(getCat(), std::string("zaluan/") + group)->getChildren();
    if (children.empty()) return;
    stepDone_.at(static_cast<size_t>(step)) = std::none_of(
        children.begin(), children.end(), [](const eng::NodePtr& c) { return c->getOpacity() == 255; });
}

void MaskToolView::Update(float) {
    updateCombStep(STEP_LEAVES, "shuye");
    updateCombStep(STEP_MUD, "wuni");
    if (!std::all_of(stepDone_.begin(), stepDone_.end(), [](bool done) { return done; })) return;
    auto* data = VelkData::getInstance();
    if (!data->getMapMask()) {
        data->setMapMask(true);
        data->setMapMaskFirst(true);
    }
    auto next = VelkButtonLayer::getInstance()->getNextButton();
    if (next && !next->isVisible()) Next();
}

void MaskToolView::Next() {
    auto* buttons = VelkButtonLayer::getInstance();
    auto next = buttons->getNextButton();
    if (!next) return;
    next->setVisible(true);
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", next.get(), false);
    if (auto back = buttons->getLastButton()) {
        float sx = back->getScaleX(), sy = back->getScaleY();
        back->runAction(act::repeatForever(
            act::sequence(act::scaleTo(kPulseStage, 0.9f * sx), act::scaleTo(kPulseStage, sy))));
    }
}

}  // namespace velk
