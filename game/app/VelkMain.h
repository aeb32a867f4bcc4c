// The start-up object: sets the search paths, loads the saved values, prepares the locks and
// builds the one engine scene of the run with its four root layers, bottom to top: background
// (and back key), main (the current view), buttons, effects. Insertion order is drawing order,
// so the effects layer is drawn last and hears touches first.
#pragma once

namespace velk {

class VelkMain {
public:
    void onRun();
};

}  // namespace velk
