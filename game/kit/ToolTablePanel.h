// A tool panel run from its table (ToolTable.h): the panel of an activity names its scene type,
// its work counters and its table, and gets the generic run of every tool panel:
// - picking up: a locked tool or a node not in the table is not picked up; otherwise the moves
//   are counted from 0, the copy is made with its extras (and the panel's own, onToolPickedUp)
//   and the tool's step is marked done;
// - each move: the tool's effect at its working point, then the copy follows the finger unless
//   the effect ended the move;
// - the drop: onBeforeDrop (always), then with a tool in hand onToolPutDown, the effect's drop
//   part, the eyes open again, and the copy's end (onDropEndCallBack decides where it goes);
// - a tap: a locked tool shakes its head with a bump and offers its video; any other node goes to onTap,
// which by default stops
//   the jumping hints and runs tapTool: a tool that jumps on tap jumps, its page coming back
//   after it, and other nodes go to onOtherToolClick;
// - a drag the system takes (a cancelled touch): the tool is let go as on a drop (its loop sound
//   stops, onToolPutDown, the effect's onLetGo, the eyes open), but nothing is dropped: the
//   effect's drop part and onDropEndCallBack do not run, and the copy flies home. A panel whose hints must
//   live through taps (a rocking fish, a hand showing the way) gives its own onTap.
//
// The panel is given its scene when it is made and keeps only a weak link to it: the scene owns
// the panel as its child. The scene type gives the node the tools work on (getCat) and the eyes
// (onCloseEye).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "input/Touch.h"
#include "kit/ActivitySteps.h"
#include "kit/NotYet.h"
#include "kit/ToolTable.h"
#include "kit/ToolTablePanelBase.h"
#include "nodes/Sprite.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {

template <class Scene, class Work>
class ToolTablePanel : public ToolTablePanelBase {
public:
    using Tool = PanelTool<Work>;
    using Context = ToolContext<Work>;

    void setScene(std::weak_ptr<Scene> scene) { scene_ = std::move(scene); }
    std::shared_ptr<Scene> getScene() const { return scene_.lock(); }
    void setToolTable(std::span<const Tool> tools) { tools_ = tools; }

    const Tool* findTool(std::string_view name) const {
        for (const auto& tool : tools_)
            if (tool.name == name) return &tool;
        return nullptr;
    }
    const Tool* getToolInHand() const {
        auto node = getDropNode();
        return node ? findTool(node->getName()) : nullptr;
    }

    // The node the tools work on; null without a scene.
    virtual eng::NodePtr getCat() const {
        auto scene = getScene();
        return scene ? scene->getCat() : nullptr;
    }
    void onCloseEye(bool closed) override {
        if (auto scene = getScene()) scene->onCloseEye(closed);
    }

    // The hand shows a drag to the cat from a tool of the page whose step is still to do, else
    // from any tool of the page that works on the cat.
    PanelGuide::Hint getGuideHint() const override {
        auto toDo = firstOnPage([this](const eng::Node& node) {
            const auto* tool = findTool(node.getName());
            return tool && tool->step >= 0 && !steps_.isStepDone(tool->step);
        });
        auto tool = toDo ? toDo : firstOnPage([this](const eng::Node& node) {
            const auto* tool = findTool(node.getName());
            return tool && (tool->effect || tool->step >= 0);
        });
        return {tool, getCat()};
    }

    Work& getWork() { return work_; }
    const Work& getWork() const { return work_; }
    ActivitySteps& getSteps() { return steps_; }
    const ActivitySteps& getSteps() const { return steps_; }

