#include "Runner.h"

#include <SDL.h>

#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "DemoLayer.h"
#include "GameInput.h"
#include "OutputFile.h"
#include "PhoneSurface.h"
#include "WindowInput.h"
#include "app/GameEntry.h"
#include "audio/Audio.h"
#include "audio/sdl/SdlAudioOutput.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "files/AssetArchive.h"
#include "files/FileUtils.h"
#include "nodes/RenderTexture.h"
#include "platform/PhoneGame.h"
#include "storage/Settings.h"

namespace velkcat {
namespace {

namespace fs = std::filesystem;

constexpr double kHeadlessFrame = 1.0 / 60.0;
// Far above any script a person or a test writes; an endless file (/dev/zero) stops here.
constexpr size_t kMaxScriptBytes = 4u << 20;

// Set by SIGTERM or SIGINT; the frame loops see it at the next frame and end the run cleanly.
volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signal) {
    stopSignal = signal;
}

// Our own handlers, not SDL's: SDL turns the signals into a quit event that a headless run
// never reads, so the run would go on for ever.
void catchStopSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

void complain(const std::string& message) {
    std::fprintf(stderr, "velkcat: %s\n", message.c_str());
}

eng::Director& director() {
    return eng::Director::instance();
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// What keeps `root` from being an asset root (a folder, or a zip archive that opens), or "".
std::string assetRootProblem(const fs::path& root) {
    if (isFolder(root)) return {};
    std::error_code ec;
    if (!fs::is_regular_file(root, ec)) return "'" + root.string() + "' is not a folder or a zip archive";
    std::string error;
    return eng::AssetArchive::open(root, "", error) ? std::string() : error;
}

// A window may show the game scaled down; its picture is drawn again at the game's own size, so
// that pictures match the game's coordinates in every mode.
bool saveGameSizedPicture(const fs::path& path) {
    auto* scene = director().getRunningScene();
    auto size = director().getWindowSize();
    auto target = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!scene || !target) return false;
    target->clear({0, 0, 0, 255});
    target->begin();
    target->visit(*scene);
    target->end();
    auto image = target->readPixels();
    return !image.empty() && image.savePng(path);
}

}  // namespace

int Runner::main(int argc, char** argv, const fs::path& builtAssets) {
    auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        complain(parsed.error);
        return kUsage;
    }
    if (parsed.options->help) {
        std::fputs(helpText().c_str(), stdout);
        return kOk;
    }
    catchStopSignals();
    int status = Runner(*parsed.options, builtAssets).run();
    SDL_Quit();
    return status;
}

Runner::Runner(Options options, fs::path builtAssets)
    : options_(std::move(options)), builtAssets_(std::move(builtAssets)) {}

Runner::~Runner() {
    finish();
}

int Runner::run() {
    if (auto status = checkOptions()) return *status;
    if (auto status = start()) return *status;
    int status = options_.headless ? loopHeadless() : loopWindowed();
    if (frameLog_)
        if (auto error = frameLog_->finish(); !error.empty()) {
            complain("--frame-log: " + error);
            if (status == kOk) status = kFailed;
        }
    if (!options_.screenshotFile.empty())
        if (auto error = screenshot(options_.screenshotFile); !error.empty()) {
            complain(error);
            if (status == kOk) status = kFailed;
        }
    finish();
    // An output asked for and not written is a failed run, however the rest went.
    if (!outputError_.empty() && status == kOk) status = kFailed;
    return status;
}

