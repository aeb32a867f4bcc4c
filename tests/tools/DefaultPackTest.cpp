// The pack the build generated, read back the way the game reads it: every layout, particle
// file, picture and sound loads through the engine without a single problem report, every name
// the shared screens use resolves through the search paths, and the named nodes are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

#include "ToolTestSupport.h"
#include "audio/SoundDecoder.h"
#include "catalogue/SpaCatalogue.h"
#include "credits/Credits.h"
#include "director/Director.h"
#include "layout/LayoutLoader.h"
#include "layout/NodeLookup.h"
#include "nodes/BitmapFont.h"
#include "nodes/Label.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "paint/Fonts.h"
#include "render/Image.h"

namespace {

// The length test must come first: the sizes are unsigned, so a tail longer than the name would
// wrap the subtraction to a huge offset. For "a.png" and ".png" the comparison starts at 5 - 4 =
// 1.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Points the engine at one pack before each test and keeps the pack's own list of files, so the
// tests follow whatever the generator wrote instead of a fixed list. The engine's singletons
// outlive a test, which is why both ends of the fixture reset some of them.
class DefaultPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("VELK_ASSETS");
        // An empty VELK_ASSETS counts as unset, and the build's own pack is used then.
        pack = root && *root ? root : VELK_PACK_DIR;
        eng::Director::instance().reset();
        tooltest::usePack(pack);
        // The list holds one name a line, relative to the pack's root, so `pack / name` is the
        // file itself.
        std::istringstream list(tooltest::readAll(pack / ".assetgen-files"));
        for (std::string name; std::getline(list, name);) files.push_back(name);
        // With an empty list the loops over files would have nothing to check, so the test stops
        // here.
        ASSERT_FALSE(files.empty()) << "the pack in " << pack << " lists no files";
    }
    // Drops the file lookup state and the cached textures, so that the next test doesn't meet
    // pictures loaded by this one.
    void TearDown() override {
        eng::FileUtils::instance().reset();
        eng::TextureCache::instance().clear();
    }
    std::vector<std::string> filesEndingWith(const std::string& tail) const {
        std::vector<std::string> out;
        for (const auto& f : files)
            if (endsWith(f, tail)) out.push_back(f);
        return out;
    }

    std::filesystem::path pack;
    std::vector<std::string> files;
};

TEST_F(DefaultPackTest, EveryLayoutLoadsWithoutAProblem) {
    const auto layouts = filesEndingWith(".csb");
    // Without a single layout the loop below would pass having loaded nothing.
    ASSERT_FALSE(layouts.empty());
    for (const auto& name : layouts) {
        eng::NodePtr root = eng::LayoutLoader::load(name);
        EXPECT_GT(root->getChildrenCount(), 0u) << name;
    }
    // Read once after the loop, so it covers all the layouts; the problem text in the message
    // tells which one was at fault.
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
}

// The nodes the shared screens look up by name, layout by layout.
TEST_F(DefaultPackTest, NamedNodesOfTheSharedLayoutsExist) {
    // A layout with an empty node list is still loaded, so a problem in loading it is counted
    // below.
    const struct {
        const char* layout;
        std::vector<const char*> nodes;
    } kLayouts[] = {
        {"kaichang.csb", {"title", "start", "common", "moregame"}},
        {"kaichang_beijing.csb", {}},
        {"Next.csb", {"next", "last"}},
        {"frame_list.csb", {"quyu", "bg"}},
    };
    for (const auto& l : kLayouts) {
        eng::NodePtr root = eng::LayoutLoader::load(l.layout);
        // The node found is not kept: a name that is missing has to show up in the problem count
        // after the loop.
        for (const char* node : l.nodes) eng::child(root, node);
    }
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
    EXPECT_GT(eng::child(eng::LayoutLoader::load("frame_list.csb"), "quyu")->getContentSize().height, 100)
        << "the list area must have a size: it is the table's view";
}

