#include "Script.h"

#include <gtest/gtest.h>

namespace velkcat {
namespace {

TEST(Script, ParsesEveryCommandWithItsArguments) {
    auto parsed = Script::parse(
        "\xEF\xBB\xBF# a comment line, after a byte-order mark\r\n"
        "\n"
        "wait 0.5   # trailing comment\n"
        "  tap 10 -20.5\n"
        "down 1 2\nmove 3 4\nup 5 6\n"
        "down 1 2 3\nmove 3 4 9\nup 5 6 0\ncancel 7 8\ncancel 7 8 1\n"
        "drag 1 2 3 4 0\n"
        "tap-node ui/Cat/lian\n"
        "drag-node tool1 300 400 1.5\n"
        "drag-node-to a/b c 2\n"
        "back\nbackground\nforeground\n"
        "screenshot out/shot.png\ndump tree.json\nstate s.json\nquit\n",
        "t.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    struct Expect {
        Op op;
        int line;
        std::vector<float> numbers;
        std::vector<std::string> words;
    };
    const Expect expected[] = {
        {Op::Wait, 3, {0.5f}, {}},
        {Op::Tap, 4, {10, -20.5f}, {}},
        {Op::Down, 5, {1, 2}, {}},
        {Op::Move, 6, {3, 4}, {}},
        {Op::Up, 7, {5, 6}, {}},
        {Op::Down, 8, {1, 2, 3}, {}},
        {Op::Move, 9, {3, 4, 9}, {}},
        {Op::Up, 10, {5, 6, 0}, {}},
        {Op::Cancel, 11, {7, 8}, {}},
        {Op::Cancel, 12, {7, 8, 1}, {}},
        {Op::Drag, 13, {1, 2, 3, 4, 0}, {}},
        {Op::TapNode, 14, {}, {"ui/Cat/lian"}},
        {Op::DragNode, 15, {300, 400, 1.5f}, {"tool1"}},
        {Op::DragNodeTo, 16, {2}, {"a/b", "c"}},
        {Op::Back, 17, {}, {}},
        {Op::Background, 18, {}, {}},
        {Op::Foreground, 19, {}, {}},
        {Op::Screenshot, 20, {}, {"out/shot.png"}},
        {Op::Dump, 21, {}, {"tree.json"}},
        {Op::State, 22, {}, {"s.json"}},
        {Op::Quit, 23, {}, {}},
    };
    auto& got = parsed.script->commands();
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].op, expected[i].op) << i;
        EXPECT_EQ(got[i].line, expected[i].line) << i;
        EXPECT_EQ(got[i].numbers, expected[i].numbers) << i;
        EXPECT_EQ(got[i].words, expected[i].words) << i;
    }
}

TEST(Script, ErrorsGiveTheLineAndWhatIsWrong) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"wait 1\ntapp 1 2\n", "t.txt:2: unknown command 'tapp'"},
        {"tap 1\n", "t.txt:1: tap takes 2 arguments (tap X Y), got 1"},
        {"down 1\n", "t.txt:1: down takes 2 or 3 arguments (down X Y [FINGER]), got 1"},
        {"cancel 1 2 3 4\n", "cancel takes 2 or 3 arguments (cancel X Y [FINGER]), got 4"},
        {"down 1 2 10\n", "down: a finger is a whole number from 0 to 9 ('10')"},
        {"move 1 2 -1\n", "a finger is a whole number from 0 to 9 ('-1')"},
        {"up 1 2 1.5\n", "a finger is a whole number from 0 to 9 ('1.5')"},
        {"resize 15 768\n", "resize: a side is a whole number of pixels from 16 to 4096 ('15')"},
        {"resize 1024 4097\n", "a side is a whole number of pixels from 16 to 4096 ('4097')"},
        {"resize 1024.5 768\n", "a side is a whole number of pixels from 16 to 4096 ('1024.5')"},
        {"resize 1024\n", "resize takes 2 arguments (resize W H), got 1"},
        {"\n\nquit now\n", "t.txt:3: quit takes 0 arguments"},
        {"wait\n", "wait takes 1 argument (wait S), got 0"},
        {"tap 1 y\n", "tap: 'y' is not a number"},
        {"tap 1 2,\n", "'2,' is not a number"},
        {"tap nan 2\n", "'nan' is not a number"},
        {"tap 1e99 2\n", "'1e99' is not a number"},
        {"wait -1\n", "wait: a time cannot be negative"},
        {"drag 0 0 1 1 -0.5\n", "a time cannot be negative"},
        {"tap-node a//b\n", "'a//b' is not a node path"},
        {"tap-node /a\n", "'/a' is not a node path"},
        {"drag-node-to a b/ 1\n", "'b/' is not a node path"},
        {"TAP 1 2\n", "unknown command 'TAP'"},
        // The system would cut a name at the NUL and use a shorter one.
        {"screenshot a\0b.png\n"s, "'a\\x00b.png' holds a NUL byte"},
        {"tap-node a\0/b\n"s, "'a\\x00/b' holds a NUL byte"},
        {"tap 1 \x01\xff\n", "'\\x01\\xff' is not a number"},
    };
    for (auto& c : cases) {
        auto parsed = Script::parse(c.text, "t.txt");
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    }
}

TEST(Script, ErrorsQuoteOnlyTheStartOfAHugeWord) {
    const std::string word(1 << 20, 'w');
    // One text for each kind of quoted word: an unknown command, a bad number, and a node path
    // made invalid by its trailing slash.
    for (const std::string& text : {word, "tap 1 " + word, "tap-node " + word + "/"}) {
        auto parsed = Script::parse(text + "\n", "t.txt");
        EXPECT_FALSE(parsed.script);
        // The word is 1,048,576 bytes long, so a message under 120 bytes proves the cut. The
        // failure output is shortened as well.
        EXPECT_LT(parsed.error.size(), 120u) << parsed.error.substr(0, 200);
        EXPECT_NE(parsed.error.find("'" + word.substr(0, 32) + "' ("), std::string::npos)
            << parsed.error.substr(0, 200);
        EXPECT_NE(parsed.error.find(" bytes, cut)"), std::string::npos) << parsed.error.substr(0, 200);
    }
}

}  // namespace
}  // namespace velkcat
