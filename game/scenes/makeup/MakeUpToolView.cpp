#include "scenes/makeup/MakeUpToolView.h"

#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "paint/VelkDrawManager.h"
#include "scenes/makeup/LashLayer.h"
#include "scenes/makeup/MakeUpListView.h"
#include "scenes/makeup/MakeUpView.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

namespace makeup = catalogue::makeup;

void show(const eng::NodePtr& node, bool shown) {
    node->setVisible(shown);
}

}  // namespace

std::shared_ptr<MakeUpToolView> MakeUpToolView::create(std::weak_ptr<MakeUpView> scene) {
    return createView<MakeUpToolView>([&](MakeUpToolView& panel) { panel.setScene(std::move(scene)); });
}

void MakeUpToolView::onRun() {
    setToolTable(getMakeUpTools());
    // The boxes stay open or shut as they are when their page comes back after a hop, and the
    // open eye-colour box keeps its own shadow.
    setKeepVisibility({"yanyinghe_kai", "yanyinghe_guan", "yanjinghe_guan", "yanjinghe_kai"});
    setBoxShadows({{"tool/tool1/yanjinghe_kai", "tool/tool1/yanjinghe_kai_yingzi"}});
    auto ui = openUI({"3_UI.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X});
    setMaxPage(makeup::kPages);
    onInitPage(false);
    // The panel starts with both boxes shut. This has to follow openUI, because getPage looks the
    // nodes up in the loaded layout.
    show(eng::child(getPage(1), "yanjinghe_kai"), false);
    show(eng::child(getPage(1), "yanjinghe_kai_yingzi"), false);
    show(eng::child(getPage(2), "yanyinghe_kai"), false);
    auto* locks = VelkLockManager::getInstance();
    for (auto& page : eng::child(ui, "tool")->getChildren())
        for (auto& tool : page->getChildren()) locks->addNodeLock(tool.get());
}

void MakeUpToolView::onExit() {
    // The stroke of a finger still at work ends first, and what it queued is dropped, so nothing
    // of this visit is painted onto the wiped layers of the next.
    ToolTablePanel::onExit();
    auto* paint = VelkDrawManager::getInstance();
    paint->onDrawStop();
    for (const auto& layer : makeup::kFaceLayers) paint->clearDrawImage(std::string(layer.canvas));
}

// Pages count from 1: getPage(2) gives the node "tool2" under "tool". The layout must be open
// before the first call.
eng::NodePtr MakeUpToolView::getPage(int page) const {
    return eng::child(eng::child(getUINode(), "tool"), "tool" + std::to_string(page));
}

void MakeUpToolView::openList(int list) {
    if (auto scene = getScene()) scene->onAddList(static_cast<MAKE_UP_LIST>(list));
}

bool MakeUpToolView::onToolDropBegan(const eng::Touch& touch) {
    // When the base class refuses the touch, neither a stroke nor a list may start.
    if (!ToolTablePanel::onToolDropBegan(touch)) return false;
    startStroke(touch);
    auto tool = getDropNode();
    if (!tool) return true;
    // A zero list marks a tool that opens none. Picking up the same brush again does not slide its
    // list in twice, because the scene ignores the list that is already current.
    for (const auto& entry : makeup::kTools)
        if (entry.name == tool->getName() && entry.list) openList(entry.list);
    if (tool->getName() == "yanxianbi") {
        show(eng::child(getPage(1), "yanjinghe_guan"), true);
        show(eng::child(getPage(1), "yanjinghe_kai"), false);
        // The open box's shadow goes with it, or a grey blob would stay over the shut box.
        show(eng::child(getPage(1), "yanjinghe_kai_yingzi"), false);
    }
    return true;
}

// The tip is made a child of the tilted copy, so it is placed in the copy's own coordinates and
// follows its movement and rotation. A tool without a brush record gets the tilt alone.
void MakeUpToolView::onToolPickedUp(const MakeUpTool& tool, eng::Sprite& copy) {
    copy.setRotation(kCopyRotation);
    const auto* brush = findBrush(tool.name);
    if (!brush) return;
    auto tip = eng::Sprite::create(getTipPicture(*brush));
    tip->setPosition(brush->tipAt.x, brush->tipAt.y);
    copy.addChild(tip, brush->tipBehind ? -1 : 0);
}

void MakeUpToolView::startStroke(const eng::Touch& touch) {
    auto tool = getDropNode();
    auto stroke = tool ? getPaintStroke(tool->getName()) : std::nullopt;
    // Empty when nothing is being dragged or when the tool does not paint.
    if (!stroke) return;
    auto layer = eng::child<eng::Sprite>(getCat(), stroke->layer);
    auto* paint = VelkDrawManager::getInstance();
    // The layer has to be registered before the draw and initial images are fetched below. The
    // lash step comes before onDrawBegan, so the images are prepared by the time the first mark is
    // made. The picture is the choice stored at this moment; a later choice needs a new stroke.
    paint->addDrawImage(layer, stroke->canvas, stroke->source, DRAW_COPY, kBrushRadius, true);
    const auto* brush = findBrush(tool->getName());
    const auto* lashes = brush ? lashListOf(*brush) : nullptr;
    if (lashes && paint->getDrawImage() && paint->getInitImage())
        keepOtherLashes(*paint->getDrawImage(), *paint->getInitImage(), *lashes);
    paint->onDrawBegan(touch.getLocation());
}

void MakeUpToolView::onBeforeDrop() {
    VelkSoundManager::getInstance()->onRandomEffect();
}

void MakeUpToolView::onDropEndCallBack(const eng::Touch&) {
    onDropEndViewFlyEffect(true);
}

void MakeUpToolView::onToolClick(const eng::Touch& touch) {
    onStopJumpTool();
    ToolTablePanel::onToolClick(touch);
}

void MakeUpToolView::onOtherToolClick(eng::Node& node) {
    const std::string& name = node.getName();
    auto page1 = getPage(1), page2 = getPage(2);
    if (name == "yanjinghe_guan") {
        node.setVisible(false);
        show(eng::child(page1, "yanjinghe_kai"), true);
        show(eng::child(page1, "yanjinghe_kai_yingzi"), true);
        openList(MAKEUP_TONGKONG);
    } else if (name == "yanjinghe_kai") {
        changeGRAYNodeToWhite(&node);
    } else if (name == "yanyinghe_guan") {
        node.setVisible(false);
        show(eng::child(page2, "yanyinghe_kai"), true);
        openList(MAKEUP_YANYING);
    } else if (name == "yanyinghe_kai") {
        // Tapping the open eyeshadow box shuts it but leaves its list alone. The open eye-colour
        // box, in contrast, stays open when tapped.
        show(eng::child(page2, "yanyinghe_guan"), true);
        node.setVisible(false);
    } else if (name == "yanxianhe") {
        openList(MAKEUP_YANXIAN);
        changeGRAYNodeToWhite(&node);
    } else if (name == "jiemaoshuahe1" || name == "jiemaoshuahe2" || name == "jiemaoshuahe3") {
        // The last digit picks the list: "jiemaoshuahe2" gives 7 + ('2' - '1') = 8, which is
        // MAKEUP_JIEMAO2. This needs the three lash lists to keep consecutive values.
        openList(MAKEUP_JIEMAO1 + (name.back() - '1'));
        changeGRAYNodeToWhite(&node);
    } else if (name == makeup::kFirstLipstickBox || name.starts_with(makeup::kLipstickBoxPrefix)) {
        changeGRAYNodeToWhite(&node);
        jumpPartnerOf(node);
    } else {
        node.runAction(jumpInPlace());
        onYingzi(&node, true);
    }
}

void MakeUpToolView::onDecodePage() {
    onStopJumpTool();
    for (const char* box : {"yanjinghe", "yanyinghe", "saihonghe"}) onToolState(box, true);
    if (auto scene = getScene()) {
        // Without this reset, onAddList would take the list that has just slid out for the one
        // still shown, and tapping its box again would do nothing.
        scene->setCurrentList(MakeUpView::kNoList);
        if (auto list = scene->getListView(); list && list->getTable()) list->onListVisible(false);
    }
    shutBoxes();
}

// Sets both nodes of a pair, whatever state they were in, so it can be called when the boxes are
// already shut.
void MakeUpToolView::shutBoxes() {
    auto page1 = getPage(1), page2 = getPage(2);
    show(eng::child(page1, "yanjinghe_guan"), true);
    show(eng::child(page1, "yanjinghe_kai_yingzi"), false);
    show(eng::child(page1, "yanjinghe_kai"), false);
    show(eng::child(page2, "yanyinghe_guan"), true);
    show(eng::child(page2, "yanyinghe_kai"), false);
}

void MakeUpToolView::onToolState(const std::string& name, bool state) {
    // The suffix is joined without an underscore: "saihonghe" pairs with "saihonghekai". The nodes
    // ending in "_guan" and "_kai" are set by shutBoxes instead.
    const std::string open = name + "kai";
    for (auto& page : eng::child(getUINode(), "tool")->getChildren())
        for (auto& tool : page->getChildren()) {
            if (tool->getName() == name) tool->setVisible(state);
            if (tool->getName() == open) tool->setVisible(!state);
        }
}

void MakeUpToolView::onJumpTool(const std::string& name) {
    // Returning before onStopJumpTool leaves a hint that is already hopping as it is. Other names
    // first stop the old hint, so hints do not pile up.
    if (name == "yanjing") return;
    onStopJumpTool();
    const auto* brush = findBrush(name);
    for (auto& page : eng::child(getUINode(), "tool")->getChildren())
        for (auto& tool : page->getChildren()) {
            if (tool->getName() != name) continue;
            // The tool on the panel gets the same tip picture that onToolPickedUp puts on the
            // carried copy, so the hint and the drag show the same choice.
            if (brush) eng::child<eng::Sprite>(tool, "flag")->setTexture(getTipPicture(*brush));
            tool->runAction(jumpForEver());
            onYingzi(tool.get(), false);
        }
}

}  // namespace velk