// The game finds a panel's tools by the names and tags of the catalogue the generator builds
// the panel from: every tool stands on its page with its tag and its picture.
TEST_F(DefaultPackTest, TheSpaPanelHoldsEveryCatalogueToolOnItsPage) {
    // The lookup goes down one level at a time: the panel, its "tool" strip, the page, then the
    // tool. A tool on page 2 is looked for under "tool2", so one placed on another page is not
    // accepted.
    eng::NodePtr panel = eng::LayoutLoader::load("1_ui.csb");
    auto strip = eng::child(panel, "tool");
    for (const auto& tool : velk::catalogue::spa::kTools) {
        const std::string name(tool.name);
        auto page = eng::child(strip, "tool" + std::to_string(tool.page));
        auto node = eng::child(page, name);
        EXPECT_EQ(node->getTag(), tool.tag) << name;
        auto* sprite = dynamic_cast<eng::Sprite*>(node.get());
        // Asserted, not expected, because the next line reads through the pointer, and the cast
        // gives null for a node that is not a sprite.
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->getPictureName(), tool.picture) << name;
    }
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
}

TEST_F(DefaultPackTest, EveryParticleFileEmitsWithItsTexture) {
    const auto emitters = filesEndingWith(".plist");
    ASSERT_FALSE(emitters.empty());
    // Each emitter needs three things: a texture, room for at least one particle, and a duration
    // above zero so that it comes to an end.
    for (const auto& name : emitters) {
        auto system = eng::ParticleSystem::create(name);
        EXPECT_TRUE(system->getTexture()) << name;
        EXPECT_GT(system->getTotalParticles(), 0) << name;
        EXPECT_GT(system->getConfig().duration, 0) << name << " must be a burst, not an endless stream";
    }
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
}

TEST_F(DefaultPackTest, EveryPictureDecodesAndTheHitAreasAreClear) {
    for (const auto& name : filesEndingWith(".png")) {
        // Opened by its full path in the pack, so a file of the same name elsewhere on the search
        // paths can't stand in for it. The hit areas below go by bare name, as an asset.
        auto image = eng::Image::loadPng(pack / name);
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(image->empty()) << name;
    }
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
    for (const char* name : {"touming.png", "touoming.png"}) {
        auto image = eng::Image::loadAsset(name);
        ASSERT_TRUE(image) << name;
        int opaque = 0;
        // Each comparison adds 0 or 1, so the sum is the number of pixels with any alpha at all,
        // however faint.
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) opaque += image->pixel(x, y).a != 0;
        EXPECT_EQ(opaque, 0) << name << " must be fully transparent";
    }
}

// Decoded the way the game plays them, every sound has one mean level (the RMS of the whole
// sound, as sox and ffmpeg measure it): the effects within 3 dB of each other, the music about
// 6 dB under their middle, no peak past full scale by more than the MP3 coding adds to a noise
// burst (half a dB; the game's limiter takes that); the music lasts over a minute and none of its
// four 20-second phrases comes round again within it.
//
// The music's phrases are 20 s each (eight bars of four beats at 96 a minute); every two of
// them differ by at least a quarter of their energy, so the tune only comes round at its loop.
void expectNoPhraseComesRoundAgain(const float* samples, size_t count, int valuesPerSecond) {
    constexpr double kPhraseSeconds = 20;
    const size_t phrase = static_cast<size_t>(kPhraseSeconds * valuesPerSecond);
    const size_t phrases = count / phrase;
    ASSERT_GE(phrases, 3u);
    for (size_t a = 0; a < phrases; ++a)
        for (size_t b = a + 1; b < phrases; ++b) {
            double difference = 0, energy = 0;
            for (size_t i = 0; i < phrase; ++i) {
                const double x = samples[a * phrase + i], y = samples[b * phrase + i];
                difference += (x - y) * (x - y);
                energy += (x * x + y * y) / 2;
            }
            EXPECT_GT(difference / energy, 0.25) << "phrases " << a + 1 << " and " << b + 1 << " sound alike";
        }
}

