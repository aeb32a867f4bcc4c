// The phone's sound output: the one the Java side's audio thread pulls the mix from
// (com.velk.catcare.VelkAudioOutput). It lives as long as the library, so a pull that comes
// while no game runs gets silence rather than a freed object.
#pragma once

#include <memory>

#include "audio/PullAudioOutput.h"

namespace velk {

std::shared_ptr<eng::PullAudioOutput> hostAudioOutput();

}  // namespace velk
