// TrueType labels: measured size, lines, outline, when the picture is re-made, and missing fonts.
#include "WidgetTestSupport.h"
#include "nodes/Label.h"

using namespace eng;

namespace {
// Renders short strings in one real font and checks the labels by their measured size, by the
// pixels of their texture and by the draws a recording renderer collects. Sizes are compared with
// each other and not with fixed pixel counts, so the tests do not hang on the font's exact
// metrics. Size or texture is asked for right after a setter, with no frame stepped in between, so
// a label must answer for its new state at once. The tests that expect text need a font at this
// absolute path.
const std::string kFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
}

class Labels : public WidgetTest {};

TEST_F(Labels, SizeFollowsTextLinesFontSizeAndOutline) {
    auto one = Label::create("7", kFont, 32);
    auto many = Label::create("7777", kFont, 32);
    auto big = Label::create("7", kFont, 64);
    auto lines = Label::create("7\n7777\n", kFont, 32);  // a trailing newline is an empty last line
    Size s1 = one->getContentSize(), s4 = many->getContentSize();
    EXPECT_GT(s1.width, 0);
    EXPECT_GT(s1.height, 0);
    // Compared loosely, since whole-pixel rounding and the space beside the glyphs need not scale
    // by exactly four.
    EXPECT_NEAR(s4.width, 4 * s1.width, 4) << "a digit is a digit wide";
    EXPECT_EQ(s4.height, s1.height);
    EXPECT_GT(big->getContentSize().height, 1.8f * s1.height);
    EXPECT_EQ(lines->getContentSize().width, s4.width) << "the widest line sets the width";
    // Two newlines make three lines. Two lines would stand about 2 times as high as one, so
    // passing 2.5 proves that the empty last line counts.
    EXPECT_GT(lines->getContentSize().height, 2.5f * s1.height);

    many->setOutline(3, {0, 0, 0, 255});
    // The outline grows outwards on both sides, so a width of 3 adds 2 * 3 = 6 to each dimension.
    EXPECT_NEAR(many->getContentSize().width, s4.width + 6, 1);
    EXPECT_NEAR(many->getContentSize().height, s1.height + 6, 1);

    // 0xff can start no UTF-8 sequence and 0xc3 lacks the byte that must follow it, so both an
    // invalid and a cut-off character are covered.
    one->setString("7\xff\xc3");  // broken UTF-8 shows replacement glyphs, it does not stop the label
    EXPECT_GT(one->getContentSize().width, s1.width);
    // An empty text measures zero in height too, not one blank line, and is no problem to report.
    one->setString("");
    EXPECT_EQ(one->getContentSize(), Size(0, 0));
    EXPECT_EQ(problemCount(), 0u);
}

TEST_F(Labels, RendersUtf8TextInItsColourAtItsSize) {
    // Mixes characters of one, two and three UTF-8 bytes: "M", "Ä" and the heart.
    auto label = Label::create("Miau ÄÖ ♥", kFont, 40);
    label->setTextColor({255, 0, 0, 255});
    const TexturePtr& texture = label->getTexture();
    ASSERT_TRUE(texture);
    ASSERT_TRUE(texture->pixels());
    const Image& image = *texture->pixels();
    EXPECT_EQ(image.width(), static_cast<int>(label->getContentSize().width));
    EXPECT_EQ(image.height(), static_cast<int>(label->getContentSize().height));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Color4B p = image.pixel(x, y);
            // Glyph edges are smoothed, so only nearly solid pixels are held to the pure text
            // colour.
            if (p.a < 200) continue;
            ++inked;
            EXPECT_EQ(p.r, 255);
            EXPECT_EQ(p.g, 0);
        }
    // Without this an empty picture would pass, as the loop would have found no pixel to check.
    EXPECT_GT(inked, 100);
}

