// The bridge to the host application: banners, interstitials, reward videos, the common,
// more-games and exit pages. Each call is an argument-less static method of the host's utility
// class, named below, made through eng::Host (the JNI host on a phone, a simulated one on the
// desktop, a recording one in tests); a method the host lacks is skipped silently. The host
// answers through onRewardVideoSuccess (a video is ready) and onRewardVideoClose (a shown video
// closed), delivered on the game thread. A closed video is told to the run's listeners, in the
// order they were added (the game's start-up adds the locks'), then to the store on stage.
#pragma once

#include <functional>

namespace velk {

class VelkSDKManager {
public:
    static void showBanner();
    static void hideBanner();
    static void showCBInterstial();
    static void showAmobInterstial();
    static void showRewardVideo();
    static bool isRewardVideoLoader();
    static void showCommon();
    static void showExit();
    static void onCommon();
    static void onMore();

    static void onRewardVideoSuccess();
    // Tells every listener of the run, then the store on stage, if any.
    static void onRewardVideoClose();
    // Heard after every closed reward video of this run.
    static void addRewardVideoCloseListener(std::function<void()> listener);
};

}  // namespace velk
