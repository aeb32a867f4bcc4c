// Picture bytes from the fuzzer through the decoder: a picture of the size it says, or no
// picture and one report.
#include <cstdlib>

#include "FuzzStage.h"
#include "core/Diagnostics.h"
#include "render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::clearProblems();
    auto image = eng::Image::decodePng(data, size, "fuzz.png");
    if (image) {
        if (image->byteSize() != static_cast<size_t>(image->width()) * image->height() * 4) std::abort();
    } else if (eng::problemCount(eng::ProblemKind::BrokenFile) != 1) {
        std::abort();
    }
    return 0;
}
