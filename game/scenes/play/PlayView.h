// The feeding and play scene: the cat chosen in the spa sits in a cosy room with an empty bowl
// at its feet ("2.csb" in front, "2_bj.csb" behind). The child works through the tool panel
// PlayToolView, which the scene adds as its child and which acts on the scene's nodes; the scene
// itself blinks the cat's eyes and lets the child drag a filled bowl up to the mouth, where the
// cat eats or drinks from it (PlayMeals.h). There is nothing to complete: the child leaves
// through the navigation buttons. The first entry of a run opens the next places of the map.
//
// Opacity is state, as everywhere in the game: 1 is "hidden but still testable", 255 "shown".
// While the cat eats or drinks its mouth is named "chi" or "he" instead of "ZUI1", and bowl
// drags are ignored. PlayViewInstance watches the live scene for the panel.
#pragma once

#include <memory>

#include "kit/CatActor.h"
#include "kit/VelkBaseView.h"

namespace velk {

struct PlayMeal;

class PlayView : public VelkBaseView {
public:
    static constexpr float kBowlFlyHome = 0.5f;
    // Where the bowl goes once a meal has emptied it.
    static constexpr eng::Vec2 kEmptyBowlPlace{315.5f, 239.5f};

    static std::weak_ptr<PlayView> PlayViewInstance;

    static std::shared_ptr<PlayView> create();

    void onRun() override;
    // The blinking, for as long as the scene lives.
    void onEye();
    void onCloseEye(bool closed);
    // What the tools work on: the room's layout.
    eng::NodePtr getCat() const { return getUINode(); }
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    // A touch the system takes away ends like a lift, so the bowl is never left held.
    void onTouchCancelled(const eng::Touch& touch) override;

    eng::Vec2 getBowlHome() const { return bowlHome_; }
    eng::Vec2 getBallHome() const { return ballHome_; }
    // The cat's mouth, whatever it is called at the moment.
    eng::NodePtr getMouth() const { return mouth_.lock(); }
    // True while the cat eats or drinks.
    bool isAtMeal() const;
    // The level of the placed bowl in "maoliang" or "shui".
    eng::NodePtr getLevel(std::string_view group) const;

private:
    CatEyes getEyes() const;
    static bool isFull(const eng::NodePtr& level);
    void onStartMeal(const PlayMeal& meal);
    void onBite(const PlayMeal& meal);
    void onBiteEnd(const PlayMeal& meal);
    void onMealOver(const PlayMeal& meal);

    eng::Vec2 bowlHome_;
    eng::Vec2 ballHome_;
    std::weak_ptr<eng::Node> mouth_;
    CatActor cat_;
};

}  // namespace velk
