#include "platform/GameLaunch.h"

#include <cmath>
#include <string>

#include "app/GameEntry.h"
#include "audio/Audio.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "storage/Settings.h"

namespace velk {
namespace {

std::string& launchError() {
    static std::string* error = new std::string();
    return *error;
}

bool refuse(const std::string& why) {
    launchError() = why;
    eng::reportProblem(eng::ProblemKind::Other, "the game cannot start: " + why);
    return false;
}

bool usable(float side) {
    return std::isfinite(side) && side >= 1 && side <= kLargestWindow;
}

std::string sizeText(eng::Size s) {
    auto side = [](float v) {
        std::string t = std::to_string(v);
        // std::to_string writes six decimals: 768.000000 is cut to "768." and then "768", while
        // 0.500000 becomes "0.5".
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    };
    return side(s.width) + " x " + side(s.height);
}

}  // namespace

bool launchGame(const LaunchOptions& options) {
    launchError().clear();
    if (!usable(options.window.width) || !usable(options.window.height))
        return refuse("window size " + sizeText(options.window) +
                      " is not usable (1 to 16384 pixels a side)");
    stopGame();
    auto& director = eng::Director::instance();
    director.reset();
    director.setWindowSize(options.window);
    auto& files = eng::FileUtils::instance();
    files.reset();
    if (options.assetPack) {
        std::string why;
        auto pack = eng::AssetArchive::openDescriptor(*options.assetPack, why);
        if (!pack) return refuse(why);
        files.setAssetArchive(std::move(pack));
    } else if (!options.assetsDir.empty()) {
        files.setAssetRoot(options.assetsDir);
    }
    if (auto why = whyGameCannotStart(); !why.empty()) return refuse(why);
    auto& settings = eng::Settings::instance();
    if (!settings.open(options.dataDir)) eng::reportProblem(eng::ProblemKind::Other, settings.lastError());
    eng::Audio::instance().open(options.audioOutput);
    eng::Host::install(options.host);
    startGame();
    return true;
}

const std::string& lastLaunchError() {
    return launchError();
}

}  // namespace velk
