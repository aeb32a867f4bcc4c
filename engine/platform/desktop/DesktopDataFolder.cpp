// The desktop's user data folder: SDL's preference folder for the game (on Linux
// ~/.local/share/Velk/VelkCatCare/), which SDL creates.
#include <SDL.h>

#include "platform/DataFolder.h"

namespace eng::platform {

DataFolder defaultDataFolder() {
    char* pref = SDL_GetPrefPath("Velk", "VelkCatCare");
    if (!pref) return {{}, SDL_GetError()};
    DataFolder folder{pref, {}};
    SDL_free(pref);
    return folder;
}

}  // namespace eng::platform
