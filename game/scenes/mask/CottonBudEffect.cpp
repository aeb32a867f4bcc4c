#include "scenes/mask/CottonBudEffect.h"

#include <string>

#include "actions/Actions.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "scenes/mask/MaskCloseUps.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;

// The ear's close-up is open and its dirt has finished fading.
bool isCleanAndOpen(const eng::NodePtr& earCloseUps, const EarCloseUp& ear) {
    // The dirt reaches exactly 1 when its fade ends, so a drop during that half second leaves the
    // close-up open until a later drop.
    return eng::child(earCloseUps, ear.frame)->getOpacity() == 255 &&
           eng::child(earCloseUps, ear.dirt)->getOpacity() == 1;
}

}  // namespace

bool CottonBudEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    auto ears = eng::child(context.cat, "erduo");
    for (const auto* ear : {&kRightEar, &kLeftEar}) {
        auto dirt = eng::child(ears, ear->dirt);
        if (dirt->getOpacity() != 255 || !VelkBaseView::getIsClickNode(dirt.get(), at)) continue;
        context.playEffect("shua.mp3");
        int rubs = context.work.earRubCount + 1;
        if (rubs == MaskWork::kRubsToClean) {
            rubs = 0;
            // One step below 255 takes the dirt out of the test above at once, before the fade has
            // made its first step, so further moves cannot count as rubs.
            dirt->setOpacity(254);
            dirt->runAction(act::fadeTo(kFade, 1));
        }
        context.work.earRubCount = rubs;
    }
    return true;
}

void CottonBudEffect::onDropped(MaskContext& context) const {
    const auto& cat = context.cat;
    auto ears = eng::child(cat, "erduo");
    auto fur = eng::child(cat, "zaluan");
    // The tag of "mao" picks this cat's ear picture: tag 2 adds "2" to the picture's name.
    auto number = std::to_string(eng::child(cat, "mao")->getTag());
    // The right ear is tested first, and one drop closes at most one ear.
    if (isCleanAndOpen(ears, kRightEar)) {
        eng::child(fur, kRightEar.catDirt)->setOpacity(1);
        eng::child(ears, kRightEar.frame)->runAction(act::fadeTo(kFade, 1));
        eng::child(ears, std::string(kRightEar.picture) + number)->runAction(act::fadeTo(kFade, 1));
    } else if (isCleanAndOpen(ears, kLeftEar)) {
        eng::child(fur, kLeftEar.catDirt)->setOpacity(1);
        eng::child(ears, kLeftEar.frame)->runAction(act::fadeTo(kFade, 1));
        // A weak pointer keeps the waiting action from holding the cat alive.
        std::weak_ptr<eng::Node> weakCat = cat;
        // The right ear's marker starts once the left close-up has gone, if that ear is still dirty.
        eng::child(ears, std::string(kLeftEar.picture) + number)
            ->runAction(act::sequence(act::fadeTo(kFade, 1), act::call([weakCat] {
                                          auto c = weakCat.lock();
                                          if (!c) return;
                                          // Cleaning the right ear sets this node to 1, so 255
                                          // means that ear is still to be done.
                                          if (eng::childAtPath(c, "zaluan/right_ershi")->getOpacity() == 255)
                                              startEarMarker(*eng::child(c, kRightEar.marker));
                                      })));
    }
}

}  // namespace velk
