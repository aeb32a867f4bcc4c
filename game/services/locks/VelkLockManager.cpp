#include "services/locks/VelkLockManager.h"

#include <memory>
#include <string_view>

#include "actions/Actions.h"
#include "catalogue/LockCatalogue.h"
#include "core/Diagnostics.h"
#include "nodes/Sprite.h"
#include "services/host/VelkSDKManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RunInstance.h"
#include "state/VelkData.h"

namespace velk {
namespace {

bool matches(const LOCK_TYPE& entry, std::string_view name, int num) {
    return entry.name == name && entry.num == num;
}

eng::Node* nodeOf(VelkLockManager::LockableIcon* icon) {
    auto* node = dynamic_cast<eng::Node*>(icon);
    if (icon && !node)
        eng::reportProblem(eng::ProblemKind::Other,
                           "the list icon \"" + icon->getIconName() + "\" is not a node");
    return node;
}

// The padlock sits at a fraction of the thing's own height, centred across it.
void addPadlock(eng::Node& node, float heightFraction) {
    auto lock = eng::Sprite::create(VelkLockManager::kLockPicture);
    lock->setName(VelkLockManager::kLockName);
    auto size = node.getContentSize();
    lock->setPosition(size.width * 0.5f, size.height * heightFraction);
    node.addChild(lock);
}

}  // namespace

VelkLockManager* VelkLockManager::getInstance() {
    return RunInstance<VelkLockManager>::get([] { return std::make_shared<VelkLockManager>(); });
}

void VelkLockManager::onInitLock() {
    for (const auto& group : catalogue::locks::kItemGroups)
        for (int num : group.numbers)
            for (auto name : group.names) locks_.push_back({std::string(name), num});
    for (const auto& panel : catalogue::locks::kToolPanels)
        for (const auto& tool : panel)
            if (tool.locked) locks_.push_back({std::string(tool.name), tool.tag});
}

void VelkLockManager::addIconLock(LockableIcon* icon) {
    auto* node = nodeOf(icon);
    if (!node) return;
    for (const auto& entry : locks_) {
        if (matches(entry, icon->getIconName(), icon->getIconNum())) {
            icon->setIsLock(true);
            break;
        }
    }
    if (icon->getIsLock()) addPadlock(*node, 0.4f);
}

void VelkLockManager::addNodeLock(eng::Node* node) {
    if (!node) return;
    for (const auto& entry : locks_)
        if (matches(entry, node->getName(), node->getTag())) addPadlock(*node, 0.2f);
}

bool VelkLockManager::getNodeIsLock(const eng::Node* node) const {
    if (!node) return false;
    for (const auto& entry : locks_)
        if (matches(entry, node->getName(), node->getTag())) return true;
    return false;
}

void VelkLockManager::onClickIconLock(LockableIcon* icon) {
    auto* node = nodeOf(icon);
    if (icon && !node) return;
    offerVideo(node);
}

void VelkLockManager::onClickNodeLock(eng::Node* node) {
    offerVideo(node);
}

void VelkLockManager::offerVideo(eng::Node* thing) {
    if (!VelkSDKManager::isRewardVideoLoader()) {
        if (screens_.showNoVideo) screens_.showNoVideo();
        return;
    }
    if (screens_.showWaiting) screens_.showWaiting();
    VelkData::getInstance()->setOpenLock(thing ? thing->self() : nullptr);
    VelkSDKManager::showRewardVideo();
}

void VelkLockManager::onRewardVideoClose() {
    if (screens_.endWaiting) screens_.endWaiting();
    auto* data = VelkData::getInstance();
    auto thing = data->getOpenLock();
    if (!thing) return;
    // Off stage its delay would never run: the scene it belonged to is gone.
    if (!thing->isRunning()) {
        data->setOpenLock(nullptr);
        return;
    }
    // The unlock is for this thing, even if another exchange starts during the delay.
    auto* node = thing.get();
    thing->runAction(eng::act::sequence(eng::act::delay(kUnlockDelay), eng::act::call([node] {
                                            VelkLockManager::getInstance()->onUnlock(*node);
                                        })));
}

void VelkLockManager::onUnlock(eng::Node& thing) {
    if (auto* icon = dynamic_cast<LockableIcon*>(&thing))
        removeIconLock(icon);
    else
        removeNodeLock(&thing);
    // The sparkle chimes and the chime is played once more on top: twice at once.
    if (screens_.showUnlocked) screens_.showUnlocked(thing);
    VelkSoundManager::getInstance()->onPlayEffect("lingling.mp3");
    auto* data = VelkData::getInstance();
    if (data->getOpenLock().get() == &thing) data->setOpenLock(nullptr);
}

void VelkLockManager::removeIconLock(LockableIcon* icon) {
    auto* node = nodeOf(icon);
    if (!node) return;
    for (auto it = locks_.begin(); it != locks_.end(); ++it) {
        if (matches(*it, icon->getIconName(), icon->getIconNum())) {
            locks_.erase(it);
            break;
        }
    }
    icon->setIsLock(false);
    node->removeChildByName(kLockName);
}

void VelkLockManager::removeNodeLock(eng::Node* node) {
    if (!node) return;
    for (auto it = locks_.begin(); it != locks_.end();) {
        if (matches(*it, node->getName(), node->getTag())) {
            it = locks_.erase(it);
            node->removeChildByName(kLockName);
        } else {
            ++it;
        }
    }
}

}  // namespace velk
