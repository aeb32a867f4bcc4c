#include "scenes/dress/DressToolView.h"

#include <algorithm>

#include "actions/Actions.h"
#include "catalogue/DressUpCatalogue.h"
#include "kit/Pulse.h"
#include "layout/NodeLookup.h"
#include "scenes/dress/DressView.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

namespace act = eng::act;
namespace items = catalogue::dressup;

constexpr const char* kUpButton = "Up_Button";
constexpr const char* kNotReadyTool = "bingjiling";
constexpr const char* kNotice = "xuankuang";
constexpr const char* kCloseNotice = "no";
constexpr const char* kStrip = "bg";
// Panel points between the strip's top edge and the notice's close button, at the lowest.
constexpr float kNoticeGap = 8;
// Where "Up_Button" settles the strip's background and its second page.
constexpr eng::Vec2 kSettledBg{385, 70};
constexpr eng::Vec2 kSettledPage2{768, 0};

// The panel is fitted to the window's width, which in a wide window would put the notice above
// the top edge and make it larger than the window. The notice is fitted on its own instead, as
// the scene's layout is (the small scale, from the bottom centre), so it shows whole where the
// design puts it; in a wide window, where the strip stands taller, it is lifted just enough to
// keep its close button, which hangs from the card's bottom edge, clear above the strip, whose
// tools would take the tap first.
void fitNotice(const eng::NodePtr& ui, const eng::NodePtr& notice) {
    const eng::Size window = fit::window();
    const eng::Vec2 scale = fit::layoutScale(SCALE_SMALL, window, {1, 1});
    const eng::Vec2 at =
        fit::layoutPosition(ALIGN_BOTTOM_CENTER, window, scale) + notice->getPosition() * scale.x;
    const float noticeScale = scale.x / ui->getScaleX();
    eng::Vec2 place = (at - ui->getPosition()) / ui->getScaleX();
    const float closeBottom = eng::child(notice, kCloseNotice)->getBoundingBox().minY() * noticeScale;
    const float stripTop = eng::child(ui, kStrip)->getBoundingBox().maxY();
    place.y = std::max(place.y, stripTop + kNoticeGap - closeBottom);
    notice->setPosition(place);
    notice->setScale(noticeScale);
}

}  // namespace

std::shared_ptr<DressToolView> DressToolView::create() {
    return createView<DressToolView>();
}

void DressToolView::onRun() {
    auto ui = openUI({"4_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X});
    fitNotice(ui, eng::child(ui, kNotice));
    // The notice's close button is picked beside the pages, its frame never.
    setPickGroups({{kNotice, true, {"noclick"}}});
    setMaxPage(items::kPages);
    onInitPage(false);
    auto up = eng::child(ui, kUpButton);
    up->runAction(pulse(*up, 0.85f, 1.0f));
}

int DressToolView::listOf(const std::string& tool) {
    for (const auto& entry : items::kTools)
        if (entry.name == tool) return entry.list;
    return 0;
}

DressView* DressToolView::getScene() const {
    return dynamic_cast<DressView*>(getParent());
}

void DressToolView::onToolClick(const eng::Touch&) {
    auto tapped = getClickNode();
    if (!tapped) return;
    const std::string& name = tapped->getName();
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    onStopJumpTool();
    if (const int list = listOf(name); list != 0)
        if (auto* scene = getScene()) scene->onAddList(list);
    if (name != kUpButton && name != kNotReadyTool) changeGRAYNodeToWhite(tapped.get());
    if (name == kUpButton) onUpButton();
    auto notice = eng::child(getUINode(), kNotice);
    if (name == kNotReadyTool && tapped->getColor() == kNotReady && notice->getOpacity() == kNoticeHidden)
        onNotice(true);
    if (name == kCloseNotice && notice->getOpacity() == kNoticeShown) onNotice(false);
}

void DressToolView::onUpButton() {
    auto ui = getUINode();
    auto up = eng::child(ui, kUpButton);
    up->stopAllActions();
    eng::child(ui, "bg")->runAction(act::moveTo(kMoveTime, kSettledBg));
    up->runAction(act::sequence(act::scaleTo(kMoveTime, 0), act::hide()));
    eng::childAtPath(ui, "tool/tool2")->runAction(act::moveTo(kMoveTime, kSettledPage2));
}

void DressToolView::onNotice(bool open) {
    auto notice = eng::child(getUINode(), kNotice);
    auto close = eng::child(notice, kCloseNotice);
    auto* scene = getScene();
    if (open) {
        if (scene) LayerColor(scene->getUINode().get());
        // The close button is there only while the notice shows, so an unseen one takes no tap.
        close->setVisible(true);
        notice->runAction(act::fadeTo(kMoveTime, kNoticeShown));
        return;
    }
    RemoveLayerColor();
    std::weak_ptr<eng::Node> button = close;
    notice->runAction(act::sequence(act::fadeTo(kMoveTime, kNoticeHidden), act::call([button] {
                                        if (auto shown = button.lock()) shown->setVisible(false);
                                    })));
}

}  // namespace velk
