/*
 * Checks the command-line parser, whose result holds either the parsed options or an error text.
 * The tests cover defaults and accepted spellings, the size limits, and a table of refused inputs
 * matched against a piece of their message.
 */
#include "Options.h"

#include <gtest/gtest.h>

namespace velkcat {
namespace {

TEST(Options, DefaultsAndEveryValueForm) {
    // No arguments at all is valid input and gives a 768 by 1024 window.
    auto none = parseOptions({});
    ASSERT_TRUE(none.options) << none.error;
    EXPECT_EQ(none.options->width, 768);
    EXPECT_EQ(none.options->height, 1024);
    EXPECT_FALSE(none.options->headless);
    EXPECT_FALSE(none.options->frames);

    // Mixes the two ways of giving a value, after a space and after an equals sign, and uses a
    // capital X in the first size.
    auto all = parseOptions({"--size=1080X1920", "--headless", "--frames", "0", "--data-dir", "d",
                             "--assets=a", "--script", "s.txt", "--host-log", "h.log", "--pictures-dir", "p",
                             "--demo", "--screenshot", "out/x.png", "--size", "800x600"});
    ASSERT_TRUE(all.options) << all.error;
    auto& o = *all.options;
    EXPECT_EQ(o.width, 800);  // the last --size wins
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.hostLogFile, "h.log");
    EXPECT_EQ(o.picturesDir, "p");
    EXPECT_EQ(o.screenshotFile, "out/x.png");
    EXPECT_TRUE(parseOptions({"--help"}).options->help);
}

TEST(Options, SizesAtTheLimitsAreAccepted) {
    // Both limits are inclusive; 15 and 100000 in the refusal table below lie outside them.
    for (auto size : {"16x16", "4096x4096", "16x4096"})
        EXPECT_TRUE(parseOptions({"--size", size}).options) << size;
}

TEST(Options, RefusalsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Sizes fail in two ways: whole numbers outside the limits, such as 0, -5 or 15, get the range
    // message, while text that is no pair of whole numbers gets the form message. The 20-digit
    // width falls in the second group, being too large even for a 64-bit integer.
    const Case cases[] = {
        {{"--size"}, "--size needs a value"},
        {{"--size", "0x100"}, "from 16 to 4096"},
        {{"--size", "-5x100"}, "from 16 to 4096"},
        {{"--size", "100x100000"}, "from 16 to 4096"},
        {{"--size", "15x100"}, "from 16 to 4096"},
        {{"--size", "99999999999999999999x100"}, "WIDTHxHEIGHT"},
        {{"--size", "abc"}, "'abc'"},
        {{"--size", "100x"}, "WIDTHxHEIGHT"},
        {{"--size", "100x200x3"}, "WIDTHxHEIGHT"},
        {{"--size", "1.5x200"}, "WIDTHxHEIGHT"},
        {{"--size", " 100x200"}, "WIDTHxHEIGHT"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--script="}, "--script needs a non-empty value"},
    };
    for (auto& c : cases) {
        auto parsed = parseOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.args[0];
        // Looks for a fragment, so the rest of the wording may change without breaking the test.
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace velkcat
