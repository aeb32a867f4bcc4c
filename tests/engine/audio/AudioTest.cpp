// The audio engine on the desktop's output, SDL's dummy driver, which consumes sound at the pace
// of a real device. Where a test needs sound to have played, it waits for the output to have
// taken enough frames of the mix, never for wall-clock time.
#include "audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SourceTree.h"
#include "TempFolder.h"
#include "WavFixture.h"
#include "audio/sdl/SdlAudioOutput.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
// Requests go to the shared Audio instance, and the tests then check its playing state, its
// request log and the recorded problems. The fixture points file lookup at a temporary folder of
// small sounds and leaves the device closed, so each test decides whether one is opened. Sound is
// mixed on another thread, so a test that needs playback to end creates a MixedBuffers after
// opening the device and waits on it. The two helpers here let gtest print log entries and compare
// whole lists of them.
inline void PrintTo(const Audio::LogEntry& e, std::ostream* os) {
    *os << "{" << e.action << " \"" << e.name << "\" id " << e.id << (e.loop ? " loop" : "") << "}";
}
// Lives in namespace eng so that argument-dependent lookup finds it when std::vector compares its
// elements inside EXPECT_EQ.
inline bool operator==(const Audio::LogEntry& a, const Audio::LogEntry& b) {
    return a.action == b.action && a.name == b.name && a.id == b.id && a.loop == b.loop;
}
}  // namespace eng

