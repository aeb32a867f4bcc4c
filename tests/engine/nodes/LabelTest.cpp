// Bitmap-font labels, on a fixture font of plain blocks whose numbers are known: the measured
// size, where each glyph's quad lands and which strike it comes from at the size shown, lines
// and alignment, tint, and missing or broken fonts and characters.
//
// The fixture "blocks.json" has two strikes, 10 and 20 pixels (the 20 one the 10 one doubled).
// At size 10: ascent 8, descent 2; "A" advance 8, its box 6 x 8 at (left 1, top 2) in the
// picture at (0, 0); "B" advance 6, box 5 x 8 at (0, 2), picture (10, 0); "i" advance 4, box
// 2 x 8 at (1, 2), picture (20, 0); " " advance 3, no box. The 10 picture is 40 x 10 pixels,
// the 20 one 80 x 20.
#include <filesystem>

#include "WidgetTestSupport.h"
#include "nodes/BitmapFont.h"
#include "nodes/Label.h"

using namespace eng;

namespace {

std::string fontFixture(const std::string& name) {
    return (sourceTree("tests/engine/fixtures/fonts") / name).string();
}

const std::string kBlocks = fontFixture("blocks.json");

// The quads drawn, as (left, bottom, right, top) in window coordinates, with their texture.
struct Quad {
    Rect box;
    Vec2 uvTopLeft, uvBottomRight;
    const Texture* texture;
    Color4B color;
};

std::vector<Quad> quadsOf(Label& label) {
    RecordingRenderer r;
    r.record(label);
    std::vector<Quad> quads;
    for (const auto& d : r.draws) {
        for (size_t q = 0; q + 3 < d.vertices.size(); q += 4) {
            const auto* v = &d.vertices[q];
            quads.push_back({Rect(v[0].position.x, v[0].position.y, v[2].position.x - v[0].position.x,
                                  v[2].position.y - v[0].position.y),
                             v[3].uv, v[1].uv, d.texture, v[0].color});
        }
    }
    return quads;
}

void expectBox(const Rect& got, float left, float bottom, float right, float top) {
    EXPECT_NEAR(got.minX(), left, 1e-3);
    EXPECT_NEAR(got.minY(), bottom, 1e-3);
    EXPECT_NEAR(got.maxX(), right, 1e-3);
    EXPECT_NEAR(got.maxY(), top, 1e-3);
}

}  // namespace

class Labels : public WidgetTest {};

TEST_F(Labels, SizeIsTheAdvancesAndLinesOfTheFontScaledToTheFontSize) {
    struct Case {
        const char* text;
        float fontSize;
        Size expected;
    };
    const Case cases[] = {
        {"A", 10, {8, 10}},         {"AB", 10, {14, 10}}, {"A iB", 10, {21, 10}},
        {"AB", 30, {42, 30}},        // three times the 10 strike's numbers
        {"A\nAiB\n", 10, {18, 30}},  // the widest line sets the width; a trailing newline is a line
        {"AB", 5, {7, 5}},          {"", 10, {0, 0}},     {"\n", 10, {0, 0}},
    };
    for (const Case& c : cases) {
        auto label = Label::create(c.text, kBlocks, c.fontSize);
        EXPECT_NEAR(label->getContentSize().width, c.expected.width, 1e-4) << c.text << " at " << c.fontSize;
        EXPECT_NEAR(label->getContentSize().height, c.expected.height, 1e-4)
            << c.text << " at " << c.fontSize;
    }
    auto label = Label::create("A", kBlocks, 10);
    label->setString("ABB");
    EXPECT_EQ(label->getContentSize(), Size(20, 10));
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    label->setFontSize(0);  // kept at one pixel at least
    EXPECT_EQ(label->getFontSize(), 1);
    EXPECT_EQ(problemCount(), 0u);
}