std::optional<int> Runner::checkOptions() {
    if (options_.headless && options_.scriptFile.empty() && !options_.frames) {
        complain("--headless needs --script or --frames, or it would never end");
        return kUsage;
    }
    if (options_.asPhone && (!options_.headless || options_.demo)) {
        complain("--as-phone plays the game headless: it needs --headless and no --demo");
        return kUsage;
    }
    if (!options_.assetsDir.empty()) {
        if (auto error = assetRootProblem(options_.assetsDir); !error.empty()) {
            complain("--assets: " + error);
            return kUsage;
        }
    }
    if (!options_.scriptFile.empty()) {
        auto read = isFolder(options_.scriptFile)
                        ? eng::FileUtils::LimitedRead{}
                        : eng::FileUtils::readBytesUpTo(options_.scriptFile, kMaxScriptBytes);
        if (!read.bytes) {
            complain("--script: " + (read.tooLarge
                                         ? "'" + options_.scriptFile.string() + "' is larger than " +
                                               std::to_string(kMaxScriptBytes >> 20) + " MB"
                                         : "cannot read '" + options_.scriptFile.string() + "'"));
            return kUsage;
        }
        auto parsed = Script::parse(*read.bytes, options_.scriptFile.string());
        if (!parsed.script) {
            complain(parsed.error);
            return kFailed;
        }
        script_ = std::move(parsed.script);
    }
    if (!options_.recordFile.empty()) {
        std::string error;
        recorder_ = SessionRecorder::open(options_.recordFile, options_.width, options_.height, error);
        if (!recorder_) {
            complain("--record: " + error);
            return kUsage;
        }
    }
    if (!options_.hostLogFile.empty()) {
        auto error = prepareOutput(options_.hostLogFile);
        if (error.empty()) hostLog_.open(options_.hostLogFile, std::ios::trunc);
        if (!error.empty() || !hostLog_) {
            complain("--host-log: cannot write '" + options_.hostLogFile.string() + "'" +
                     (error.empty() ? "" : ": " + error));
            return kUsage;
        }
    }
    if (!options_.frameLogFile.empty()) {
        std::string error;
        frameLog_ = FrameLog::open(options_.frameLogFile,
                                   static_cast<double>(options_.width) * options_.height, error);
        if (!frameLog_) {
            complain("--frame-log: " + error);
            return kUsage;
        }
    }
    return std::nullopt;
}

std::optional<int> Runner::start() {
    started_ = true;
    eng::DisplayOptions display;
    display.size = {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    display.headless = options_.headless;
    // A window the user could resize would change the game's size; the game keeps --size.
    display.resizable = false;
    if (options_.headless) {
        // A headless run with --sound still makes no noise: SDL's dummy driver, unless one is named
        // (the display picks its offscreen video driver).
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            complain(std::string("cannot open a window: ") + SDL_GetError());
            return kFailed;
        }
        display.windowScale = windowScale();
    }
    if (options_.asPhone) {
        std::string why;
        phone_ = PhoneSurface::open(options_.width, options_.height, why);
        if (!phone_) {
            complain(why);
            return kFailed;
        }
    } else {
        display_ = eng::Display::open(display);
        if (!display_) {
            complain("cannot open the display (the message above says why)");
            return kFailed;
        }
    }

    fs::path assets = options_.assetsDir;
    if (assets.empty()) {
        const char* env = std::getenv("VELK_ASSETS");
        assets = env && *env ? fs::path(env) : builtAssets_;
    }
    std::error_code ec;
    if (!fs::exists(assets, ec))
        eng::logInfo("no asset pack in '" + assets.string() + "': pictures and sounds will be missing");
    eng::FileUtils::instance().setAssetRoot(assets);  // an archive that does not open is reported there

    auto& settings = eng::Settings::instance();
    if (!settings.open(options_.dataDir)) {
        if (!options_.dataDir.empty()) {
            complain("--data-dir: " + settings.lastError());
            return kUsage;
        }
        eng::logInfo("settings will not be kept: " + settings.lastError());
    }
    fs::path pictures = options_.picturesDir;
    if (pictures.empty()) {
        fs::path data = options_.dataDir.empty() ? settings.filePath().parent_path() : options_.dataDir;
        pictures = (data.empty() ? fs::current_path() : data) / "pictures";
    }

    // Headless runs keep silent without a device (opening SDL's dummy one costs start-up time),
    // unless --sound asks for one; the game's sound requests are kept either way.
    std::shared_ptr<eng::AudioOutput> sound;
    if (!options_.headless || options_.sound) sound = std::make_shared<eng::SdlAudioOutput>();
    // A phone's start opens the output itself.
    if (sound && !options_.asPhone) eng::Audio::instance().open(sound);

    SimulatedHost::Callbacks callbacks;
    callbacks.line = [this](const std::string& line) { hostLine(line); };
    // The demo has no game to tell; the host still says when videos come and go.
    if (!options_.demo) {
        callbacks.videoReady = velk::onRewardVideoSuccess;
        callbacks.videoClosed = velk::onRewardVideoClose;
    }
    host_ = std::make_shared<SimulatedHost>(pictures, std::move(callbacks));
    eng::Host::install(host_);

    if (options_.asPhone) {
        // As a phone app's view does: the surface is created, the game started at its size.
        velk::LaunchOptions launch;
        launch.window = {static_cast<float>(options_.width), static_cast<float>(options_.height)};
        launch.dataDir = options_.dataDir;
        launch.assetsDir = assets;
        launch.host = host_;
        launch.audioOutput = sound;
        sendInputAsPhone(true);
        if (!phone_->tellCreated() || !velk::phone::start(launch)) {
            complain("the game cannot start as a phone: " + velk::phone::lastError());
            return kFailed;
        }
        // Headless, as every headless run: frames are drawn only when something needs pixels.
        director().setDrawEveryFrame(false);
        gameRunning_ = true;
    } else if (options_.demo) {
        auto scene = eng::Scene::create();
        scene->addChild(DemoLayer::create());
        director().runWithScene(scene);
    } else {
        velk::startGame();
        gameRunning_ = true;
    }
    gameTime_ = director().getTotalTime();
    // Frame figures mean something only for frames that are drawn, as in a window.
    if (frameLog_ && options_.headless) director().setDrawEveryFrame(true);
    if (recorder_) {
        recorder_->begin(director().getFrameIndex());
        setInputListener(
            [this](const InputEvent& event) { recorder_->heard(event, director().getFrameIndex()); });
    }

    if (script_) {
        ScriptEnv env;
        env.screenshot = [this](const fs::path& path) { return screenshot(path); };
        env.state = [this] {
            return options_.demo ? nlohmann::json{{"scene", "demo"}} : velk::describeState();
        };
        env.loseContext = [this] { return loseContext(); };
        env.resize = [this](eng::Size size) { return resize(size); };
        env.lowMemory = [this] {
            if (phone_)
                velk::phone::lowMemory();
            else
                director().releaseMemory();
        };
        player_ = std::make_unique<ScriptPlayer>(*script_, std::move(env));
    }
    return std::nullopt;
}

