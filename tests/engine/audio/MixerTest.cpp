// The mix as an output reads it: sounds of known levels played through the audio engine into
// an output the test pulls from itself (the phone's kind), so every frame is counted exactly.
// Levels are in 16-bit sample values (full scale 32768).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "TempFolder.h"
#include "WavFixture.h"
#include "audio/Audio.h"
#include "audio/PullAudioOutput.h"
#include "audio/SoundDecoder.h"
#include "files/FileUtils.h"

namespace {

constexpr int kRate = 44100;  // the mix's rate, stereo

std::string wav(const std::vector<int16_t>& samples, int rate = kRate) {
    return wavFile(samples, rate);
}

// A sine of `amplitude` (sample value) at 441 Hz (100 samples a period), `seconds` long.
std::vector<int16_t> sine(double amplitude, double seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] =
            static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * static_cast<double>(i) / 100)));
    return s;
}

// Left-channel peak of interleaved stereo frames [from, to).
int peak(const std::vector<int16_t>& frames, size_t from, size_t to) {
    int p = 0;
    for (size_t f = from; f < to; ++f) p = std::max(p, std::abs(static_cast<int>(frames[2 * f])));
    return p;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.write("sound/half.wav", wav(sine(16384, 0.5)));
        root.write("sound/quarter.wav", wav(sine(8192, 0.5)));
        root.write("sound/loud.wav", wav(sine(32000, 0.5)));
        root.write("sound/blip.wav", wav(sine(8192, 0.01)));  // 441 frames
        std::vector<int16_t> ramp(4000);
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i);
        root.write("sound/ramp.wav", wav(ramp));
        files.reset();
        files.setAssetRoot(root.path());
        files.addSearchPath("sound");
        ASSERT_TRUE(audio.open(output));
    }
    void TearDown() override {
        audio.setOutputPaused(false);
        audio.close();
        audio.clearLog();
        files.reset();
    }
    std::vector<int16_t> pull(size_t frames) {
        std::vector<int16_t> out(frames * 2);
        output->pull(out.data(), frames);
        return out;
    }

    eng::Audio& audio = eng::Audio::instance();
    eng::FileUtils& files = eng::FileUtils::instance();
    std::shared_ptr<eng::PullAudioOutput> output = std::make_shared<eng::PullAudioOutput>();
    TempFolder root;
};

TEST_F(MixerTest, ToneLevelsAddUpAndReachBothChannels) {
    struct Case {
        std::vector<std::string> effects;
        int level;
    };
    const std::vector<Case> cases = {
        {{"half.wav"}, 16384},
        {{"quarter.wav"}, 8192},
        {{"quarter.wav", "quarter.wav"}, 16384},
        {{"half.wav", "quarter.wav"}, 24576},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.effects));
        for (const auto& e : c.effects) audio.playEffect(e);
        const auto frames = pull(4410);
        EXPECT_NEAR(peak(frames, 0, 4410), c.level, 2);
        for (size_t f = 0; f < 4410; ++f)
            ASSERT_EQ(frames[2 * f], frames[2 * f + 1]) << "mono sounds in both ears";
        audio.stopAllEffects();
        EXPECT_EQ(peak(pull(100), 0, 100), 0) << "stopped effects are silent at once";
    }
}

TEST_F(MixerTest, StereoFilesKeepTheirSides) {
    std::vector<int16_t> sides;
    for (int i = 0; i < 100; ++i) sides.insert(sides.end(), {8192, -4096});
    root.write("sound/sides.wav", wavFile(sides, kRate, 2));
    audio.playEffect("sides.wav");
    const auto frames = pull(100);
    for (size_t f = 0; f < 100; ++f) {
        ASSERT_EQ(frames[2 * f], 8192) << "left, frame " << f;
        ASSERT_EQ(frames[2 * f + 1], -4096) << "right, frame " << f;
    }
}

TEST_F(MixerTest, PastSixtyFourEffectsANewOneStaysSilentAndNoneIsCut) {
    std::vector<int> loops;
    for (int i = 0; i < 64; ++i) loops.push_back(audio.playEffect("blip.wav", true));
    const int extra = audio.playEffect("half.wav");
    EXPECT_FALSE(audio.isEffectPlaying(extra));
    for (int id : loops) EXPECT_TRUE(audio.isEffectPlaying(id));
    audio.stopEffect(loops[0]);
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("half.wav"))) << "a voice freed is taken again";
}

TEST_F(MixerTest, OneShotsEndLoopsGoOnAndStopStops) {
    const int once = audio.playEffect("blip.wav");
    const int loop = audio.playEffect("blip.wav", true);
    auto frames = pull(441 * 3);
    EXPECT_FALSE(audio.isEffectPlaying(once)) << "441 frames played out";
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    // Both at first, then the loop alone, from its start again at frame 441.
    EXPECT_NEAR(peak(frames, 0, 441), 16384, 2);
    EXPECT_NEAR(peak(frames, 441, 882), 8192, 2);
    EXPECT_NEAR(peak(frames, 882, 1323), 8192, 2);
    EXPECT_EQ(frames[2 * 441], frames[0] / 2) << "the loop wraps to its first sample";

    audio.stopEffect(loop);
    EXPECT_FALSE(audio.isEffectPlaying(loop));
    EXPECT_EQ(peak(pull(441), 0, 441), 0);
}

