// The makeup scene's list of colours and shapes at the right edge ("frame_list.csb"): built anew
// for each list the scene asks for, sliding in and scrolling back to its first item. Its items
// stay in the list: none is ever pulled out.
#pragma once

#include <memory>

#include "kit/VelkListView.h"
#include "scenes/makeup/MakeUpLists.h"

namespace velk {

class MakeUpListView : public VelkListView {
public:
    static std::shared_ptr<MakeUpListView> create();

    void onRun() override;
    // One icon per item of `list`, then the slide-in and the intro scroll.
    void onAddList(MAKE_UP_LIST list);
};

}  // namespace velk
