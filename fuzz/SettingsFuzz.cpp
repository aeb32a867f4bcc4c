// Settings text from the fuzzer. Whatever values a file gives, writing them and reading that
// back must give exactly those values, with no fault found, and the same text again.
#include <cstdlib>

#include "FuzzStage.h"
#include "storage/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto parsed = eng::parseSettings(fuzz::text(data, size));
    const std::string written = eng::formatSettings(parsed.values);
    auto again = eng::parseSettings(written);
    if (!again.problem.empty() || again.values != parsed.values) std::abort();
    if (eng::formatSettings(again.values) != written) std::abort();
    return 0;
}