TEST_F(DefaultPackTest, EverySoundDecodesAtOneLevelAndTheMusicLastsOverAMinute) {
    const auto sounds = filesEndingWith(".mp3");
    ASSERT_FALSE(sounds.empty());
    std::map<std::string, double> effectDb;
    double musicDb = 0;
    for (const auto& name : sounds) {
        auto bytes = eng::FileUtils::instance().readPath(pack / name);
        ASSERT_TRUE(bytes) << name;
        auto decoded = eng::decodeSound(*bytes);
        ASSERT_TRUE(std::holds_alternative<eng::PcmSound>(decoded))
            << name << ": " << std::get<std::string>(decoded);
        const auto& pcm = std::get<eng::PcmSound>(decoded);
        const float* samples = pcm.samples.data();
        const size_t count = pcm.samples.size();
        const int rate = 44100, channels = pcm.channels;  // what the game mixes at
        double sum = 0, peak = 0;
        for (size_t i = 0; i < count; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i];
            peak = std::max(peak, std::fabs(static_cast<double>(samples[i])));
        }
        const double seconds = static_cast<double>(count) / (rate * channels);
        const double db = 20 * std::log10(std::sqrt(sum / static_cast<double>(count)));
        EXPECT_LE(peak, 1.06) << name;
        if (name == "sound/bg.mp3") expectNoPhraseComesRoundAgain(samples, count, rate * channels);
        if (name == "sound/bg.mp3") {
            EXPECT_GE(seconds, 60) << name;
            musicDb = db;
        } else {
            EXPECT_TRUE(seconds > 0.05 && seconds < 3.5) << name << " lasts " << seconds << " s";
            effectDb[name] = db;
        }
    }

    auto [quietest, loudest] = std::minmax_element(effectDb.begin(), effectDb.end(),
                                                   [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0)
        << loudest->first << " at " << loudest->second << " dB, " << quietest->first << " at "
        << quietest->second;
    double middle = 0;
    for (const auto& [name, db] : effectDb) middle += db / static_cast<double>(effectDb.size());
    EXPECT_NEAR(musicDb, middle - 6, 1.0) << "the music sits about 6 dB under the effects";
}

TEST_F(DefaultPackTest, NamesTheSharedScreensUseResolveThroughTheSearchPaths) {
    const char* const kNames[] = {
        "logo.png",
        "loading.png",
        "xingxing.png",
        "lock.png",
        "touming.png",
        "touoming.png",
        "common/hui.png",
        "common/tishi1_gongju.png",
        "common/tishi2_gongju.png",
        "common/page_c.png",
        "common/page_n.png",
        "common/streak.png",
        "common/qiu1.png",
        "common/qiu2.png",
        "common/qiu3.png",
        "common/qiu4.png",
        "mainbtn_set_on.png",
        "mainbtn_set_off.png",
        "mainbtn_home.png",
        "mainbtn_music_on.png",
        "mainbtn_music_off.png",
        "mainbtn_save.png",
        "_0000_1.png",
        "mainbtn_more.png",
        "mainbtn_map.png",
        "mainbtn_next.png",
        "mainbtn_last.png",
        "sound/bg.mp3",
        "click_btn.mp3",
        "lingling.mp3",
        "shizhong.mp3",
        "xiangji.mp3",
        "pengzhuang.mp3",
        "xingxing.mp3",
        "hecai.mp3",
        "cat1.mp3",
        "cat2.mp3",
        "cat3.mp3",
        "xiaoxing.plist",
        "daquan.plist",
        "sanhua.plist",
        "daxing.plist",
        "kaichang.csb",
        "kaichang_beijing.csb",
        "Next.csb",
        "frame_list.csb",
        eng::Label::kDefaultFont,
    };
    // Most of these names carry no folder, so they are found only if the search paths reach the
    // folder that holds them.
    for (const char* name : kNames) EXPECT_TRUE(eng::FileUtils::instance().exists(name)) << name;
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
}

