// A dialog of the mini-games (the chooser, a game's pause and result): a grey backdrop over what
// lies behind, its layout fitted inside the window at the centre, and a few named buttons. It
// takes every touch, so nothing behind it can be touched; the first of its buttons (in the order
// given) that a touch begins on becomes the click node, and the dialog acts on it when the touch
// ends, wherever the finger is lifted.
#pragma once

#include <initializer_list>
#include <vector>

#include "kit/VelkBaseView.h"

namespace velk {

class MiniGameDialogView : public VelkBaseView {
public:
    void onRun() override;
    bool onTouchBegan(const eng::Touch& touch) override;

protected:
    MiniGameDialogView(const char* layout, std::initializer_list<const char*> buttons)
        : layout_(layout), buttons_(buttons) {}

private:
    const char* layout_;
    std::vector<const char*> buttons_;
};

}  // namespace velk
