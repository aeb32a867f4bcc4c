// Synthesised sounds: a looping sound wraps what rings past its end onto its start (the loop
// point of the music is seamless), samples become clamped 16-bit PCM, and the encoder's
// failures are errors rather than silent empty files, and levelling gives every sound its level.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "pack/PackError.h"
#include "sound/Loudness.h"
#include "sound/Mp3Encoder.h"
#include "sound/Sound.h"
#include "sound/Synth.h"

using assetgen::Sound;

TEST(Sound, ALoopWrapsItsTailOntoItsStartAndAOneShotDropsIt) {
    for (bool loops : {true, false}) {
        Sound s(1.0, loops);
        // A note starting 0.1 s before the end and ringing 0.3 s.
        assetgen::synth::play(s,
                              {0.9, 0.3, 440, 0, assetgen::synth::Wave::Square, {0.001, 0.1, 1, 0.001}, 0.5});
        double head = 0;
        for (size_t i = 0; i < s.size() / 10; ++i) head += std::fabs(s.at(i));
        if (loops)
            EXPECT_GT(head, 100) << "the tail did not wrap onto the start";
        else
            EXPECT_EQ(head, 0) << "a one-shot sound picked up its own tail";
    }
}

TEST(Sound, PcmIsClampedLittleEndianAndWavHeaderMatches) {
    Sound s(1.0 / Sound::kRate * 3);
    s.add(0, 2.0);  // clipped to full scale
    s.add(1, -0.5);
    const std::string pcm = s.pcm16();
    ASSERT_EQ(pcm.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(pcm[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(pcm[1]), 0x7F);
    EXPECT_EQ(
        static_cast<int16_t>(static_cast<unsigned char>(pcm[2]) | (static_cast<unsigned char>(pcm[3]) << 8)),
        -16384);
    const std::string wav = s.wav();
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(44), pcm);
}

TEST(Sound, NormalizeSetsThePeakAndLeavesSilenceAlone) {
    Sound s(0.01);
    s.add(3, -0.25);
    s.normalize(0.8);
    EXPECT_FLOAT_EQ(s.at(3), -0.8f);
    Sound quiet(0.01);
    quiet.normalize(0.8);
    EXPECT_EQ(quiet.at(0), 0.0f);
}

TEST(Mp3Encoder, FailuresAreErrorsAndLeaveNoScratchFiles) {
    TempFolder dir;
    Sound s(0.1);
    for (const char* program : {"/bin/false", "/nonexistent/lame"}) {
        assetgen::Mp3Encoder encoder(program);
        EXPECT_THROW(encoder.encode(s, dir.path() / "scratch"), assetgen::PackError) << program;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << program;
    }
}

TEST(Mp3Encoder, WritesAnMpegStream) {
    TempFolder dir;
    Sound s(0.2);
    assetgen::synth::Voice beep;
    beep.freq = 660;
    assetgen::synth::play(s, beep);
    const std::string mp3 = assetgen::Mp3Encoder(VELK_LAME).encode(s, dir.path() / "scratch");
    ASSERT_GT(mp3.size(), 4u);
    // An ID3 tag or straight away an MPEG frame sync.
    const bool id3 = mp3.compare(0, 3, "ID3") == 0;
    const bool sync =
        static_cast<unsigned char>(mp3[0]) == 0xFF && (static_cast<unsigned char>(mp3[1]) & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || sync);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Levelling brings every sound to its role's mean level, a sparse one too, without letting a
// sample past the ceiling; the music sits under the effects; silence stays silent.
TEST(Loudness, EverySoundReachesItsLevelUnderTheCeiling) {
    namespace loudness = assetgen::loudness;
    using assetgen::synth::Voice;
    using assetgen::synth::Wave;
    struct Case {
        const char* what;
        Sound sound;
    };
    Sound tone(1.0), ticks(2.0, true), music(4.0, true), quietTone(1.0);
    assetgen::synth::play(tone, {0, 0.9, 440, 0, Wave::Sine, {0.01, 0.1, 1, 0.05}, 0.9});
    assetgen::synth::play(quietTone, {0, 0.9, 440, 0, Wave::Sine, {0.01, 0.1, 1, 0.05}, 0.001});
    for (int i = 0; i < 4; ++i)
        assetgen::synth::play(ticks, {i * 0.5, 0.04, 2000, 0, Wave::Sine, {0.001, 0.02, 0.2, 0.02}, 0.5});
    assetgen::synth::play(music, {0, 3.5, 220, 0, Wave::Triangle, {0.1, 0.5, 0.7, 0.3}, 0.3});
    music.setRole(Sound::Role::Music);
    for (const Case& c : {Case{"a loud tone", tone}, Case{"a very quiet tone", quietTone},
                          Case{"sparse clock ticks", ticks}, Case{"music", music}}) {
        const Sound out = loudness::levelled(c.sound);
        EXPECT_NEAR(loudness::meanLevelDb(out), loudness::targetDb(c.sound.role()), 0.1) << c.what;
        EXPECT_LE(loudness::peakDb(out), loudness::kCeilingDb + 1e-6) << c.what;
        const Sound again = loudness::levelled(c.sound);
        EXPECT_EQ(out.samples(), again.samples()) << c.what << ": levelling must be deterministic";
    }
    EXPECT_LT(loudness::targetDb(Sound::Role::Music), loudness::targetDb(Sound::Role::Effect));

    Sound silence(0.5);
    EXPECT_EQ(loudness::levelled(silence).samples(), silence.samples());
}
