#include "scenes/map/MapView.h"

#include "actions/Actions.h"
#include "kit/NotYet.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "minigames/MiniGameView.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

// The initialiser is run for its effect: it registers the factory under SCENE_MAP during static
// initialisation.
const bool registered = VelkScreenManager::setViewFactory(SCENE_MAP, [] { return MapView::create(); });

// One place of the map and the flags that open it. Each place opens when the activity before it
// is done; its first-time flag says the map has not yet shown that opening.
struct Place {
    // Used both to find the node in the layout and to get from a tapped node back to its row, so
    // the names must differ between rows.
    const char* node;
    CURRENTSCENE scene;
    const char* cover;  // null: the spa, never covered
    // Null means open from the start. The two first-time members below are read just for rows that
    // have a cover.
    bool (VelkData::*isOpen)() const;
    bool (VelkData::*isFirstOpen)() const;
    void (VelkData::*setFirstOpen)(bool);
};

// In the order of the hit test and of the uncovering.
constexpr Place kPlaces[] = {
    {"mask", SCENE_MASK, nullptr, nullptr, nullptr, nullptr},
    {"play", SCENE_PLAY, "playhui", &VelkData::getMapMask, &VelkData::getMapMaskFirst,
     &VelkData::setMapMaskFirst},
    {"makeup", SCENE_MAKEUP, "makeuphui", &VelkData::getMapPlay, &VelkData::getMapPlayFirst,
     &VelkData::setMapPlayFirst},
    {"dressup", SCENE_DRESS, "dressuphui", &VelkData::getMapMakeup, &VelkData::getMapMakeupFirst,
     &VelkData::setMapMakeupFirst},
    {"show", SCENE_SHOW, "showhui", &VelkData::getMapDress, &VelkData::getMapDressFirst,
     &VelkData::setMapDressFirst},
};

bool isOpen(const Place& place) {
    return !place.isOpen || (VelkData::getInstance()->*place.isOpen)();
}

const Place* placeNamed(const std::string& name) {
    for (const Place& p : kPlaces)
        if (name == p.node) return &p;
    return nullptr;
}

}  // namespace

std::shared_ptr<MapView> MapView::create() {
    return createView<MapView>();
}

void MapView::onRun() {
    auto bg = VelkReaderManager::getNodeFromStudio("ditu_beijing.csb", ALIGN_CENTER, SCALE_BIG);
    setUIBgNode(bg);
    VelkBgLayer::getInstance()->setBgNode(bg);
    auto ui = VelkReaderManager::getNodeFromStudio("ditu.csb", ALIGN_CENTER, SCALE_SMALL);
    setUINode(ui);
    addChild(ui);
    onShowHui();
    addChild(MiniGameView::create());
}

void MapView::onShowHui() {
    auto* data = VelkData::getInstance();
    auto ui = getUINode();
    for (const Place& place : kPlaces) {
        // The cover test also guards the calls below: the spa's row has null member pointers, and
        // calling through them would be undefined.
        if (!place.cover || !isOpen(place)) continue;
        auto cover = eng::child(ui, place.cover);
        // The first-time flag is cleared as soon as the animation is started, not when it ends, so
        // the next call takes the other branch and hides the cover at once.
        if ((data->*place.isFirstOpen)()) {
            // A raw pointer is enough, since the action runs on this very node. Capturing the
            // shared pointer would make the node own itself through its action.
            eng::Node* at = cover.get();
            cover->runAction(act::sequence(
                act::scaleTo(kCoverShrinkSeconds, 0),
                act::call([at] { VelkEffectLayer::getInstance()->addParticle("daquan.plist", at, true); })));
            (data->*place.setFirstOpen)(false);
        } else {
            cover->setVisible(false);
        }
    }
}

bool MapView::onTouchBegan(const eng::Touch& touch) {
    // A place already chosen means a switch is under way.
    if (getClickNode()) return false;
    auto ui = getUINode();
    // Covered places are caught here too and turned away in onSeleteScene. Where two nodes
    // overlap, the earlier row wins.
    for (const Place& place : kPlaces) {
        auto node = eng::child(ui, place.node);
        if (getIsClickNode(node.get(), touch.getLocation())) {
            setClickNode(node);
            return true;
        }
    }
    return false;
}

void MapView::onTouchEnded(const eng::Touch&) {
    // The place under the finger at the start counts; where the finger is lifted is not tested.
    onSeleteScene();
}

void MapView::onTouchCancelled(const eng::Touch&) {
    // Left remembered, the place would make the map refuse every later touch.
    setClickNode(nullptr);
}

void MapView::onSeleteScene() {
    auto node = getClickNode();
    const Place* place = node ? placeNamed(node->getName()) : nullptr;
    if (!place) return;
    if (!isOpen(*place)) {
        setClickNode(nullptr);
        if (auto cover = eng::findChild(getUINode(), place->cover)) shakeNotYet(*cover);
        return;
    }
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", node.get(), false);
    float sx = node->getScaleX(), sy = node->getScaleY();
    CURRENTSCENE scene = place->scene;
    node->runAction(act::sequence(act::easeBackOut(act::scaleTo(0.1f, sx * 1.1f, sy * 1.1f)),
                                  act::easeBackOut(act::scaleTo(0.1f, sx, sy)), act::call([scene] {
                                      VelkScreenManager::getInstance()->changeScene(scene);
                                  })));
}

}  // namespace velk
