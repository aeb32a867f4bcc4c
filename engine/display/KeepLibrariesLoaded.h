// Keeps every shared library loaded so far in the process until it exits. SDL unloads the GL
// driver when its last window closes, and Mesa leaves allocations behind that its own globals
// still held; once the driver is gone those look like leaks with no name to tell them by, and a
// leak checker cannot be used at all. Pinned, the driver loads once for the whole run (which
// also spares each later window the reload) and its memory stays reachable.
#pragma once

namespace eng {

void keepLoadedLibrariesToTheEnd();

}  // namespace eng
