// The show, the last activity: the cat chosen in the spa stands on a stage wearing everything
// chosen in dress-up (shoes, earrings, necklace, hair piece, dress with its back part, the toy
// in its paw; headwear stays off) and the face made up in the makeup scene, while two rows of
// balloons rise, a star burst goes off somewhere on screen every 3 s and the crowd cheers.
// The child may drag the cat about the stage with one finger (others are ignored meanwhile) and
// tap it to turn it the other way. The scene
// reads the choices from the game state and changes nothing there; the navigation layer offers
// the picture-saving and the ways back.
#pragma once

#include <memory>
#include <string>

#include "kit/SaveFaceView.h"

namespace velk {

class ShowView : public SaveFaceView {
public:
    static constexpr float kStarBurstSeconds = 3.0f;
    static constexpr const char* kStarBurst = "daxing.plist";
    static constexpr const char* kSparkle = "sanhua.plist";
    static constexpr const char* kChime = "lingling.mp3";
    static constexpr const char* kCheer = "hecai.mp3";
    // A touch that ends within this many points of where it began (in x and in y) is a tap.
    static constexpr int kTapSlop = 10;

    ShowView() { setFollowsOneFinger(true); }
    static std::shared_ptr<ShowView> create();

    void onRun() override;

    // Each shows the stored item of one slot; a slot with nothing stored keeps the layout's look.
    void addXieZi();
    void addErHuan();
    void addXiangLian();
    void addTouFa();
    void address();
    void addWanju();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    eng::NodePtr getCat() const;
    // The item as the only child of its holder under "cat".
    void wearInHolder(const char* holder, const std::string& picture);
    void addStarBurst();

    eng::Vec2 touchStart_;
    eng::Vec2 lastTouch_;
};

}  // namespace velk
