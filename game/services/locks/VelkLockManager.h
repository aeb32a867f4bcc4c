// Locked list items and tools, and the reward-video exchange that opens them. A thing is locked
// while the lock table holds its (name, number) pair: a list icon's icon name and number, any
// other node's name and tag. A tap on a locked thing offers a video through the host bridge:
// with none ready a failure dialog shows; with one ready a spinner covers the screen until the
// host reports the video closed, and 0.5 s later the tapped thing loses its padlock with a
// sparkle and a chime. The table is rebuilt at every start-up, so unlocks last one run only.
//
// The thing being unlocked is only watched (VelkData's OpenLock): if it is gone or off stage when
// the video closes (a scene switch during the video), the spinner goes and nothing is unlocked.
//
// The locks name no view: what they show (the failure dialog, the spinner, the sparkle) is handed
// to them by the game's start-up (setScreens).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace velk {

struct LOCK_TYPE {
    std::string name;
    int num = 0;
};

class VelkLockManager {
public:
    static constexpr const char* kLockPicture = "lock.png";
    static constexpr const char* kLockName = "lock";
    static constexpr const char* kLoadingName = "video_loading";
    static constexpr float kUnlockDelay = 0.5f;

    // What the locks need of a list icon. The list icons implement it; an icon is also the node
    // its padlock is added to.
    class LockableIcon {
    public:
        virtual ~LockableIcon() = default;
        virtual std::string getIconName() const = 0;
        virtual int getIconNum() const = 0;
        virtual bool getIsLock() const = 0;
        virtual void setIsLock(bool lock) = 0;
    };

    // What the exchange shows; an empty one shows nothing.
    struct Screens {
        std::function<void()> showNoVideo;  // no video is ready
        std::function<void()> showWaiting;  // a video plays: covers the screen
        std::function<void()> endWaiting;   // the video closed
        std::function<void(eng::Node& thing)> showUnlocked;
    };

    static VelkLockManager* getInstance();

    void setScreens(Screens screens) { screens_ = std::move(screens); }

    // Appends the whole lock table, built from the activity catalogues; once, at start-up.
    void onInitLock();
    const std::vector<LOCK_TYPE>& getLocks() const { return locks_; }

    // Marks the icon locked and gives it a padlock when its pair is in the table.
    void addIconLock(LockableIcon* icon);
    // A padlock for every table entry the node matches.
    void addNodeLock(eng::Node* node);
    bool getNodeIsLock(const eng::Node* node) const;

    // A tap on a locked thing (null for the store's video button): offers the video.
    void onClickIconLock(LockableIcon* icon);
    void onClickNodeLock(eng::Node* node);
    // The host reports the video closed: the spinner goes and the remembered thing is unlocked.
    void onRewardVideoClose();

    // Erases the first matching entry; the icon's flag and padlock go whether or not one matched.
    void removeIconLock(LockableIcon* icon);
    // Erases every matching entry, one padlock with each.
    void removeNodeLock(eng::Node* node);

private:
    void offerVideo(eng::Node* thing);
    void onUnlock(eng::Node& thing);

    std::vector<LOCK_TYPE> locks_;
    Screens screens_;
};

}  // namespace velk