int Runner::loopHeadless() {
    double now = 0;
    for (long frame = 0;; ++frame) {
        if (frameLog_) frameLog_->beginFrame();
        if (auto status = stopped()) return *status;
        if (player_) {
            if (auto status = scriptOutcome(player_->update(now))) return *status;
        } else if (frame >= *options_.frames) {
            return kOk;
        }
        if (!phone_)
            director().step(static_cast<float>(kHeadlessFrame));
        else if (!director().isInBackground())
            velk::phone::drawFrame(static_cast<float>(kHeadlessFrame));  // a paused view draws nothing
        afterFrame();
        logFrame(frame);
        now += kHeadlessFrame;
    }
}

int Runner::loopWindowed() {
    WindowInput input({[this](float x, float y) { return display_->windowToGame(x, y); },
                       [this](float x, float y) { return display_->normalizedToGame(x, y); }});
    using Clock = std::chrono::steady_clock;
    auto begin = Clock::now();
    // A recorded run steps whole frames, each when the real clock reaches it; after a stall it
    // catches up a frame a loop for at most a quarter of a second, and it restarts after the
    // background.
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kHeadlessFrame));
    auto due = begin;
    for (long frame = 0; !options_.frames || frame < *options_.frames;) {
        if (frameLog_) frameLog_->beginFrame();
        SDL_Event event;
        // In the background no frame runs and nothing is drawn, so there is no vsync to pace
        // the loop: wait for the window's events instead of spinning.
        bool got = director().isInBackground() ? SDL_WaitEventTimeout(&event, 50) : SDL_PollEvent(&event);
        for (; got; got = SDL_PollEvent(&event)) {
            display_->handleEvent(event);
            if (input.handle(event) == WindowInput::Outcome::Quit) return kOk;
        }
        if (auto status = stopped()) return *status;
        if (recorder_) {
            auto now = Clock::now();
            if (director().isInBackground()) due = now;
            if (now < due) {
                SDL_Delay(1);
                continue;
            }
            due = std::max(due + frameLength, now - 15 * frameLength);
        }
        if (player_) {
            double now = std::chrono::duration<double>(Clock::now() - begin).count();
            if (auto status = scriptOutcome(player_->update(now))) return *status;
        }
        if (director().isInBackground()) continue;
        if (recorder_)
            director().step(static_cast<float>(kHeadlessFrame));
        else
            director().stepRealClock();
        afterFrame();
        logFrame(frame);
        ++frame;
    }
    return kOk;
}

