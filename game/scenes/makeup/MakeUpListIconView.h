// One colour or shape of the makeup list. A tap stores it in the game state as the choice of its
// list; a pupil colour then shows on the cat at once, any other choice makes the tool that
// applies it hop.
#pragma once

#include <memory>

#include "kit/VelkListIconView.h"

namespace velk {

class MakeUpListIconView : public VelkListIconView {
public:
    static std::shared_ptr<MakeUpListIconView> create();

    void onClick() override;
};

}  // namespace velk
