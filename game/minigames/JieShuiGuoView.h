// Fruit catch: for a minute, fruit and bombs fall from the top of the screen and the child drags
// the basket ("lanzi_hou", the basket's back, with "lanzi", the basket proper) along the bottom
// to catch the fruit. Every 2 s one piece falls, a third of the time two. Every 0.1 s the first
// piece lying in the basket is caught: a fruit scores a point and lands on a small random pile
// in the basket; a bomb explodes and ends the game. The score goes to the coins in the result
// dialog.
#pragma once

#include <memory>
#include <vector>

#include "minigames/VelkMiniGameView.h"

namespace velk {

class ShuiGuoView;

class JieShuiGuoView : public VelkMiniGameView {
public:
    static constexpr float kSpawnSeconds = 2.0f;
    static constexpr float kCatchSeconds = 0.1f;
    static constexpr float kPileSeconds = 0.2f;
    static constexpr float kPopUpSeconds = 0.5f;
    static constexpr float kPopUpRise = 100;
    static constexpr int kPieceZ = 1;

    JieShuiGuoView();
    static std::shared_ptr<JieShuiGuoView> create() { return createView<JieShuiGuoView>(); }

    void onRun() override;
    // One piece, a third of the time two.
    virtual void updateShow(float dt);
    // The catch check.
    virtual void updateHit(float dt);
    void onAddShuiGuo();
    // Catches the first piece lying in the basket, if any.
    void onDecodeHit();
    // Forgets a piece that has been caught or has fallen out of the window.
    void removeShuiGuo(ShuiGuoView* piece);
    const std::vector<std::shared_ptr<ShuiGuoView>>& getFruits() const { return fruits_; }

    // The basket follows the finger sideways; every touch is taken.
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;

private:
    void startPlay() override;
    void stopPlay() override;
    void pausePieces() override;
    void resumePieces() override;
    std::shared_ptr<MiniGameResultView> createResult() const override;
    std::shared_ptr<MiniGamePauseView> createPause() const override;

    bool isInBasket(const ShuiGuoView& piece) const;
    void onCatch(ShuiGuoView& piece);
    eng::NodePtr basket() const;

    std::vector<std::shared_ptr<ShuiGuoView>> fruits_;
};

}  // namespace velk