namespace {

namespace fs = std::filesystem;

// 16-bit mono PCM at 22050 Hz: a square wave `seconds` long.
std::string wav(double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = i / 20 % 2 ? 0x2000 : -0x2000;
    return wavFile(samples, 22050);
}

// Waits until the output has taken `frames` more frames of the mix (effects that ended in them
// have been dropped by then); false if it stalls for `patience`.
bool waitMixed(uint64_t frames, std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    auto& audio = eng::Audio::instance();
    const uint64_t target = audio.framesMixed() + frames;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (audio.framesMixed() < target) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Enough frames at 44.1 kHz to play any fixture sound (0.1 s or less) to its end.
constexpr uint64_t kPlayedOut = 16 * 1024;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.write("sound/short.wav", wav(0.05));
        root.write("sound/broken.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
        fs::copy_file(sourceTree("tests/engine/audio/fixtures/tone.mp3"), root.path() / "sound/tone.mp3");
        files.reset();
        files.setAssetRoot(root.path());
        files.addSearchPath("sound");
        audio.close();
        audio.clearLog();
        eng::clearProblems();
    }
    void TearDown() override {
        audio.setOutputPaused(false);
        audio.close();
        audio.clearLog();
        files.reset();
        eng::clearProblems();
    }
    void openDevice() {
        ASSERT_TRUE(audio.open(std::make_shared<eng::SdlAudioOutput>())) << "no device on SDL's dummy driver";
    }

    eng::Audio& audio = eng::Audio::instance();
    eng::FileUtils& files = eng::FileUtils::instance();
    TempFolder root;
};

using Entry = eng::Audio::LogEntry;

TEST_F(AudioTest, EffectsGetDistinctIdsAndLoopsPlayUntilStopped) {
    openDevice();
    const int once = audio.playEffect("short.wav");
    const int mp3 = audio.playEffect("tone.mp3");
    std::vector<int> loops;
    // More loops at once than the mixer starts with channels for.
    for (int i = 0; i < 40; ++i)
        loops.push_back(audio.playEffect(i % 2 ? "sound/short.wav" : "tone.mp3", true));

    std::set<int> ids(loops.begin(), loops.end());
    ids.insert({once, mp3});
    EXPECT_EQ(ids.size(), 42u);
    EXPECT_GT(*ids.begin(), 0);
    ASSERT_TRUE(waitMixed(kPlayedOut));
    EXPECT_FALSE(audio.isEffectPlaying(once)) << "a one-shot ends";
    EXPECT_FALSE(audio.isEffectPlaying(mp3));
    for (int id : loops) EXPECT_TRUE(audio.isEffectPlaying(id)) << "loop " << id << " still sounds";

    audio.stopEffect(loops[3]);
    EXPECT_FALSE(audio.isEffectPlaying(loops[3]));
    EXPECT_TRUE(audio.isEffectPlaying(loops[4])) << "stopping one id leaves the others";
    audio.stopEffect(once);  // already over: nothing to cut
    EXPECT_TRUE(audio.isEffectPlaying(loops[0]));

    audio.stopAllEffects();
    for (int id : loops) EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_FALSE(audio.isEffectPlaying(12345));
    EXPECT_EQ(eng::problemCount(), 0u) << eng::problemMessages().front();
}

TEST_F(AudioTest, EveryRequestIsLogged) {
    openDevice();
    audio.preloadEffect("short.wav");
    audio.preloadMusic("sound/tone.mp3");
    audio.playMusic("sound/tone.mp3");
    const int a = audio.playEffect("short.wav");
    const int b = audio.playEffect("tone.mp3", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopEffect(b);
    audio.stopAllEffects();
    audio.stopMusic();

    // Names are logged as the caller gave them, not as resolved paths. Requests without an effect
    // id carry 0, and playMusic loops unless told otherwise while playEffect does not.
    const std::vector<Entry> expected = {
        {"preload", "short.wav", 0, false},   {"preload", "sound/tone.mp3", 0, false},
        {"music", "sound/tone.mp3", 0, true}, {"effect", "short.wav", a, false},
        {"effect", "tone.mp3", b, true},      {"pauseMusic", "", 0, false},
        {"resumeMusic", "", 0, false},        {"stopEffect", "", b, false},
        {"stopAllEffects", "", 0, false},     {"stopMusic", "", 0, false},
    };
    EXPECT_EQ(audio.log(), expected);
}

TEST_F(AudioTest, MusicLoopsPausesResumesAndStops) {
    openDevice();
    audio.playMusic("tone.mp3", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    ASSERT_TRUE(waitMixed(kPlayedOut));
    EXPECT_FALSE(audio.isMusicPlaying()) << "music played once ends";

    audio.playMusic("sound/tone.mp3");
    ASSERT_TRUE(waitMixed(kPlayedOut));
    EXPECT_TRUE(audio.isMusicPlaying()) << "looping music goes on";
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying()) << "resume does not restart stopped music";
}

TEST_F(AudioTest, PausedOutputConsumesNothingAndKeepsTheGameState) {
    openDevice();
    audio.playMusic("tone.mp3");
    const int effect = audio.playEffect("short.wav");
    audio.setOutputPaused(true);
    // A paused device mixes nothing; a quarter second is ten buffers' worth at the device's pace.
    EXPECT_FALSE(waitMixed(1, std::chrono::milliseconds(250)));
    EXPECT_TRUE(audio.isEffectPlaying(effect)) << "a paused output holds the effect where it was";
    EXPECT_TRUE(audio.isMusicPlaying()) << "the game's music is still on";

    audio.pauseMusic();  // the game's own pause, while the output is paused
    audio.setOutputPaused(false);
    ASSERT_TRUE(waitMixed(kPlayedOut));
    EXPECT_FALSE(audio.isEffectPlaying(effect)) << "after the output resumes the effect plays out";
    EXPECT_FALSE(audio.isMusicPlaying()) << "resuming the output does not resume the game's music";

    audio.setOutputPaused(true);
    audio.close();
    openDevice();
    EXPECT_TRUE(audio.isOutputPaused()) << "a reopened device stays paused";
    EXPECT_FALSE(waitMixed(1, std::chrono::milliseconds(250)));
    audio.setOutputPaused(false);
    EXPECT_TRUE(waitMixed(1));
}

TEST_F(AudioTest, MissingAndBrokenFilesAreReportedOnceAndNothingBreaks) {
    for (bool device : {true, false}) {
        SCOPED_TRACE(device ? "with a device" : "without a device");
        // Both passes expect counts from zero, so problems and log are cleared again inside the
        // loop.
        eng::clearProblems();
        audio.clearLog();
        if (device) openDevice();

        // A request that cannot play still gets a fresh positive id, so callers can keep and stop
        // it like any other.
        const int first = audio.playEffect("nope.mp3");
        const int second = audio.playEffect("nope.mp3", true);
        audio.preloadEffect("nope.mp3");
        audio.playMusic("sound/nomusic.mp3");
        audio.playMusic("sound/nomusic.mp3");
        audio.playEffect("broken.wav");
        audio.playEffect("broken.wav");

        EXPECT_GT(first, 0);
        EXPECT_NE(first, second);
        EXPECT_FALSE(audio.isEffectPlaying(second));
        EXPECT_FALSE(audio.isMusicPlaying());
        // All seven requests are logged, repeats and failures included, although each missing file
        // is reported once: five requests for two missing files make two problems.
        EXPECT_EQ(audio.log().size(), 7u);
        EXPECT_EQ(audio.log()[1], (Entry{"effect", "nope.mp3", second, true}));
        auto messages = eng::problemMessages();
        ASSERT_EQ(eng::problemCount(eng::ProblemKind::MissingFile), 2u) << ::testing::PrintToString(messages);
        EXPECT_NE(messages[0].find("nope.mp3"), std::string::npos) << messages[0];
        EXPECT_NE(messages[1].find("sound/nomusic.mp3"), std::string::npos) << messages[1];
        if (device) {
            // Only a mixer can tell that a file that is there does not decode.
            ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);
            // The index relies on problems being kept in the order they arose: the two missing
            // files first, then the broken one.
            EXPECT_NE(messages[2].find("broken.wav"), std::string::npos) << messages[2];
        }
        // Leaves the second pass without a device.
        audio.close();
    }
}

TEST_F(AudioTest, NoAudioDeviceRunsSilent) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const bool opened = audio.open(std::make_shared<eng::SdlAudioOutput>());
    if (previous) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }

    EXPECT_FALSE(opened);
    const int a = audio.playEffect("short.wav", true);
    const int b = audio.playEffect("short.wav");
    audio.playMusic("tone.mp3");
    audio.stopEffect(a);
    audio.stopAllEffects();
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.log().size(), 5u);
    EXPECT_EQ(eng::problemCount(), 0u);
}

}  // namespace
