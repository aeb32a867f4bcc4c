// A runner script from the fuzzer: parsing either gives commands or one short error line that
// names the line it stopped at.
#include <cstdlib>
#include <string>

#include "FuzzStage.h"
#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto parsed = velkcat::Script::parse(std::string(fuzz::text(data, size)), "fuzz.txt");
    if (parsed.script.has_value() != parsed.error.empty()) std::abort();
    // A quoted word is cut to a few dozen bytes, so no error runs long whatever the input.
    if (parsed.error.size() > 300 || (!parsed.script && !parsed.error.starts_with("fuzz.txt:"))) std::abort();
    return 0;
}