    bool onToolDropBegan(const eng::Touch& touch) override {
        setMoveCount(0);
        auto node = getClickNode();
        if (!node || VelkLockManager::getInstance()->getNodeIsLock(node.get())) return false;
        const auto* tool = findTool(node->getName());
        if (!tool) return false;
        if (tool->stopsJump) onStopJumpTool();
        setDropNode(node);
        onDropBegin(touch, std::string(tool->copyPicture), false, false);
        if (auto copy = getDropingView()) {
            addCopyExtras(*copy, tool->copyScale, tool->particle, tool->loopSound);
            onToolPickedUp(*tool, *copy);
            if (tool->effect) {
                Context context{*this, getCat(), work_};
                tool->effect->onPickedUp(context);
            }
        }
        if (tool->step >= 0) steps_.setStepDone(tool->step);
        return true;
    }

    void onToolDropMoved(const eng::Touch& touch) override {
        if (!getDropNode()) return;
        setMoveCount(getMoveCount() + 1);
        if (const auto* tool = getToolInHand(); tool && tool->effect) {
            eng::Vec2 at = touch.getLocation();
            if (auto copy = getDropingView())
                at = workingPoint(tool->point, at, copy->getContentSize(), copy->getScaleX(),
                                  copy->getScaleY());
            Context context{*this, getCat(), work_};
            if (!tool->effect->onMoved(context, touch, at)) return;
        }
        onDropMove(touch);
    }

    void onToolDropEnded(const eng::Touch& touch) override {
        onBeforeDrop();
        if (!getDropNode()) return;
        const Tool* tool = letGo();
        if (tool && tool->effect) {
            Context context{*this, getCat(), work_};
            tool->effect->onDropped(context);
        }
        onDropEnd(touch);
    }

    void onToolDropCancelled(const eng::Touch&) override {
        if (!getDropNode()) return;
        letGo();
        onDropCancel();
    }

    void onToolClick(const eng::Touch& touch) override {
        auto node = getClickNode();
        if (!node) return;
        auto* locks = VelkLockManager::getInstance();
        if (locks->getNodeIsLock(node.get())) {
            shakeNotYet(*node);
            locks->onClickNodeLock(node.get());
            return;
        }
        onTap(*node, touch);
    }

protected:
    // Every tap on a node that is not locked.
    virtual void onTap(eng::Node& node, const eng::Touch&) {
        onStopJumpTool();
        tapTool(node);
    }
    // A table tool that jumps on tap jumps and its page comes back after it; anything else goes
    // to onOtherToolClick.
    void tapTool(eng::Node& node) {
        if (const auto* tool = findTool(node.getName()); tool && tool->jumpsOnTap) {
            node.runAction(jumpInPlace());
            onYingzi(&node, true);
        } else {
            onOtherToolClick(node);
        }
    }

    // A tool was picked up and its copy made with the table's extras: a panel's own extras (a
    // turned copy, a brush tip on it).
    virtual void onToolPickedUp(const Tool&, eng::Sprite&) {}
    // Every lift of the finger, with or without a tool in hand (not a cancelled touch).
    virtual void onBeforeDrop() {}
    // A tool in hand leaves the finger, dropped or cancelled, before its effect lets go of it.
    virtual void onToolPutDown() {}
    // A tap on a node that is not a jumping tool of the table.
    virtual void onOtherToolClick(eng::Node&) {}

private:
    // The tool in hand leaves the finger: its loops, the panel's part, the effect's, the eyes.
    const Tool* letGo() {
        const Tool* tool = getToolInHand();
        auto* sound = VelkSoundManager::getInstance();
        if (tool && !tool->loopSound.empty()) sound->onStopLoopEffect(std::string(tool->loopSound));
        if (tool && tool->effect && !tool->effect->useLoop().empty())
            sound->onStopLoopEffect(std::string(tool->effect->useLoop()));
        onToolPutDown();
        if (tool && tool->effect) {
            Context context{*this, getCat(), work_};
            tool->effect->onLetGo(context);
        }
        onCloseEye(false);
        return tool;
    }

    std::weak_ptr<Scene> scene_;
    std::span<const Tool> tools_;
    Work work_{};
    ActivitySteps steps_;
};

}  // namespace velk
