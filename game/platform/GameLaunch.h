// Getting the engine ready for a run of the game where no runner of its own does it — the JNI
// entry points of a phone app and the game test harness: the window size, the asset root, the
// settings folder, the sound output and the host that answers host calls, then the game's own
// start-up. Drawing is the host's business (a renderer set on the Director, or none).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "audio/AudioOutput.h"
#include "core/Math.h"
#include "files/AssetArchive.h"
#include "host/Host.h"

namespace velk {

struct LaunchOptions {
    eng::Size window{768, 1024};
    // Settings folder; empty means the platform's default one (SDL's preference folder on a desktop).
    std::filesystem::path dataDir;
    // Asset root; empty means the default ($VELK_ASSETS, else the build's pack).
    std::filesystem::path assetsDir;
    // The asset pack as a zip inside an open file (a stored asset of the app package, as
    // Android's AssetFileDescriptor gives it); when set, it is the asset root and assetsDir is
    // not used.
    std::optional<eng::PackDescriptor> assetPack;
    // Answers host calls; null means they are silent no-ops.
    std::shared_ptr<eng::Host> host;
    // Where the game's sound goes; null means it runs silent (its requests still logged).
    std::shared_ptr<eng::AudioOutput> audioOutput;
};

// Ends any run going, resets the engine and starts the game. A window size that is not a
// positive, finite size up to kLargestWindow, an asset root or pack descriptor that cannot be
// read, or a pack without the first scene's files is reported and refused (false, the reason in
// lastLaunchError()); nothing starts then.
bool launchGame(const LaunchOptions& options);
// Why the last launchGame refused to start; empty after one that started.
const std::string& lastLaunchError();

inline constexpr float kLargestWindow = 16384;

}  // namespace velk
