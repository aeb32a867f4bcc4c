// The count of modal dialogs on stage (the mini-games' chooser, pause and result, the store's
// panel and purchase dialogs, the video spinner and its failure, the picture overlay, the
// grown-ups' gate). A dialog is marked once, when it is built (markModal), and counts from
// entering the stage to leaving it, however it leaves: a scene switch empties the layer it lies
// in. Two root layers listen: while any dialog is open the navigation lies under the dialog's
// grey backdrop and takes no touch, so a child can only answer the dialog, and the effects
// layer's particle bursts wait unseen, so no smoke or sparkle covers a dialog's words.
#pragma once

#include <functional>

#include "core/Node.h"

namespace velk {

class ModalDialogs {
public:
    static bool anyOpen();
    // Told whenever anyOpen() changes, for the rest of the run.
    static void addListener(std::function<void(bool anyOpen)> listener);
};

// Makes `dialog` count as open while it is on stage (a child that follows its stage life).
void markModal(eng::Node& dialog);

}  // namespace velk
