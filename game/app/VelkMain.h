// The start-up object: sets the search paths, loads the saved values, prepares the locks and
// builds the one engine scene of the run with its four root layers, bottom to top: background
// (and back key), main (the current view), buttons, effects. Insertion order is drawing order,
// so the effects layer is drawn last and hears touches first.
#pragma once

#include <array>

namespace velk {

class VelkMain {
public:
    // Appended after the asset root, in this order.
    static constexpr std::array<const char*, 3> kSearchPaths{"common", "sound", "particle"};

    void onRun();
};

}  // namespace velk
