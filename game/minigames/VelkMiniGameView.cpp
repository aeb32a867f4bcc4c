#include "minigames/VelkMiniGameView.h"

#include <cstdio>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "minigames/MiniGamePauseView.h"
#include "minigames/MiniGameResultView.h"
#include "nodes/Label.h"
#include "nodes/Menu.h"
#include "services/sound/VelkSoundManager.h"
#include "state/SaturatingSum.h"

namespace velk {

namespace act = eng::act;

// 75 gives "01:15". Minutes are not wrapped into hours, so 3600 gives "60:00".
std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void VelkMiniGameView::buildBoard() {
    auto bg = VelkReaderManager::getNodeFromStudio680_1024(files_.background, ALIGN_CENTER, SCALE_BIG);
    setUIBgNode(bg);
    addChild(bg, kBackgroundZ);
    auto ui = VelkReaderManager::getNodeFromStudio680_1024(files_.ui, files_.uiAlign, SCALE_SMALL);
    setUINode(ui);
    addChild(ui, kUiZ);
    onChangeTimer();
    onChangeScore();
    isGameOver_ = false;

    // The menu is a child of this view, so the button can only fire while the game lives.
    auto button =
        eng::MenuItemImage::create(files_.pauseButton, {}, [this](eng::MenuItemImage&) { onPause(); });
    button->setScale(VelkScreenManager::getScreenSmallScale());
    const auto window = eng::Director::instance().getWindowSize();
    // The button's right edge touches the window's: at width 100, scale 0.8 and a window of 960,
    // the centre is at 920.
    button->setPosition(window.width - button->getContentSize().width * 0.5f * button->getScaleX(),
                        window.height - VelkScreenManager::getScreenBigScale() * kPauseButtonTop);
    button->setName("pause");
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    addChild(menu);
}

void VelkMiniGameView::updateTimer(float) {
    --timeLeft_;
    onChangeTimer();
}

void VelkMiniGameView::onChangeTimer() {
    // Zero is still shown; only -1 ends the game, and the return leaves the label at 00:00.
    if (timeLeft_ < 0) {
        VelkSoundManager::getInstance()->onPlayEffect(files_.timeUpSound);
        onGameOver();
        return;
    }
    eng::child<eng::Label>(getUINode(), "shijian")->setString(clockText(timeLeft_));
}

void VelkMiniGameView::onChangeScore() {
    eng::child<eng::Label>(getUINode(), "score")->setString(std::to_string(score_));
}

void VelkMiniGameView::addPoint() {
    // A mole struck just before the end scores 0.3 s later: by then the result may have credited.
    if (isGameOver_) return;
    setScore(saturatingAdd(getScore(), 1));
    onChangeScore();
}

void VelkMiniGameView::onGameOver() {
    // A bomb ends the game a moment after it is struck; the clock may run out in between.
    if (isGameOver_) return;
    isGameOver_ = true;
    unschedule("updateTimer");
    stopPlay();
    runAction(act::sequence(act::delay(kResultDelay), act::call([this] {
                                auto result = createResult();
                                if (!result) return;
                                scoreCredited_ = true;
                                result->onChangeScore(getScore());
                                addChild(result, kDialogZ);
                            })));
}

void VelkMiniGameView::onPause() {
    // Over is over: the result is on its way, and a pause dialog's "back" would close the game
    // before it came.
    if (isGameOver_) return;
    pause();
    pausePieces();
    if (auto dialog = createPause()) addChild(dialog, kDialogZ);
}

void VelkMiniGameView::onResume() {
    resume();
    resumePieces();
}

void VelkMiniGameView::onEnter() {
    VelkButtonLayer::getInstance()->setVisible(false);
    // timeLeft_ is not reset here, so entering the stage again continues the clock from where it
    // stood.
    schedule("updateTimer", kClockSeconds, [this](float dt) { updateTimer(dt); });
    startPlay();
    VelkBaseView::onEnter();
}

void VelkMiniGameView::onExit() {
    // A game that ended under the pause dialog (a bomb's delay runs on), and was then closed
    // with "back", never showed its result: its score still reaches the coins.
    if (isGameOver_ && !scoreCredited_) {
        scoreCredited_ = true;
        MiniGameResultView::creditScore(getScore());
    }
    VelkButtonLayer::getInstance()->setVisible(true);
    unscheduleAll();
    VelkBaseView::onExit();
}

}  // namespace velk
