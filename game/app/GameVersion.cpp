#include "app/GameVersion.h"

#include "VelkVersion.h"

namespace velk {

const char* gameVersion() {
    return VELK_VERSION;
}

}  // namespace velk