TEST_F(DefaultPackTest, TheDefaultFontDrawsTextAndEveryFontIsCredited) {
    auto label = eng::Label::create("Velk Cat Care");
    EXPECT_GT(label->getContentSize().width, 50);
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();

    // Each font is credited with its own copyright line, and the licence's text is in the pack.
    const std::string credits = tooltest::readAll(pack / "CREDITS.txt");
    EXPECT_NE(credits.find(eng::Label::kDefaultFont), std::string::npos) << credits;
    EXPECT_NE(credits.find(assetgen::readFontNotice(assetgen::Fonts::kLetteringFile).copyright),
              std::string::npos)
        << credits;
    EXPECT_NE(credits.find("The Comic Neue Project Authors"), std::string::npos) << credits;
    EXPECT_NE(credits.find(assetgen::readFontNotice(assetgen::Fonts::kEmojiFile).copyright),
              std::string::npos)
        << credits;
    EXPECT_NE(credits.find("Noto Color Emoji"), std::string::npos);
    EXPECT_NE(credits.find("licences/OFL-1.1.txt"), std::string::npos);
    const std::string licence = tooltest::readAll(pack / "licences/OFL-1.1.txt");
    EXPECT_NE(licence.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(licence.find("THE FONT SOFTWARE IS PROVIDED \"AS IS\""), std::string::npos);
}

// Every character the game's labels show (coins, scores, the clock, the store's "have / need"),
// and the letters of the runner's demo, has ink at every size the font is drawn at, inside its
// own box of the picture and nowhere near another glyph's.
TEST_F(DefaultPackTest, TheDefaultFontInksEveryCharacterTheLabelsShowAtEverySize) {
    auto font = eng::BitmapFont::find(eng::Label::kDefaultFont);
    ASSERT_TRUE(font);
    std::vector<float> sizes;
    for (const auto& strike : font->strikes()) sizes.push_back(strike.size);
    EXPECT_EQ(sizes, (std::vector<float>{24, 48, 96}));
    const std::string shown = "0123456789/: Tapanywhere!taps";
    for (const auto& strike : font->strikes()) {
        auto picture = eng::Image::loadAsset(strike.picture);
        ASSERT_TRUE(picture) << strike.picture;
        for (char c : shown) {
            const auto* g = strike.glyph(static_cast<unsigned char>(c));
            ASSERT_TRUE(g) << "'" << c << "' at " << strike.size;
            EXPECT_GT(g->advance, strike.size * 0.2f) << "'" << c << "' at " << strike.size;
            if (c == ' ') continue;
            int inked = 0;
            for (int y = static_cast<int>(g->y); y < g->y + g->height; ++y)
                for (int x = static_cast<int>(g->x); x < g->x + g->width; ++x)
                    inked += picture->pixel(x, y).a > 128;
            EXPECT_GT(inked, g->width * g->height / 20) << "'" << c << "' at " << strike.size;
            // The box's border row and column are the glyph's own soft edge, never cut ink.
            for (int x = static_cast<int>(g->x); x < g->x + g->width; ++x) {
                EXPECT_LT(picture->pixel(x, static_cast<int>(g->y) - 1).a, 8) << "'" << c << "'";
                EXPECT_LT(picture->pixel(x, static_cast<int>(g->y + g->height)).a, 8) << "'" << c << "'";
            }
            // Glyphs stand on the line: their boxes lie between its top and bottom, give or take.
            EXPECT_GE(g->top, -2) << "'" << c << "'";
            EXPECT_LE(g->top + g->height, strike.ascent + strike.descent + 2) << "'" << c << "'";
        }
    }
    EXPECT_EQ(eng::problemCount(), 0u) << tooltest::problems();
}

}  // namespace
