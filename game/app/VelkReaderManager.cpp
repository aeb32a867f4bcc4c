#include "app/VelkReaderManager.h"

#include "actions/Actions.h"
#include "app/VelkScreenManager.h"
#include "core/Director.h"
#include "layout/LayoutLoader.h"
#include "layout/Timeline.h"

namespace velk {

void VelkReaderManager::fitToScreen(eng::Node& root, ALIGNTYPE align, SCALETYPE scale) {
    using SM = VelkScreenManager;
    switch (scale) {
        case SCALE_BIG:
            root.setScale(SM::getScreenBigScale());
            break;
        case SCALE_SMALL:
            root.setScale(SM::getScreenSmallScale());
            break;
        case SCALE_FULL:
            root.setScale(SM::getScreenFullScaleX(), SM::getScreenFullScaleY());
            break;
        case SCALE_FULL_X:
            root.setScale(SM::getScreenFullScaleX());
            break;
        case SCALE_FULL_Y:
            root.setScale(SM::getScreenFullScaleY());
            break;
    }
    auto window = eng::Director::instance().getWindowSize();
    float W = window.width, H = window.height;
    float w = SM::kDesignWidth * root.getScaleX(), h = SM::kDesignHeight * root.getScaleY();
    eng::Vec2 at{0, 0};
    switch (align) {
        case ALIGN_CENTER:
            at = {(W - w) / 2, (H - h) / 2};
            break;
        case ALIGN_LEFT_BOTTOM:
            at = {0, 0};
            break;
        case ALIGN_LEFT_TOP:
            at = {0, H - h};
            break;
        case ALIGN_LEFT_CENTER:
            at = {0, (H - h) / 2};
            break;
        case ALIGN_TOP_CENTER:
            at = {(W - w) / 2, H - h};
            break;
        case ALIGN_RIGHT_BOTTOM:
            at = {W - w, 0};
            break;
        case ALIGN_RIGHT_TOP:
            at = {W - w, H - h};
            break;
        case ALIGN_RIGHT_CENTER:
            at = {W - w, (H - h) / 2};
            break;
        case ALIGN_BOTTOM_CENTER:
            at = {(W - w) / 2, 0};
            break;
    }
    root.setPosition(at);
}

eng::NodePtr VelkReaderManager::getNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale) {
    auto root = eng::LayoutLoader::load(file);
    fitToScreen(*root, align, scale);
    return root;
}

eng::NodePtr VelkReaderManager::getNodeFromStudio680_1024(const std::string& file, ALIGNTYPE align,
                                                          SCALETYPE scale) {
    return getNodeFromStudio(file, align, scale);
}

eng::NodePtr VelkReaderManager::getActionNodeFromStudio(const std::string& file, ALIGNTYPE align,
                                                        SCALETYPE scale, bool loop) {
    auto root = getNodeFromStudio(file, align, scale);
    eng::Timeline::play(root, loop);
    auto timeline = eng::Timeline::of(*root);
    // The delay is the timeline's own duration, so a root whose timeline lasts 2 s goes after 2 s.
    // A looping layout, or one without a timeline, is left for its owner to remove.
    if (!loop && timeline)
        root->runAction(eng::act::sequence(eng::act::delay(timeline->getDuration()), eng::act::removeSelf()));
    return root;
}

}  // namespace velk
