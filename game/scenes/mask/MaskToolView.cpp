#include "scenes/mask/MaskToolView.h"

#include "actions/Actions.h"
#include "layout/NodeLookup.h"
#include "scenes/mask/FruitClock.h"
#include "scenes/mask/MaskCloseUps.h"
#include "scenes/mask/MaskFoam.h"
#include "scenes/mask/MaskTools.h"
#include "scenes/mask/MaskView.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;
constexpr int kShampooPage = 2, kShowerPage = 3, kTowelPage = 4, kEarPage = 8, kClawPage = 9;

bool hasOpacity(const eng::NodePtr& node, uint8_t opacity) {
    return node->getOpacity() == opacity;
}

// Accepts null because a hand can be gone for good: MaskView takes tishi2 out of the cat when an
// ear is opened.
void hideIfAny(const eng::NodePtr& node) {
    if (node) node->setVisible(false);
}

}  // namespace

std::weak_ptr<MaskToolView> MaskToolView::MaskToolViewInstance;

std::shared_ptr<MaskToolView> MaskToolView::create(std::weak_ptr<MaskView> scene) {
    return createView<MaskToolView>([&](MaskToolView& panel) { panel.setScene(std::move(scene)); });
}

void MaskToolView::onRun() {
    setToolTable(getMaskTools());
    // The puff box's open and closed states stay as they are when the page comes back after a tap.
    setKeepVisibility({"mianmo_on", "mianmo_off"});
    // Effects see the work record and not the panel, so the claw counter reaches them as a
    // callback.
    getWork().startClawCounter = [this] { startClawCounter(); };
    auto ui = openUI({"1_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X});
    setMaxPage(kPages);
    onInitPage(false);
    getSteps().reset(STEP_COUNT);
    auto* locks = VelkLockManager::getInstance();
    for (auto& page : eng::child(ui, "tool")->getChildren())
        for (auto& tool : page->getChildren()) locks->addNodeLock(tool.get());
    ToolInit();
    // Published at the end, so a scene that locks the link finds a panel whose setup has run.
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
    // Clears the link only if it still points to this panel, so a newer panel that has already
    // replaced it stays reachable.
    if (MaskToolViewInstance.lock().get() == this) MaskToolViewInstance.reset();
    MoveToolView::onExit();
}

// Without a live scene the lookup falls back to the panel's own layout.
eng::NodePtr MaskToolView::getCat() const {
    if (auto scene = getScene()) return scene->getCat();
    return eng::child(getUINode(), "Cat");
}

void MaskToolView::onDecodePage() {
    int page = getCurrentPage();
    onStopJumpTool();
    auto cat = getCat();
    // Foam stays while the child goes from shampoo to shower; anywhere else it is gone.
    if (page != kShampooPage && page != kShowerPage) {
        // The areas that take foam are named paopao like their parent and must stay; children with
        // another name are bubbles.
        auto foamAreas = eng::child(cat, "paopao")->getChildren();
        for (auto& foam : foamAreas)
            if (foam->getName() != "paopao") washAwayFoam(*foam);
    }
    decodeEars(page);
    decodeClaws(page);
    decodePuffBox();
    // Face drops stay from the shower to the towel.
    if (page != kShowerPage && page != kTowelPage) {
        // Only the drops named lianshi are reset here; the other children of shuizhu keep their
        // state.
        for (auto& drop : eng::child(cat, "shuizhu")->getChildren()) {
            if (drop->getName() != "lianshi") continue;
            drop->setOpacity(1);
            drop->removeAllChildren();
        }
    }
    onCloseEye(false);
}

// Decides from the dirt on the cat itself which ear is next. Left dirt at 255 spins the left
// marker; left at 1 with right at 255 spins the right one; both at 1 spin neither.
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
    // The spin is endless, so it has to be stopped as well as hidden, or coming back to the ear
    // page would add a second spin to the first.
    for (auto& marker : {leftMarker, rightMarker}) {
        marker->setOpacity(1);
        marker->stopAllActions();
    }
    eng::child(cat, "erduo")->setOpacity(1);
    hideIfAny(eng::findChild(cat, "tishi2"));
}

// The hand that opens the close-up after `closeUp`, once that one is done.
void MaskToolView::showNextHint(size_t closeUp) {
    // The last close-up has no successor, so finishing index 2 shows no further hand.
    if (closeUp + 1 < kClawCloseUps.size())
        ClickHint(eng::findChild(getCat(), kClawCloseUps[closeUp + 1].hint).get());
}

// Away from the claw page all hands and close-ups are put off. On it, the hands are worked out
// again from the claws themselves, so progress survives a page change.
void MaskToolView::decodeClaws(int page) {
    auto cat = getCat();
    if (page != kClawPage) {
        for (const auto& closeUp : kClawCloseUps) {
            hideIfAny(eng::findChild(cat, closeUp.hint));
            eng::child(cat, closeUp.node)->setOpacity(1);
        }
        return;
    }
    // The paw's own hand is offered while at least one of its long claws is still at full opacity.
    auto paw = eng::child(cat, kClawCloseUps[0].node);
    for (auto& claw : paw->getChildren())
        if (claw->getName() == kClawCloseUps[0].claw && claw->getOpacity() == 255)
            ClickHint(eng::findChild(cat, kClawCloseUps[0].hint).get());
    // One counter runs through the three close-ups; it is reset only when one is found done.
    int clipped = 0;
    // With 8 paw claws and 3 first nails clipped, the first pass offers tishi5, and the second
    // offers tishi6 and hides tishi5 again.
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

// Looks for a finished close-up among the open ones. The eighth clipped claw of the paw marks step
// 11, and the third nail of the two nail views marks 12 and 13.
void MaskToolView::scheduleUpdate(float) {
    auto cat = getCat();
    int clipped = 0;
    for (size_t i = 0; i < kClawCloseUps.size(); ++i) {
        const auto& closeUp = kClawCloseUps[i];
        auto node = eng::child(cat, closeUp.node);
        // Opacity 255 means the close-up is open. The fade started below takes it off that value,
        // which keeps a finished close-up from being counted again on later frames.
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

// The puff carries the same tag, so the scan finds the partner only when the layout lists it
// before the puff.
eng::NodePtr MaskToolView::getPuffPartner() const {
    auto page = eng::childAtPath(getUINode(), "tool/tool10");
    int tag = eng::child(page, "mianmopu")->getTag();
    for (auto& child : page->getChildren())
        if (child->getTag() == tag) return child;
    return nullptr;
}

// Closes the box on a page change, undoing what onOpenPuffBox did.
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

void MaskToolView::onOtherToolClick(eng::Node& node) {
    if (node.getName() == "mianmo_off") onOpenPuffBox(node);
    if (node.getName() == "mianmo_on") onTapOpenBox(node);
}

void MaskToolView::onOpenPuffBox(eng::Node& box) {
    box.setVisible(false);
    auto page = eng::childAtPath(getUINode(), "tool/tool10");
    eng::child(page, "mianmo_on")->setVisible(true);
    // Brings both parts from scale 0 and opacity 1 to full size and opacity in 0.5 s, the reverse
    // of decodePuffBox.
    for (auto& part : {eng::child(page, "mianmopu"), getPuffPartner()})
        if (part) part->runAction(act::spawn(act::scaleTo(kFade, 1), act::fadeTo(kFade, 255)));
}

void MaskToolView::onTapOpenBox(eng::Node& box) {
    changeGRAYNodeToWhite(&box);
    // The puff jumps out of the open box; its shadow hides meanwhile and comes back after.
    jumpPartnerOf(box);
}

void MaskToolView::onBeforeDrop() {
    FruitClock::onDropTest(*this);
}

void MaskToolView::onToolPutDown() {
    scheduleOnce("Update", 0, [this](float dt) { Update(dt); });
    VelkSoundManager::getInstance()->onRandomEffect();
}

void MaskToolView::onDropEndCallBack(const eng::Touch&) {
    onDropEndViewFlyEffect(true);
}

// Leaves and mud have no tool that marks them, so their steps are judged here by what is still
// shown on the fur. The other twelve flags are set elsewhere, and the order of the steps does not
// matter.
void MaskToolView::Update(float) {
    auto fur = eng::child(getCat(), "zaluan");
    getSteps().setDoneWhenNoneShown(STEP_LEAVES, *eng::child(fur, "shuye"));
    getSteps().setDoneWhenNoneShown(STEP_MUD, *eng::child(fur, "wuni"));
    if (!getSteps().allDone()) return;
    auto* data = VelkData::getInstance();
    // The finished state is recorded once; a later drop with all steps done leaves both flags
    // alone but still reaches showNextOnce.
    if (!data->getMapMask()) {
        data->setMapMask(true);
        data->setMapMaskFirst(true);
    }
    ActivitySteps::showNextOnce();
}

void MaskToolView::Next() {
    ActivitySteps::onShowNext();
}

}  // namespace velk
