// Fruit catch's pause dialog: "back" to the map, "goon" to play on.
#pragma once

#include "minigames/MiniGamePauseView.h"

namespace velk {

class JieShuiGuoPauseView : public MiniGamePauseView {
public:
    static constexpr const char* kLayout = "minigame/jieshuiguo/pause.csb";

    JieShuiGuoPauseView() : MiniGamePauseView(kLayout) {}
    static std::shared_ptr<JieShuiGuoPauseView> create() { return createView<JieShuiGuoPauseView>(); }
};

}  // namespace velk
