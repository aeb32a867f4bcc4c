// The third root layer: the buttons that stay on screen across scenes. At the top left a
// settings button folds out a column (home to its right; music, save picture, the host's common
// page, more games and map below it); folded, only the settings button, more games and map show.
// At the top right the next button ends an activity (in the spa with a balloon farewell); in the
// show, where there is nothing to end, a big pulsing camera stands there instead and takes the
// picture, as the fold-out's save button does. Scene switching calls changeScene() after every
// switch, and the layer shows the buttons that scene wants; it is hidden on the logo and title
// screens.
//
// Buttons are image menu items scaled by the small screen scale; they fire when the finger lifts
// over them. Other parts of the game reach the next and back buttons directly (the spa shows next
// when it is complete) and fold the column in when a tool is touched.
#pragma once

#include "nodes/Layer.h"
#include "nodes/Menu.h"

namespace velk {

class VelkButtonLayer : public eng::Layer {
public:
    static constexpr float kGap = 10;         // between folded-out buttons, picture points
    static constexpr float kTopOffset = 180;  // big-scale points from the top edge to the buttons' row
    static constexpr float kFoldSeconds = 0.3f;
    static constexpr float kFarewellSeconds = 3.0f;
    // The show's own camera button, at the top right, against the fold-out's buttons.
    static constexpr float kShowCameraScale = 1.3f;

    // Made and built once, on first use.
    static VelkButtonLayer* getInstance();
    static std::shared_ptr<VelkButtonLayer> create();

    void onRun();
    // Called after every switch, once the current scene is known.
    void changeScene();

    // The button actions; the tapped item is not looked at, so any caller may pass null.
    void onSetOn(eng::MenuItemImage* item = nullptr);
    void onSetOff(eng::MenuItemImage* item = nullptr);
    void onHome(eng::MenuItemImage* item = nullptr);
    void onMusicOn(eng::MenuItemImage* item = nullptr);
    void onMusicOff(eng::MenuItemImage* item = nullptr);
    void onSave(eng::MenuItemImage* item = nullptr);
    void onCommon(eng::MenuItemImage* item = nullptr);
    void onMore(eng::MenuItemImage* item = nullptr);
    void onMap(eng::MenuItemImage* item = nullptr);
    void onNext(eng::MenuItemImage* item = nullptr);
    void onLast(eng::MenuItemImage* item = nullptr);

    // The column is folded out: true between onSetOn and the next onSetOff.
    bool getIsSetOpen() const { return settingsOpen_; }
    float getGap() const { return gap_; }
    const eng::MenuItemImagePtr& getNextButton() const { return next_; }
    const eng::MenuItemImagePtr& getLastButton() const { return last_; }

private:
    void onDialogOpen(bool open);

    float gap_ = kGap;
    bool settingsOpen_ = false;
    eng::MenuItemImagePtr setOnButton_, setOffButton_, home_, musicOn_, musicOff_, save_, common_, more_,
        map_, next_, last_, showSave_;
    eng::MenuPtr settingsMenu_, wayMenu_;
};

}  // namespace velk
