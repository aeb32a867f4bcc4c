// One item of the dress-up list: a tap stores the item's number as the choice of its list (the
// icon's style) in the game state and asks the scene to put it on.
#pragma once

#include <memory>

#include "kit/VelkListIconView.h"

namespace velk {

class DressListIconView : public VelkListIconView {
public:
    static std::shared_ptr<DressListIconView> create();

    void onClick() override;
};

}  // namespace velk