TEST_F(Labels, EachGlyphIsAQuadOfItsBoxFromTheStrikeNearestAboveTheSizeShown) {
    auto label = Label::create("Ai", kBlocks, 10);
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 50);
    scene->addChild(label);

    auto quads = quadsOf(*label);
    ASSERT_EQ(quads.size(), 2u);
    // Line top at y 10; "A" from the pen at 0, "i" from the pen at 8.
    expectBox(quads[0].box, 101, 50, 107, 58);
    expectBox(quads[1].box, 109, 50, 111, 58);
    ASSERT_TRUE(quads[0].texture);
    EXPECT_EQ(quads[0].texture->width(), 40) << "shown at 10 pixels: the 10 strike";
    EXPECT_VEC2_NEAR(quads[0].uvTopLeft, Vec2(0, 0), 1e-5);
    EXPECT_VEC2_NEAR(quads[0].uvBottomRight, Vec2(6 / 40.0f, 8 / 10.0f), 1e-5);
    EXPECT_VEC2_NEAR(quads[1].uvTopLeft, Vec2(20 / 40.0f, 0), 1e-5);

    // Shown larger, by its own scale or a parent's, the same text comes from the 20 strike.
    const struct {
        float scale;
        int pictureWidth;
    } sizes[] = {{1.0f, 40}, {1.01f, 80}, {2.0f, 80}, {5.0f, 80}, {0.5f, 40}};
    for (const auto& s : sizes) {
        label->setScale(s.scale);
        quads = quadsOf(*label);
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(quads[0].texture->width(), s.pictureWidth) << "at scale " << s.scale;
        expectBox(quads[0].box, 100 + 1 * s.scale, 50, 100 + 7 * s.scale, 50 + 8 * s.scale);
    }
    label->setScale(1);
    label->setFontSize(20);
    quads = quadsOf(*label);
    EXPECT_EQ(quads[0].texture->width(), 80);
    EXPECT_VEC2_NEAR(quads[0].uvBottomRight, Vec2(12 / 80.0f, 16 / 20.0f), 1e-5);
    expectBox(quads[1].box, 118, 50, 122, 66);
}

TEST_F(Labels, LinesStackDownFromTheTopAndLineUpByTheAlignment) {
    auto label = Label::create("i\nAB", kBlocks, 10);  // 14 wide, 20 high; "i" is 4 wide
    label->setAnchorPoint({0, 0});
    scene->addChild(label);
    const struct {
        Label::Alignment alignment;
        float iLeft;
    } cases[] = {{Label::Alignment::Left, 1}, {Label::Alignment::Center, 6}, {Label::Alignment::Right, 11}};
    for (const auto& c : cases) {
        label->setAlignment(c.alignment);
        auto quads = quadsOf(*label);
        ASSERT_EQ(quads.size(), 3u);
        expectBox(quads[0].box, c.iLeft, 10, c.iLeft + 2, 18);  // the first line's top at 20
        expectBox(quads[1].box, 1, 0, 7, 8);                    // the full line starts at 0 always
        expectBox(quads[2].box, 8, 0, 13, 8);
    }
}

TEST_F(Labels, GlyphsTakeTheTextColourTintedByTheNodesColourAndOpacity) {
    auto label = Label::create("AB", kBlocks, 10);
    label->setTextColor({255, 128, 0, 200});
    label->setColor({128, 255, 255});
    label->setOpacity(51);  // a fifth
    scene->addChild(label);
    auto quads = quadsOf(*label);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, (Color4B{128, 128, 0, 40}));
    EXPECT_EQ(quads[1].color, quads[0].color);
    EXPECT_EQ(quads[0].texture, quads[1].texture) << "one picture for the whole text, so it batches";
}

TEST_F(Labels, MissingCharactersAreReportedOnceAndTakeNoRoom) {
    auto label = Label::create("AxA", kBlocks, 10);
    EXPECT_EQ(label->getContentSize(), Size(16, 10));
    EXPECT_EQ(quadsOf(*label).size(), 2u);
    auto again = Label::create("xx", kBlocks, 10);
    EXPECT_EQ(again->getContentSize(), Size(0, 0));
    EXPECT_EQ(reportsMentioning("U+0078"), 1u);
    label->setString("A\xff");  // a byte that starts no character
    EXPECT_EQ(label->getContentSize(), Size(8, 10));
    EXPECT_EQ(reportsMentioning("U+FFFD"), 1u);
    EXPECT_EQ(reportsMentioning("blocks.json"), 2u);
}

TEST_F(Labels, MissingOrBrokenFontIsReportedOnceAndTheLabelShowsNothing) {
    auto a = Label::create("score", "fonts/no-such-font.json", 30);
    auto b = Label::create("coins", "fonts/no-such-font.json", 30);
    b->setString("more coins");
    EXPECT_EQ(a->getContentSize(), Size(0, 0));
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
    EXPECT_TRUE(quadsOf(*a).empty());
    EXPECT_EQ(problemCount(ProblemKind::MissingFile), 1u);
    EXPECT_EQ(reportsMentioning("fonts/no-such-font.json"), 1u);

    b->setFont(widgetFixture("broken.plist"));  // there, but no font
    b->setString("AB");
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
    EXPECT_EQ(problemCount(ProblemKind::BrokenFile), 1u);
    EXPECT_EQ(reportsMentioning("broken.plist"), 1u);
    b->setFont(kBlocks);
    EXPECT_EQ(b->getContentSize(), Size(42, 30)) << "a good font brings the text back";
}

