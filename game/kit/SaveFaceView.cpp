#include "kit/SaveFaceView.h"

#include "director/Director.h"
#include "kit/NodePlace.h"
#include "layout/NodeLookup.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "state/VelkData.h"

namespace velk {

void SaveFaceView::onSaveFace() {
    auto* data = VelkData::getInstance();
    auto face = eng::childByTag(eng::child(getUINode(), "face"), data->getCatType());
    data->setSaveFace(nullptr);

    auto window = eng::Director::instance().getWindowSize();
    int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
    auto snapshot = eng::RenderTexture::create(width, height);
    if (!snapshot) return;
    snapshot->setName("SaveFace");
    data->setSaveFace(snapshot);
    // The face is drawn where it is on screen: the picture is the whole window with only the
    // face in it, and the face's spot becomes the picture's anchor.
    snapshot->begin();
    snapshot->visit(*face);
    snapshot->end();
    const eng::Vec2 at = worldPosition(*face);
    snapshot->getSprite()->setAnchorPoint({at.x / window.width, at.y / window.height});
    auto size = face->getContentSize();
    snapshot->setContentSize(
        {size.width * fit::nodeScaleX(face.get()), size.height * fit::nodeScaleY(face.get())});
    addChild(snapshot);
}

void SaveFaceView::addSaveFace(const std::string& ownFace) {
    auto target = eng::childAtPath(getUINode(), "cat/face");
    auto snapshot = VelkData::getInstance()->getSaveFace();
    if (!snapshot) {
        eng::child<eng::Sprite>(target, "lian")->setTexture(ownFace);
        return;
    }
    snapshot->setName("SaveFace");
    target->removeAllChildren();
    // One snapshot for every scene that shows it: the newest scene takes it over.
    snapshot->removeFromParent(false);
    auto box = target->getContentSize();
    auto size = snapshot->getContentSize();
    target->addChild(snapshot);
    snapshot->setPosition(box.width * 0.5f, box.height * 0.5f);
    if (size.width > 0 && size.height > 0)
        snapshot->setScale(box.width / size.width, box.height / size.height);
}

}  // namespace velk
