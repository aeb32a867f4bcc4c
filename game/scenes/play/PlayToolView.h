// The feeding scene's tool panel ("2_UI.csb"): seven pages swiped sideways. Page 1 has the
// bowl picker and the food picker, whose groups "wan1" and "food1" wait below the screen and
// slide up when opened (paging stops and the tick pulses until the tick or a page change closes
// them); a bowl dropped on the scene's bowl places it, food dropped on a placed bowl is poured
// in. The other tools: the broom and the cloth rub the crumbs and the water stain away, the
// bottle pours water, the kiss flies to the cat's mouth with hearts, the ball bounces in the
// room, and a tap on the fish dims the screen and lets fish fall in three columns, each tapped
// fish eaten. A page change tidies the room for the new page (PlayPages.h).
//
// Which tool does what lives in PlayTools.h and its effects; the panel's run over the table is
// the kit's ToolTablePanel. The scene (PlayView) owns this panel as its child and gives it itself
// when it makes it.
#pragma once

#include <memory>

#include "kit/ToolTablePanel.h"
#include "scenes/play/KissEffect.h"
#include "scenes/play/PlayPages.h"
#include "scenes/play/PlayPours.h"
#include "scenes/play/PlayTools.h"
#include "scenes/play/PlayView.h"

namespace velk {

class PlayToolView : public ToolTablePanel<PlayView, PlayWork> {
public:
    static constexpr int kPages = 7;
    static constexpr int kBallPage = kPlayBallPage, kBowlPage = kPlayBowlPage, kWaterPage = kPlayWaterPage,
                         kKissPage = kPlayKissPage;
    static constexpr eng::Color3B kGrey = kPlayGrey;
    static constexpr eng::Color3B kTapGrey{166, 166, 166};  // the engine's standard grey
    static constexpr float kPickerDown = kPlayPickerDown;
    static constexpr int kPourSpoutTag = PlayPour::kSpoutTag;
    static constexpr int kHeartsTag = KissEffect::kHeartsTag;
    static constexpr const char* kPourSprite = PlayPour::kSpriteName;

    static std::shared_ptr<PlayToolView> create(std::weak_ptr<PlayView> scene);

    void onRun() override;
    void ToolInit();
    void onDropEndCallBack(const eng::Touch& touch) override;
    // The cat keeps its eyes as they are: no feeding tool shuts them.
    void onCloseEye(bool) override {}
    void onDecodePage() override;
    // Feeding shows the way with hands of its own (to the bowl, to the cheek).
    PanelGuide::Hint getGuideHint() const override { return {}; }
    void addDuiHao();
    void fishAction();
    void fishRemoveAction();

    // A node of the scene's layout ("wan", "canzha_0"); a placeholder without a scene.
    eng::NodePtr sceneNode(std::string_view name) const;

    eng::Vec2 getBowlPickerHome() const { return bowlPickerHome_; }
    eng::Vec2 getFoodPickerHome() const { return foodPickerHome_; }
    eng::Vec2 getPanelBgHome() const { return panelBgHome_; }

protected:
    void onToolPickedUp(const PlayTool& tool, eng::Sprite& copy) override;
    void onToolPutDown() override;
    // Every tap leaves the jumping hints be (the fish rocks on, the hand keeps showing the way
    // to the mouth); a falling fish under the finger is eaten.
    void onTap(eng::Node& node, const eng::Touch& touch) override;
    // The pickers and their tick, the fish, and the pickers' bowls and foods jumping.
    void onOtherToolClick(eng::Node& node) override;

private:
    void openPicker(const char* group, eng::Vec2 home);
    void closePicker(const char* group);
    void onEatFish(eng::Vec2 at);
    // The fish wave: every column hidden, then each falls once after its delay.
    void fishWave();

    eng::Vec2 bowlPickerHome_;
    eng::Vec2 foodPickerHome_;
    eng::Vec2 panelBgHome_;
};

}  // namespace velk
