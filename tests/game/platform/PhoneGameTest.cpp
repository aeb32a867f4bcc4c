// The phone entries without a GL context: starting refuses a pack it cannot play and says why
// (to the host's log too), input from any thread waits for the next frame and arrives in order,
// view coordinates count from the top, the reward-video callbacks are dropped with no game, and
// going to the background silences the output while the game's music state stays.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "RecordingHost.h"
#include "TempFolder.h"
#include "app/GameEntry.h"
#include "audio/Audio.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "platform/PhoneGame.h"

namespace velk::test {
namespace {

namespace fs = std::filesystem;

class PhoneGameTest : public ::testing::Test {
protected:
    void TearDown() override {
        phone::stop();
        eng::Host::install(nullptr);
        eng::setLogSink({});
        eng::clearProblems();
    }
    LaunchOptions options(const fs::path& assets) {
        LaunchOptions o;
        o.window = {384, 512};
        o.dataDir = folder.path() / "data";
        o.assetsDir = assets;
        o.host = host;
        return o;
    }
    static fs::path pack() { return std::getenv("VELK_ASSETS"); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) phone::drawFrame(1.0f / 60);
    }
    std::string scene() { return describeState()["scene"]; }

    TempFolder folder;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>(folder.path() / "pictures");
};

// A surface of another size than the run started with (the phone turned round) shows the game
// whole, as large as it fits and centred; touches come back through the same place.
TEST_F(PhoneGameTest, ASurfaceOfAnotherSizeShowsTheGameWholeAndTakesTouchesThroughIt) {
    struct Case {
        const char* what;
        int width, height;
        eng::Vec2 game, view;  // a game point (y up) and where the view shows it (from the top)
    };
    const Case cases[] = {
        {"the size it started with: bottom left", 768, 1024, {0, 0}, {0, 1024}},
        {"the size it started with: a point", 768, 1024, {100, 200}, {100, 824}},
        {"turned round: bars left and right of 224 pixels", 1024, 768, {0, 0}, {224, 768}},
        {"turned round: top right", 1024, 768, {768, 1024}, {800, 0}},
        {"turned round: the centre", 1024, 768, {384, 512}, {512, 384}},
        {"twice as large, one shape", 1536, 2048, {100, 200}, {200, 1648}},
        {"taller: bars above and below of 512 pixels", 768, 2048, {0, 0}, {0, 1536}},
    };
    eng::Director::instance().setWindowSize({768, 1024});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        phone::surfaceChanged(c.width, c.height);
        EXPECT_EQ(eng::Director::instance().getWindowSize(), (eng::Size{768, 1024}))
            << "the run keeps its size";
        const auto view = phone::gameToView(c.game);
        EXPECT_FLOAT_EQ(view.x, c.view.x);
        EXPECT_FLOAT_EQ(view.y, c.view.y);
        const auto back = phone::viewToGame(c.view.x, c.view.y);
        EXPECT_FLOAT_EQ(back.x, c.game.x);
        EXPECT_FLOAT_EQ(back.y, c.game.y);
    }
}

TEST_F(PhoneGameTest, AStartThatCannotPlayIsRefusedWithItsReasonInTheLogAndLastError) {
    std::vector<std::string> logged;
    eng::setLogSink([&](bool problem, const std::string& line) {
        if (problem) logged.push_back(line);
    });
    fs::create_directories(folder.path() / "empty");
    std::ofstream(folder.path() / "not-a-pack.txt") << "words";
    struct Case {
        fs::path root;
        const char* reason;
    };
    const Case cases[] = {
        {folder.path() / "missing", "missing' is not a folder or archive that can be read"},
        {folder.path() / "not-a-pack.txt", "not-a-pack.txt' is not a folder or archive that can be read"},
        {folder.path() / "empty", "lacks logo.png, the first scene's picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        logged.clear();
        EXPECT_FALSE(phone::start(options(c.root)));
        EXPECT_FALSE(phone::isRunning());
        EXPECT_NE(phone::lastError().find(c.reason), std::string::npos) << phone::lastError();
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.back().find("the game cannot start: "), std::string::npos) << logged.back();
        EXPECT_EQ(eng::Director::instance().getRunningScene(), nullptr) << "nothing started";
    }
    EXPECT_TRUE(phone::start(options(pack())));
    EXPECT_EQ(phone::lastError(), "");
}

TEST_F(PhoneGameTest, WithoutACurrentContextTheSurfaceIsRefused) {
    ASSERT_TRUE(phone::start(options(pack())));
    EXPECT_FALSE(phone::surfaceCreated());
    EXPECT_NE(phone::lastError().find("no GL context is current"), std::string::npos);
    EXPECT_FALSE(phone::screenshot(folder.path() / "none.png"));
    frames(2);
    EXPECT_EQ(scene(), "SCENE_LOGO") << "the game runs on without drawing";
}

TEST_F(PhoneGameTest, InputFromAnotherThreadArrivesAtTheNextFrameInOrder) {
    phone::rewardVideoReady();  // before any game: dropped
    ASSERT_TRUE(phone::start(options(pack())));
    frames(240);
    ASSERT_EQ(scene(), "SCENE_HOME");
    EXPECT_FALSE(describeState()["values"]["RewardVideoSuccess"]);
    host->calls().clear();
    // The title screen's start button: its centre is 125 pixels up from the bottom of the
    // 512-pixel game, so 387 down from the view's top.
    std::thread([] { phone::touch(eng::TouchPhase::Began, 3, 192, 387); }).join();
    frames(1);
    std::thread([] {
        phone::touch(eng::TouchPhase::Ended, 3, 192, 387);
        phone::backKey();
        phone::rewardVideoReady();
    }).join();
    EXPECT_TRUE(host->calls().empty()) << "nothing before the frame";
    EXPECT_FALSE(describeState()["values"]["RewardVideoSuccess"]);
    frames(1);
    EXPECT_EQ(host->calls(), (std::vector<std::string>{"showCommon"})) << "the back key";
    EXPECT_TRUE(describeState()["values"]["RewardVideoSuccess"]);
    frames(90);
    EXPECT_EQ(scene(), "SCENE_MAP") << "the tap pressed start";
}

TEST_F(PhoneGameTest, TheBackgroundSilencesTheOutputAndStopsFramesButNotTheMusic) {
    ASSERT_TRUE(phone::start(options(pack())));
    frames(240);
    auto& audio = eng::Audio::instance();
    auto& director = eng::Director::instance();
    const bool music = audio.isMusicPlaying();
    phone::pause();
    EXPECT_TRUE(audio.isOutputPaused()) << "at once, with no frame";
    frames(1);
    const auto frame = director.getFrameIndex();
    frames(30);
    EXPECT_EQ(director.getFrameIndex(), frame) << "no frame runs in the background";
    EXPECT_EQ(audio.isMusicPlaying(), music);
    phone::resume();
    EXPECT_FALSE(audio.isOutputPaused());
    frames(1);
    EXPECT_EQ(director.getFrameIndex(), frame + 1);
}

}  // namespace
}  // namespace velk::test
