// The makeup scene: the cat chosen in the spa sits before a mirror, its face large on screen,
// with the six-page panel of boxes, brushes and lipsticks (MakeUpToolView) below and a list of
// colours and shapes (MakeUpListView) that slides in at the right edge. The scene shows the
// chosen cat (its face and body at full opacity, the others at opacity 1), changes the pupils,
// keeps which list is shown and forwards a choice's hint to the panel. Leaving the scene saves
// the made-up face as a picture (SaveFaceView) for dress-up and the show.
//
// The panel and the list are the scene's children; the scene only watches them.
#pragma once

#include <memory>
#include <string>

#include "kit/SaveFaceView.h"
#include "scenes/makeup/MakeUpLists.h"

namespace velk {

class MakeUpToolView;
class MakeUpListView;

class MakeUpView : public SaveFaceView {
public:
    static constexpr int kNoList = -1;

    static std::shared_ptr<MakeUpView> create();

    void onRun() override;

    virtual int getCurrentList() const { return currentList_; }
    virtual void setCurrentList(int list) { currentList_ = list; }

    // Shows the pupils of the stored colour; with `effect` a sparkle and a chime too.
    void addYanJing(bool effect);
    // The panel makes the tool that applies the choice hop.
    void onJumpTool(const std::string& tool);
    // Builds and slides in `list`, unless it is the one shown.
    void onAddList(MAKE_UP_LIST list);

    // The face of the cat being made up: the child of "face" tagged with the cat type.
    eng::NodePtr getCat() const;
    // The makeup cat keeps its eyes open: nothing here closes them.
    void onCloseEye(bool) {}

    std::shared_ptr<MakeUpToolView> getToolView() const { return toolView_.lock(); }
    std::shared_ptr<MakeUpListView> getListView() const { return listView_.lock(); }

private:
    void showChosenCat();

    std::weak_ptr<MakeUpToolView> toolView_;
    std::weak_ptr<MakeUpListView> listView_;
    int currentList_ = kNoList;
};

}  // namespace velk
