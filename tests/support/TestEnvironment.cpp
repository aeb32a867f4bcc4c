// Linked into every test binary: tests run headless, silent and on the generated asset pack
// whether CTest starts them or a person runs the binary by hand. Values already set win.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("VELK_ASSETS", VELK_TEST_ASSETS, 0);
    }
};

const TestEnvironment environment;

}  // namespace