TEST_F(MixerTest, MusicLoopsPausesAndItsOutputPauseFreezesIt) {
    audio.playMusic("ramp.wav");  // sample n of the track is the value n
    auto frames = pull(1000);
    EXPECT_EQ(frames[2 * 999], 999);

    audio.setOutputPaused(true);
    EXPECT_EQ(peak(pull(5000), 0, 5000), 0) << "a paused output is silent";
    audio.setOutputPaused(false);
    frames = pull(10);
    EXPECT_EQ(frames[0], 1000) << "the music goes on where the output paused";

    audio.pauseMusic();
    EXPECT_EQ(peak(pull(500), 0, 500), 0);
    audio.resumeMusic();
    frames = pull(4000);
    EXPECT_EQ(frames[0], 1010) << "the game's own pause holds the place too";
    EXPECT_EQ(frames[2 * 2989], 3999);
    EXPECT_EQ(frames[2 * 2990], 0) << "looping music starts again after its last sample";
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playMusic("ramp.wav", false);
    pull(4000);
    EXPECT_FALSE(audio.isMusicPlaying()) << "played once, it ends";
}

TEST_F(MixerTest, TheLimiterHoldsEightLoudEffectsUnderFullScale) {
    audio.playMusic("quarter.wav");
    for (int i = 0; i < 8; ++i) audio.playEffect("loud.wav");
    const auto loud = pull(kRate / 2);
    // Eight in phase would sum to eight times full scale: the mix is held at -0.5 dBFS
    // (30933) at most, and still sounds (no pumping to silence).
    const int top = peak(loud, 0, loud.size() / 2);
    EXPECT_LE(top, 30933);
    EXPECT_GE(top, 30000);
    size_t flat = 0;
    for (int16_t s : loud) flat += s >= 32767 || s <= -32768;
    EXPECT_EQ(flat, 0u) << "nothing is clipped at full scale";
    // Once they end, the music comes back to its own level within half a second.
    const auto after = pull(kRate);
    EXPECT_NEAR(peak(after, kRate / 2, kRate), 8192, 8);

    // A new output starts from a fresh mix, the limiter's gain back at one at once.
    for (int i = 0; i < 8; ++i) audio.playEffect("loud.wav");
    pull(100);
    audio.close();
    ASSERT_TRUE(audio.open(output));
    audio.playEffect("half.wav");
    EXPECT_NEAR(peak(pull(4410), 0, 4410), 16384, 2);
}

// The game's own sounds: its eight loudest effects started together over the music, as a busy
// scene can, stay under the ceiling for as long as they sound.
TEST_F(MixerTest, ThePacksLoudestEffectsAtOnceNeverClip) {
    const char* pack = std::getenv("VELK_ASSETS");
    ASSERT_TRUE(pack && *pack);
    files.reset();
    files.setAssetRoot(pack);
    files.addSearchPath("sound");
    std::vector<std::pair<float, std::string>> byPeak;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(pack) / "sound")) {
        const std::string name = entry.path().filename().string();
        if (name == "bg.mp3") continue;
        auto decoded = eng::decodeSound(*files.readPath(entry.path()));
        ASSERT_TRUE(std::holds_alternative<eng::PcmSound>(decoded)) << name;
        float top = 0;
        for (float v : std::get<eng::PcmSound>(decoded).samples) top = std::max(top, std::fabs(v));
        byPeak.emplace_back(top, name);
    }
    ASSERT_GE(byPeak.size(), 8u);
    std::sort(byPeak.rbegin(), byPeak.rend());
    audio.playMusic("bg.mp3");
    std::vector<int> ids;
    for (size_t i = 0; i < 8; ++i) ids.push_back(audio.playEffect(byPeak[i].second));
    int top = 0;
    for (int second = 0; second < 4; ++second) {
        for (int16_t s : pull(kRate)) top = std::max(top, std::abs(static_cast<int>(s)));
    }
    EXPECT_LE(top, 30933) << "the loudest, " << byPeak[0].second << ", peaks at " << byPeak[0].first;
    EXPECT_GE(top, 20000) << "and they are heard";
    for (int id : ids) EXPECT_FALSE(audio.isEffectPlaying(id)) << "every effect is shorter than 4 s";
}

TEST_F(MixerTest, FilesAtOtherRatesPlayAtTheirOwnPitchAndLength) {
    root.write("sound/slow.wav", wav(std::vector<int16_t>(2205, 10000), 22050));  // 0.1 s
    const int id = audio.playEffect("slow.wav");
    const auto frames = pull(4410 - 4);
    EXPECT_TRUE(audio.isEffectPlaying(id)) << "0.1 s of a 22.05 kHz file lasts 4410 frames here";
    EXPECT_EQ(frames[2 * 3000], 10000);
    pull(8);
    EXPECT_FALSE(audio.isEffectPlaying(id));
}

TEST_F(MixerTest, WithNothingPullingNothingMovesAndAClosedOutputIsSilent) {
    const int id = audio.playEffect("blip.wav");
    EXPECT_TRUE(audio.isEffectPlaying(id)) << "no frames taken, the effect waits";
    audio.close();
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_EQ(peak(pull(100), 0, 100), 0);
}

}  // namespace
