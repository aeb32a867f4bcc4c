// Bytes above 0x7F are text, whatever the sign of plain char: x86 compilers make it signed, ARM's
// (and the clang preset, built with -funsigned-char) unsigned, and a byte compared or shifted as
// a negative number would change what is kept, escaped or decoded. The same cases run in every
// build, so a build of either sign fails on such a fault.
#include <gtest/gtest.h>

#include <string>

#include "core/Diagnostics.h"
#include "nodes/BitmapFont.h"
#include "storage/SettingsText.h"

namespace {

TEST(CharSign, Utf8DecodesTheSameWhateverTheSignOfChar) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"caf\xC3\xA9", U"caf\u00E9"},
        {"\xE2\x82\xAC 5", U"\u20AC 5"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF\x80z", U"\uFFFD\uFFFDz"},  // bytes that start no character
        {"\xC3", U"\uFFFD"},              // a character cut short
    };
    for (const auto& c : cases) EXPECT_EQ(eng::decodeUtf8(c.text), c.expected) << c.text;
}

TEST(CharSign, SettingsKeepBytesAboveAsciiAsTheyAre) {
    const std::map<std::string, std::string> values = {{"caf\xC3\xA9", "1"}, {"\xD0\xBA\xD0\xBB", "true"}};
    const std::string text = eng::formatSettings(values);
    EXPECT_NE(text.find("caf\xC3\xA9="), std::string::npos) << text;
    EXPECT_NE(text.find("\xD0\xBA\xD0\xBB="), std::string::npos) << text;
    const auto parsed = eng::parseSettings(text);
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.values, values);
}

TEST(CharSign, ReportsEscapeControlBytesButNotBytesAboveAscii) {
    eng::clearProblems();
    ::testing::internal::CaptureStderr();
    eng::reportProblem(eng::ProblemKind::Other, "caf\xC3\xA9 \x01 \x7F");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "velk: problem: caf\xC3\xA9 \\x01 \\x7f\n");
    eng::clearProblems();
}

}  // namespace
