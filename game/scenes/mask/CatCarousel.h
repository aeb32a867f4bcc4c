// The spa's first phase: the carousel where the child picks one of three cats. The choice group
// ("xuanmao" of the scene's layout) shows one cat at a time with its title pictures taking turns;
// the arrows ("Next.csb", over the scene) slide the next or the previous cat in, and fade out at
// either end. Cats 2 and 3 stay locked until bought: shown, a locked cat opens the store over it
// (MiniStoreView, the scene's child with tag 2), which sells that cat for coins or reward videos;
// an arrow that moves on takes the store away. A tap on an open cat chooses it: the carousel goes
// and the scene grooms that cat (onChosen).
//
// The carousel is part of its scene and lives as long as it; it works on the scene's nodes and
// blinks the shown cat through the scene's cat actor.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/Node.h"

namespace velk {

class CatActor;
class VelkBaseView;

class CatCarousel {
public:
    static constexpr int kCatCount = 3;
    static constexpr int kStoreTag = 2;
    static constexpr int kStoreZ = 2;
    static constexpr int kArrowsZ = 3;
    // What a locked cat costs: coins, or reward videos counted over all stores.
    static constexpr int kCatCoins = 120;
    static constexpr int kCatTwoVideos = 6;
    static constexpr int kCatThreeVideos = 12;

    // What the store opened over a locked cat asks, and which cat a purchase there opens.
    struct LockOffer {
        int cat = 0;
        int coins = 0;
        int videos = 0;
    };

    // A cat was chosen (its number); the choice screen is on its way out.
    std::function<void(int cat)> onChosen;

    // Adds the arrows to the scene and shows cat 1.
    void start(VelkBaseView& scene, CatActor& actor);
    // A touch on the choice screen: true or false when the carousel answered it (false: the
    // touch is not claimed), empty when it is for the scene.
    std::optional<bool> onTouch(eng::Vec2 at);

    static bool isCatLocked(int cat);
    // Opens the store over the locked cat now shown; it sells that cat.
    void openStore();
    // A purchase in that store: a burst after 1 s and the offer's cat opened (the store saves it
    // with the coins or the video count that paid for it).
    void onLockBought(const LockOffer& offer);
    const LockOffer& getLockOffer() const { return lockOffer_; }
    eng::NodePtr getArrows() const { return arrows_.lock(); }

private:
    eng::NodePtr getChoice() const;
    std::vector<eng::NodePtr> getChoiceCats() const;
    eng::NodePtr getShownCat() const;
    eng::NodePtr getChoiceCat(int tag) const;
    void showTitle();
    void animateCat(const eng::NodePtr& cat);
    bool onArrow(int step);
    void updateArrowsForward(int from, int to);
    void updateArrowsBack(int to);
    void slideCatAway(eng::Node& cat, float dx);
    void bringCatIn(const eng::NodePtr& cat);
    std::optional<bool> onChooseCat(eng::Vec2 at);

    VelkBaseView* scene_ = nullptr;
    CatActor* actor_ = nullptr;
    std::weak_ptr<eng::Node> arrows_;
    // Where each choice cat sits, by tag: a cat tapped away again while it still slides goes back
    // there, not to wherever the slide had taken it.
    std::array<eng::Vec2, kCatCount> homes_{};
    LockOffer lockOffer_;
};

}  // namespace velk
