// velkcat: the desktop runner. Everything it does lives in the runner library; this only hands
// over the command line and the default asset pack: the archive installed beside the program
// (`cmake --install` puts it in ../share/VelkCatCare), else the folder the build wrote the pack
// into.
#include <filesystem>
#include <system_error>

#include "Runner.h"

namespace {
std::string defaultAssets() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto installed = program.parent_path().parent_path() / "share" / VELK_PROJECT_NAME / "assets.zip";
    if (!error && std::filesystem::is_regular_file(installed, error)) return installed.string();
    return VELK_DEFAULT_ASSETS;
}
}  // namespace

int main(int argc, char** argv) {
    return velkcat::Runner::main(argc, argv, defaultAssets());
}
