// A phone has no data folder of its own to fall back on: the host app names its private files
// folder when it launches the game, and a launch without one keeps the settings in memory only.
#include "platform/DataFolder.h"

namespace eng::platform {

DataFolder defaultDataFolder() {
    return {{}, "on a phone the host app names the data folder when it launches the game"};
}

}  // namespace eng::platform
