// What every fuzz target shares: a director with a running scene and the pack as asset root,
// made once for the process, and a way to step frames. Each input starts from a clean state:
// no problem reports kept (they would pile up over millions of inputs) and no cached pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Node.h"

namespace fuzz {

// The running scene, made on the first call.
eng::Node& stage();
// Steps `frames` frames of `seconds` each.
void stepFrames(int frames, float seconds);
// Forgets the reports and pictures of the previous input.
void startInput();

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
