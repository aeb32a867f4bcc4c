// What a view registered as the game state's RewardVideoStepView (the store on stage) offers the
// host bridge: a call after every closed reward video, once the locks have had theirs.
#pragma once

namespace velk {

class RewardVideoCloseListener {
public:
    virtual ~RewardVideoCloseListener() = default;
    virtual void onRewardVideoCloseCallBack() = 0;
};

}  // namespace velk
