#include "services/layouts/VelkReaderManager.h"

#include "actions/Actions.h"
#include "layout/LayoutLoader.h"
#include "layout/Timeline.h"

namespace velk {

void VelkReaderManager::fitToScreen(eng::Node& root, ALIGNTYPE align, SCALETYPE scale) {
    auto window = fit::window();
    auto s = fit::layoutScale(scale, window, {root.getScaleX(), root.getScaleY()});
    root.setScale(s.x, s.y);
    root.setPosition(fit::layoutPosition(align, window, s));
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
    if (!loop && timeline)
        root->runAction(eng::act::sequence(eng::act::delay(timeline->getDuration()), eng::act::removeSelf()));
    return root;
}

}  // namespace velk
