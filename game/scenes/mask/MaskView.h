// The spa scene. It has two phases: first a carousel where the child picks one of three cats
// (CatCarousel: cats 2 and 3 stay locked until bought in the store it opens over a locked cat
// shown, MiniStoreView, the scene's child with tag 2), then the chosen cat is groomed with the ten-page tool
// panel MaskToolView, which the scene adds as its child. The scene owns the layouts "1.csb" (the
// cat and the choice screen), "Next.csb" (the carousel arrows) and "1_bj.csb" (the background),
// the cats' blinking, and the taps it handles itself while grooming: taking the fruit slices
// off, opening the ear, paw and nail close-ups, and taking the face mask off once both slices
// are gone.
//
// Opacity is state here: 1 is "switched off but still touchable", 254 "just taken, fading", 255
// "fully shown"; the code compares these exact values. The scene hands itself to the panel when
// it makes it, and the panel keeps a weak link; MaskViewInstance, which only watches the scene,
// stays the entry from outside.
#pragma once

#include <memory>

#include "kit/CatActor.h"
#include "kit/VelkBaseView.h"
#include "scenes/mask/CatCarousel.h"

namespace velk {

struct EarCloseUp;

class MaskView : public VelkBaseView {
public:
    static constexpr int kCatCount = CatCarousel::kCatCount;
    static constexpr int kStoreTag = CatCarousel::kStoreTag;
    using LockOffer = CatCarousel::LockOffer;

    // The scene last built; empty once it is gone.
    static std::weak_ptr<MaskView> MaskViewInstance;

    static std::shared_ptr<MaskView> create();

    void onRun() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

    // The choice screen.
    void onLockBought(const LockOffer& offer) { carousel_.onLockBought(offer); }
    const LockOffer& getLockOffer() const { return carousel_.getLockOffer(); }

    // The groomed cat.
    void onCatInit();
    void onEye();
    void onCloseEye(bool closed);
    // Every frame once the cat is chosen: takes the face mask off when both slices are gone.
    void scheduleUpdate(float dt);

    eng::NodePtr getCat() const;
    bool getEyesClosed() const { return actor_.getEyesClosed(); }
    // The fruit clock has run out, so the slices can be taken off. Its two flags move together.
    bool getFruitTimeUp() const { return fruitTimeUp_ && fruitTimeUp2_; }
    void setFruitTimeUp(bool up) { fruitTimeUp_ = fruitTimeUp2_ = up; }
    eng::Vec2 getLeftSliceHome() const { return leftSliceHome_; }
    eng::Vec2 getRightSliceHome() const { return rightSliceHome_; }
    eng::NodePtr getArrowsNode() const { return carousel_.getArrows(); }

private:
    // The chosen cat comes in, with the tool panel.
    void onCatChosen(int cat);

    // Grooming taps.
    void onSliceTapped(eng::Node& slice, eng::Vec2 home);
    void onEarTapped(const EarCloseUp& ear, bool alsoByLayoutHint, eng::Vec2 at);
    void onCloseUpsTapped(eng::Vec2 at);
    int getCatNumber() const;
    // The groomed cat's eyes: "lian"/"biyan" closed, "lian"/"yanjing" open where the layout has it.
    CatEyes getFaceEyes() const;

    // Every cat of the scene blinks through it: while the tools hold the eyes shut, none opens.
    CatActor actor_;
    bool fruitTimeUp_ = false;
    bool fruitTimeUp2_ = false;
    eng::Vec2 leftSliceHome_;
    eng::Vec2 rightSliceHome_;
    CatCarousel carousel_;
};

}  // namespace velk
