// One falling piece of fruit catch: one of eight fruits, or a bomb one time in five. It starts
// just above the top edge at a random place where it lies wholly inside the window, falls to just
// below the bottom edge in 3 to 6 s and is then gone. Its picture is named "shuiguo"; the view
// takes the picture's size and the small screen scale, so it is what the catch test measures.
#pragma once

#include <memory>

#include "kit/VelkBaseView.h"

namespace velk {

class ShuiGuoView : public VelkBaseView {
public:
    static constexpr int kFruitKinds = 8;
    static constexpr const char* kBombPicture = "minigame/jieshuiguo/node9.png";

    static std::shared_ptr<ShuiGuoView> create() { return createView<ShuiGuoView>(); }

    void onRun() override;
    // Out of the game's pieces, its picture removed; the empty view stays until the game goes.
    void onDied();

    virtual bool getIsZhaDan() const { return isZhaDan_; }
    virtual void setIsZhaDan(bool bomb) { isZhaDan_ = bomb; }

private:
    bool isZhaDan_ = false;
};

}  // namespace velk