TEST_F(Labels, MetricsThatAreNotAFontAreRefusedNamingTheFileAndWhatIsWrong) {
    const std::string glyph =
        R"("A": {"x": 0, "y": 0, "width": 6, "height": 8, "left": 1, "top": 2, "advance": 8})";
    auto strike = [&](const std::string& fields, const std::string& glyphs) {
        return R"({"strikes": [{)" + fields + R"(, "glyphs": {)" + glyphs + "}}]}";
    };
    const std::string good = R"("size": 10, "picture": "p.png", "ascent": 8, "descent": 2)";
    ASSERT_TRUE(BitmapFont::parse(strike(good, glyph), "fonts", "good.json"));

    const struct {
        std::string json, complaint;
    } cases[] = {
        {"not json", "good"},  // the parser's own words follow the name
        {"{}", "\"strikes\""},
        {R"({"strikes": []})", "\"strikes\""},
        {R"({"strikes": [7]})", "strike 0"},
        {strike(R"("size": 0, "picture": "p.png", "ascent": 8, "descent": 2)", glyph), "\"size\""},
        {strike(R"("size": "10", "picture": "p.png", "ascent": 8, "descent": 2)", glyph), "\"size\""},
        {strike(R"("size": 10, "ascent": 8, "descent": 2)", glyph), "\"picture\""},
        {strike(R"("size": 10, "picture": "../p.png", "ascent": 8, "descent": 2)", glyph), "\"picture\""},
        {strike(R"("size": 10, "picture": "p.png", "ascent": -1, "descent": 2)", glyph), "\"ascent\""},
        {strike(good,
                R"("AB": {"x": 0, "y": 0, "width": 6, "height": 8, "left": 1, "top": 2, "advance": 8})"),
         "\"AB\""},
        {strike(good,
                R"("A": {"x": 0, "y": 0, "width": -6, "height": 8, "left": 1, "top": 2, "advance": 8})"),
         "\"width\""},
        {strike(good, R"("A": {"x": 0, "y": 0, "width": 6, "height": 8, "left": 1, "top": 2})"),
         "\"advance\""},
        {R"({"strikes": [{"size": 10, "picture": "p.png", "ascent": 8, "descent": 2, "glyphs": []}]})",
         "\"glyphs\""},
    };
    for (const auto& c : cases) {
        clearProblems();
        EXPECT_FALSE(BitmapFont::parse(c.json, "fonts", "good.json")) << c.json;
        ASSERT_EQ(problemCount(ProblemKind::BrokenFile), 1u) << c.json;
        const std::string message = problemMessages().back();
        EXPECT_NE(message.find("good.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.complaint), std::string::npos) << message;
    }
}

TEST_F(Labels, StrikesAreOrderedBySizeAndPicturesFoundBesideTheMetrics) {
    auto font = BitmapFont::parse(
        R"({"strikes": [{"size": 40, "picture": "b.png", "ascent": 1, "descent": 1, "glyphs": {}},
                        {"size": 12, "picture": "a.png", "ascent": 1, "descent": 1, "glyphs": {}}]})",
        "fonts", "two.json");
    ASSERT_TRUE(font);
    ASSERT_EQ(font->strikes().size(), 2u);
    EXPECT_EQ(font->strikes()[0].picture, "fonts/a.png");
    EXPECT_EQ(font->measuring().picture, "fonts/b.png");
    EXPECT_EQ(font->strikeFor(5).size, 12);
    EXPECT_EQ(font->strikeFor(12).size, 12);
    EXPECT_EQ(font->strikeFor(12.5f).size, 40);
    EXPECT_EQ(font->strikeFor(300).size, 40);
}

TEST(Utf8, DecodesCharactersAndMarksEveryBadByte) {
    const struct {
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"A1/:", U"A1/:"},
        {"\xc3\xa9", U"\u00e9"},
        {"\xe2\x82\xac", U"\u20ac"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"\xff", U"\uFFFD"},
        {"A\xc3", U"A\uFFFD"},                              // cut short
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // an overlong '/'
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xe2\x28\xa1", U"\uFFFD(\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.text;
}
