#include "scenes/mask/FruitEffect.h"

#include <string>

#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskFruit.h"

namespace velk {

bool FruitEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    auto tool = context.getTool();
    const auto* fruit = tool ? findFruitByTool(tool->getName()) : nullptr;
    if (!fruit) return true;
    auto face = eng::child(context.cat, "lian");
    struct Eye {
        const char* slice;
        const FruitSlice& takes;
    };
    for (const Eye& eye : {Eye{"shuiguoleft", fruit->left}, Eye{"shuiguoright", fruit->right}}) {
        auto slice = eng::child<eng::Sprite>(face, eye.slice);
        // A slice at opacity 1 is empty.
        if (eye.takes.picture.empty() || slice->getOpacity() != 1 ||
            !VelkBaseView::getIsClickNode(slice.get(), at))
            continue;
        context.playEffect("pengzhuang.mp3");
        context.closeEyes(true);
        slice->setTexture(eye.takes.picture);
        slice->setOpacity(255);
        // MaskView::onSliceTapped reads this tag to find the fruit again: an orange on the right
        // eye wears 4, which leads back to chengzi.
        slice->setTag(eye.takes.tag);
        context.lay();
        return false;
    }
    return true;
}

}  // namespace velk
