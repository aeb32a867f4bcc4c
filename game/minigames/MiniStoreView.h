// The store that sells a locked cat of the spa's cat choice. It greys the choice screen and, after
// a moment, shows a padlock; 2.3 s after it was made (and at every tap on the padlock) its panel
// grows in the effects overlay: two ways to open the cat, each with its progress bar and numbers.
// "video": the saved count of watched reward videos against the videos asked, and "see", which
// offers a video through the locks. "buy": the player's coins against the price, "buy", which pays
// through VelkCoinManager (confirmation or shortage dialog), and "minigame", which opens the
// mini-game chooser to earn coins. "close" shuts the panel once per opening; the padlock stays.
//
// A confirmed purchase, or the video count reaching the videos asked, runs the completion action
// the creator gave (onOpenDone), shuts the panel and removes the store; the coins or the count
// and the opening are saved in one write. Coins are taken only while the store is on stage and
// its cat still locked: a store that goes closes an open purchase confirmation unpaid. The video count is one
// counter shared by every store, so videos watched for one cat count for the other: a store that
// finds its count already reached when its panel is due opens the cat at once.
//
// The scene under the store hears every touch first (sceneTouch), so its carousel arrows still
// work under the store; a touch the scene takes is claimed here too, so the scene does not hear it
// a second time through its own listener. The store hides the creator's arrows (arrows) while its
// panel is up and shows them when it shuts;
// a touch on the padlock hides them at once, and a cancelled one puts them back as they were.
// The panel lives in the effects overlay, not in the store, so it is shut (and then goes) when the
// store leaves the stage.
#pragma once

#include <functional>

#include "kit/VelkBaseView.h"
#include "services/host/RewardVideoCloseListener.h"

namespace velk {

class MiniStoreView : public VelkBaseView, public RewardVideoCloseListener {
public:
    static constexpr const char* kLayout = "ministore/ministore.csb";
    static constexpr const char* kLockPicture = "ministore/lock.png";
    static constexpr const char* kLockName = "lock";

    static std::shared_ptr<MiniStoreView> create() { return createView<MiniStoreView>(); }

    // Run when the cat is bought or earned, just before the store goes. It changes the game state
    // only: whatever opened the cat saves it together with what it spent or counted.
    std::function<void()> onOpenDone;
    // Whether what the store sells is still locked, asked before coins are taken for it; set by
    // the creator. Empty: it is.
    std::function<bool()> isStillLocked;
    // The scene's carousel arrows, which the panel covers, and the scene's own touch handler,
    // asked first; both set by the creator. Empty: no arrows, no scene touches.
    std::weak_ptr<eng::Node> arrows;
    std::function<bool(const eng::Touch&)> sceneTouch;

    void onEnter() override;
    void onExit() override;
    void onRun() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    // The coin price and the videos asked.
    virtual int getCoinNum() const { return coinNum_; }
    virtual void setCoinNum(int coins) { coinNum_ = coins; }
    virtual int getVideoNum() const { return videoNum_; }
    virtual void setVideoNum(int videos) { videoNum_ = videos; }

    // Opens the panel, unless one is there.
    void addView();
    // Shuts the open panel: its parts shrink away and it goes 1.4 s later.
    void removeView();
    // Writes the coins, the video count and both bars into the panel.
    void onChangeNum();
    // A reward video closed while this store is on stage: 0.3 s later it is counted.
    void onRewardVideoCloseCallBack() override;

    bool isPanelOpen() const { return getUINode() && !closing_; }
    // On stage, not yet opened, and what it sells still locked: coins may be taken for it.
    bool isForSale() const;

private:
    void onPanelDue();
    void onVideoCounted();
    void onOpened();
    void setArrowsVisible(bool visible) const;
    bool arrowsVisible() const;

    int coinNum_ = 0;
    int videoNum_ = 0;
    bool closing_ = false;
    bool opened_ = false;
    bool arrowsBeforeTouch_ = false;  // the arrows' visibility when the padlock was touched
};

}  // namespace velk
