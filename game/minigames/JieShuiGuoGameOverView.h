// Fruit catch's result dialog: the fruit caught, the coins they earned, "back" to the map and
// "again" for a new game.
#pragma once

#include "minigames/MiniGameResultView.h"

namespace velk {

class JieShuiGuoGameOverView : public MiniGameResultView {
public:
    static constexpr const char* kLayout = "minigame/jieshuiguo/gameover.csb";

    JieShuiGuoGameOverView();
    static std::shared_ptr<JieShuiGuoGameOverView> create() { return createView<JieShuiGuoGameOverView>(); }
};

}  // namespace velk
