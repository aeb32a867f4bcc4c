#include "scenes/makeup/MakeUpView.h"

#include <cstdint>

#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/makeup/MakeUpListView.h"
#include "scenes/makeup/MakeUpToolView.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

const bool registered = VelkScreenManager::setViewFactory(SCENE_MAKEUP, [] { return MakeUpView::create(); });

// Opacity 1 keeps the other cats in the tree, unseen.
constexpr uint8_t kShown = 255, kOff = 1;

}  // namespace

std::shared_ptr<MakeUpView> MakeUpView::create() {
    return createView<MakeUpView>();
}

void MakeUpView::onRun() {
    auto ui = openScreen({"3_bj.csb", ALIGN_CENTER, SCALE_BIG}, {"3.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL});
    auto self = std::static_pointer_cast<MakeUpView>(this->self());
    auto tools = MakeUpToolView::create(self);
    // The member is a weak pointer, so addChild must take the panel over before the local pointer
    // goes.
    toolView_ = tools;
    addChild(tools);
    auto list = MakeUpListView::create();
    listView_ = list;
    addChild(list);
    list->setVisible(false);

    showChosenCat();
    auto* data = VelkData::getInstance();
    eng::child<eng::Sprite>(ui, "maowei")
        ->setTexture("1hl/MAO/maowei" + std::to_string(data->getCatType()) + ".png");
    eng::child(ui, "mao")->setVisible(false);
    // Entering the scene already counts as having done the makeup, which opens dress-up on the
    // map. The second test keeps a repeat visit from raising the first-time flag again and
    // replaying the uncovering.
    if (data->getMapMask() && !data->getMapMakeup()) {
        data->setMapMakeup(true);
        data->setMapMakeupFirst(true);
    }
}

void MakeUpView::showChosenCat() {
    int cat = VelkData::getInstance()->getCatType();
    for (const char* group : {"face", "shenzi"})
        for (auto& child : eng::child(getUINode(), group)->getChildren())
            child->setOpacity(child->getTag() == cat ? kShown : kOff);
}

eng::NodePtr MakeUpView::getCat() const {
    // Looked up by tag on each call, so it follows the cat type; "face" needs a child with that
    // tag.
    return eng::childByTag(eng::child(getUINode(), "face"), VelkData::getInstance()->getCatType());
}

void MakeUpView::addYanJing(bool effect) {
    auto face = getCat();
    auto pupils = eng::child<eng::Sprite>(face, "tongkong");
    pupils->setTexture(
        catalogue::numbered(catalogue::makeup::kPupils.itemPicture, VelkData::getInstance()->getYanJing()));
    if (!effect) return;
    VelkEffectLayer::getInstance()->addParticle("sanhua.plist", face.get(), false);
    VelkSoundManager::getInstance()->onPlayEffect("lingling.mp3");
}

void MakeUpView::onJumpTool(const std::string& tool) {
    if (auto panel = getToolView()) panel->onJumpTool(tool);
}

void MakeUpView::onAddList(MAKE_UP_LIST list) {
    if (list == currentList_) return;
    // Noted before the view is told, so a repeated request for the same list stops at the test
    // above until setCurrentList resets it.
    currentList_ = list;
    if (auto view = getListView()) view->onAddList(list);
}

}  // namespace velk
