// Sound files into samples: WAV read from its chunks (every length checked against the bytes),
// MP3 through libmpg123, each told by its contents; anything else is a reason, never a crash.
#include "audio/SoundDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SourceTree.h"

namespace {

std::string le(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
}

std::string chunk(const std::string& id, const std::string& body) {
    return id + le(static_cast<uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string format(int tag, int channels, int rate, int bits) {
    return chunk("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
                             le(channels * bits / 8, 2) + le(bits, 2));
}

std::string riff(const std::string& chunks) {
    return "RIFF" + le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

eng::PcmSound sound(const eng::DecodedSound& d) {
    if (auto* why = std::get_if<std::string>(&d)) ADD_FAILURE() << *why;
    return std::holds_alternative<eng::PcmSound>(d) ? std::get<eng::PcmSound>(d) : eng::PcmSound{};
}

TEST(SoundDecoderTest, WavSamplesComeOutAtFullScaleOne) {
    // 16-bit stereo, after a chunk of odd length that is padded to an even one.
    const std::string stereo = riff(chunk("LIST", "abc") + format(1, 2, 44100, 16) +
                                    chunk("data", le(0x4000, 2) + le(0xC000, 2) + le(0x7FFF, 2) + le(0, 2)));
    const auto s = sound(eng::decodeSound(stereo));
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.samples, (std::vector<float>{0.5f, -0.5f, 32767 / 32768.0f, 0.0f}));

    // 8-bit samples are unsigned around 128.
    const auto bytes =
        sound(eng::decodeSound(riff(format(1, 1, 44100, 8) + chunk("data", std::string("\x80\xC0\x00", 3)))));
    EXPECT_EQ(bytes.channels, 1);
    EXPECT_EQ(bytes.samples, (std::vector<float>{0.0f, 0.5f, -1.0f}));
}

TEST(SoundDecoderTest, WavAtAnotherRateIsBroughtTo44100) {
    // 22050 Hz: every sample becomes two, the second halfway to the next.
    const auto s = sound(eng::decodeSound(
        riff(format(1, 1, 22050, 16) + chunk("data", le(0, 2) + le(0x2000, 2) + le(0x4000, 2)))));
    EXPECT_EQ(s.samples, (std::vector<float>{0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f}));
}

TEST(SoundDecoderTest, BrokenWavFilesGiveAReason) {
    const std::string pcm = chunk("data", le(1, 2));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {riff(pcm), "before its format"},
        {riff(format(1, 1, 44100, 16)), "no data"},
        {riff(format(3, 1, 44100, 32) + pcm), "format 3"},
        {riff(format(1, 6, 44100, 16) + pcm), "6 channels"},
        {riff(format(1, 1, 0, 16) + pcm), "rate 0"},
        {riff(format(1, 1, 44100, 16) + "data" + le(1000, 4) + "ab"), "past the end"},
        {riff(chunk("fmt ", "short")), "too short"},
        {std::string("RIFF\x10\0\0\0WAVEjunkjunk", 20), "past the end"},
    };
    for (const auto& [bytes, reason] : cases) {
        auto d = eng::decodeSound(bytes);
        ASSERT_TRUE(std::holds_alternative<std::string>(d)) << reason;
        EXPECT_NE(std::get<std::string>(d).find(reason), std::string::npos) << std::get<std::string>(d);
    }
}

TEST(SoundDecoderTest, Mp3DecodesAndGarbageDoesNot) {
    std::ifstream in(sourceTree("tests/engine/audio/fixtures/tone.mp3"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ASSERT_FALSE(bytes.str().empty());
    const auto tone = sound(eng::decodeSound(bytes.str()));
    EXPECT_GT(tone.frames(), 441u);
    float peak = 0;
    for (float v : tone.samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f) << "a tone, not silence";

    for (const std::string& junk :
         {std::string(), std::string("hello, not a sound"), std::string(5000, '\xFF')}) {
        auto d = eng::decodeSound(junk);
        EXPECT_TRUE(std::holds_alternative<std::string>(d)) << junk.size() << " bytes";
    }
}

}  // namespace
