// One mole, or one bomb (one time in four), in one hole of whack-a-mole. Its picture, named
// "dishu", rises 80 points in 0.2 s, stays up 1.2 s and goes down in 0.2 s; a mole not struck
// by then is gone. A struck mole freezes, and 0.3 s later scores (with a squeak, a burst and a
// little hop back down) or, for a bomb, explodes. The hit-or-gone flag makes sure a mole is
// struck at most once.
#pragma once

#include <memory>

#include "kit/VelkBaseView.h"

namespace velk {

class DaDiShuView;

class DiShuView : public VelkBaseView {
public:
    static constexpr const char* kMolePicture = "minigame/dishu/dishu1.png";
    static constexpr const char* kBombPicture = "minigame/dishu/zhadan.png";
    static constexpr float kRise = 80;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kUpSeconds = 1.2f;
    static constexpr float kStruckSeconds = 0.3f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopHeight = 10;

    static std::shared_ptr<DiShuView> create() { return createView<DiShuView>(); }

    void onRun() override;
    // Not hit: gone at once. Hit: frozen, then scored or exploded 0.3 s later.
    void onDied(bool hit);

    virtual int getDiShuPos() const { return pos_; }
    virtual void setDiShuPos(int hole) { pos_ = hole; }
    virtual std::shared_ptr<DaDiShuView> getGameView() const { return game_.lock(); }
    virtual void setGameView(const std::shared_ptr<DaDiShuView>& game) { game_ = game; }
    virtual bool getIsZhaDan() const { return isZhaDan_; }
    virtual void setIsZhaDan(bool bomb) { isZhaDan_ = bomb; }
    virtual bool getIsDied() const { return isDied_; }
    virtual void setIsDied(bool died) { isDied_ = died; }

private:
    // Out of the game's moles and emptied.
    void onGone();

    int pos_ = 0;
    std::weak_ptr<DaDiShuView> game_;
    bool isZhaDan_ = false;
    bool isDied_ = false;
};

}  // namespace velk