TEST_F(Labels, OutlineRingsTheGlyphs) {
    auto label = Label::create("I", kFont, 60);
    label->setTextColor({255, 255, 255, 255});
    label->setOutline(4, {0, 0, 255, 255});
    const Image& image = *label->getTexture()->pixels();
    // Along the middle row: transparent, blue outline, white stem, blue outline, transparent.
    int y = image.height() / 2;
    std::string runs;
    for (int x = 0; x < image.width(); ++x) {
        Color4B p = image.pixel(x, y);
        // Blends between two colours become '?' and are dropped, and repeats collapse into one
        // letter: a row read as "..oo?www?oo." ends up as ".owo.".
        char c = p.a < 128 ? '.' : (p.b > 200 && p.r < 100) ? 'o' : (p.r > 200 && p.b > 200) ? 'w' : '?';
        if (c != '?' && (runs.empty() || runs.back() != c)) runs += c;
    }
    EXPECT_EQ(runs, ".owo.") << "row " << y;
}

TEST_F(Labels, PictureIsRemadeOnlyWhenSomethingChanged) {
    auto label = Label::create("12", kFont, 30);
    scene->addChild(label);
    RecordingRenderer r;
    r.record(*label);
    ASSERT_EQ(r.draws.size(), 1u);
    TexturePtr first = label->getTexture();  // held, so a new picture cannot reuse its address
    EXPECT_EQ(r.draws[0].texture, first.get());
    // Setting a value the label already has must not cost a new picture. White counts as no change
    // because it is the colour a label starts with.
    label->setString("12");
    label->setFontSize(30);
    label->setTextColor({255, 255, 255, 255});
    r.record(*label);
    EXPECT_EQ(r.draws[0].texture, first.get());

    label->setString("13");
    TexturePtr second = label->getTexture();
    EXPECT_NE(second, first);
    label->setTextColor({0, 255, 0, 255});  // same size, new picture
    EXPECT_NE(label->getTexture(), second);
}

TEST_F(Labels, DrawsItsQuadOverItsContentRectangleWithTheNodesTintAndOpacity) {
    auto label = Label::create("Hi", kFont, 30);
    label->setPosition(100, 200);
    // Unlike the text colour, the node's colour and opacity are not painted into the picture: they
    // travel in the vertices, so opacity 51 arrives as alpha 51.
    label->setColor({10, 20, 30});
    label->setOpacity(51);
    scene->addChild(label);
    RecordingRenderer r;
    r.record(*label);
    ASSERT_EQ(r.draws.size(), 1u);
    Size s = label->getContentSize();
    const auto& v = r.draws[0].vertices;
    // The position is the label's centre, and vertices 0 and 2 are opposite corners of the quad.
    EXPECT_VEC2_NEAR(v[0].position, Vec2(100 - s.width / 2, 200 - s.height / 2), 1e-3);
    EXPECT_VEC2_NEAR(v[2].position, Vec2(100 + s.width / 2, 200 + s.height / 2), 1e-3);
    EXPECT_EQ(v[0].color, (Color4B{10, 20, 30, 51}));
}

TEST_F(Labels, MissingFontIsReportedOnceAndTheLabelShowsNothing) {
    auto a = Label::create("score", "fonts/no-such-font.otf", 30);
    auto b = Label::create("coins", "fonts/no-such-font.otf", 30);
    // A third use of the same missing font, after the two labels above; the count below must still
    // be one.
    b->setString("more coins");
    EXPECT_EQ(a->getContentSize(), Size(0, 0));
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
    EXPECT_FALSE(a->getTexture());
    RecordingRenderer r;
    r.record(*a);
    EXPECT_TRUE(r.draws.empty());
    EXPECT_EQ(problemCount(ProblemKind::MissingFile), 1u);
    EXPECT_EQ(reportsMentioning("fonts/no-such-font.otf"), 1u);

    b->setFont(widgetFixture("broken.plist"));  // there, but no font
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
    EXPECT_EQ(problemCount(ProblemKind::BrokenFile), 1u);
    b->setFont(kFont);
    EXPECT_GT(b->getContentSize().width, 0) << "a good font brings the text back";
}