std::optional<int> Runner::stopped() const {
    if (!stopSignal) return std::nullopt;
    complain(std::string("stopped by ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
    return kSignalBase + stopSignal;
}

std::optional<int> Runner::scriptOutcome(ScriptPlayer::Status status) {
    switch (status) {
        case ScriptPlayer::Status::Running:
            return std::nullopt;
        case ScriptPlayer::Status::Failed:
            complain(player_->error());
            return kFailed;
        case ScriptPlayer::Status::Quit:
            return kOk;
        case ScriptPlayer::Status::Finished:
            break;
    }
    if (options_.headless) return kOk;
    // A windowed run goes on after its script, for the person at the window.
    player_.reset();
    eng::logInfo("the script has ended; the game goes on");
    return std::nullopt;
}

// The host lives on game time: it advances by what the frame just stepped, so it stands still
// in the background and is exact in stepped runs.
void Runner::afterFrame() {
    double now = director().getTotalTime();
    if (now > gameTime_) host_->advance(now - gameTime_);
    gameTime_ = now;
}

void Runner::logFrame(long frame) {
    if (!frameLog_) return;
    frameLog_->endFrame(frame, display_ ? &display_->renderer() : nullptr,
                        player_ ? player_->currentLine() : 0,
                        gameRunning_ ? velk::currentSceneName() : std::string_view{});
}

void Runner::hostLine(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
    if (!hostLog_.is_open()) return;
    hostLog_ << line << '\n' << std::flush;
    if (!hostLog_) {
        outputFailed("--host-log", writeFailure(options_.hostLogFile));
        hostLog_.close();
    }
}

void Runner::outputFailed(const std::string& option, const std::string& error) {
    complain(option + ": " + error);
    if (outputError_.empty()) outputError_ = option + ": " + error;
}

std::string Runner::screenshot(const fs::path& path) {
    if (auto error = prepareOutput(path); !error.empty()) return error;
    bool saved = phone_ ? velk::phone::screenshot(path)
                        : display_ && (display_->isHeadless() ? display_->saveScreenshot(path)
                                                              : saveGameSizedPicture(path));
    if (!saved) return "cannot write the screenshot '" + path.string() + "'";
    return {};
}

// A phone's surface loses its context and gets a new one; a desktop display's renderer forgets
// its GPU copies, as after a GPU reset.
std::string Runner::loseContext() {
    if (!phone_) {
        if (display_) display_->renderer().forgetTextures();
        return {};
    }
    std::string why;
    return phone_->loseContext(why) ? std::string() : "cannot make a new GL context: " + why;
}

// A phone's surface changes size, as when the phone is turned round.
std::string Runner::resize(eng::Size size) {
    if (!phone_) return "only a phone's surface is resized in a script (--as-phone)";
    std::string why;
    if (!phone_->resize(static_cast<int>(size.width), static_cast<int>(size.height), why))
        return "cannot resize the surface: " + why;
    return {};
}

// Points per game pixel that let the whole window fit on the screen, title bar and panels
// included; never above 1, so a small game is not blown up.
float Runner::windowScale() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
    return std::min({1.0f, usable.w * 0.95f / options_.width, usable.h * 0.92f / options_.height});
}

void Runner::finish() {
    if (!started_) return;
    started_ = false;
    player_.reset();
    if (recorder_) {
        setInputListener({});
        if (auto error = recorder_->finish(director().getFrameIndex()); !error.empty())
            outputFailed("--record", error);
        recorder_.reset();
    }
    eng::Host::install(nullptr);
    if (phone_) {
        velk::phone::stop();
        sendInputAsPhone(false);
    } else if (gameRunning_) {
        velk::stopGame();
    }
    gameRunning_ = false;
    director().reset();
    eng::Audio::instance().close();
    display_.reset();
    phone_.reset();
    if (!options_.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    host_.reset();
    if (hostLog_.is_open()) {
        hostLog_.close();
        if (!hostLog_) outputFailed("--host-log", writeFailure(options_.hostLogFile));
    }
}

}  // namespace velkcat
