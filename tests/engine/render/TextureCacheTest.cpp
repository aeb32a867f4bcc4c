#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "RenderFixture.h"
#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "nodes/Sprite.h"
#include "render/TextureCache.h"

namespace {

namespace fs = std::filesystem;

class TextureCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::TextureCache::instance().clear();
        eng::clearProblems();
        fs::create_directories(dir);
        for (auto* name : {"a.png", "b.png"}) solidImage(4, 2, {255, 0, 0, 255}).savePng(dir / name);
    }
    void TearDown() override {
        eng::TextureCache::instance().clear();
        EngineTest::TearDown();
    }
    std::string file(const char* name) const { return (dir / name).string(); }

    TempFolder folder;
    const fs::path dir = folder.path();
};

TEST_F(TextureCacheTest, LoadsOnceSizedButNotDecoded) {
    auto& cache = eng::TextureCache::instance();
    auto a = cache.get(file("a.png"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 4);  // sizes are known with no renderer at all
    EXPECT_EQ(a->name(), file("a.png"));
    EXPECT_EQ(cache.get(file("a.png")), a);
    EXPECT_FALSE(a->holdsPixels());
    ASSERT_NE(a->pixels(), nullptr);
    EXPECT_EQ(a->pixels()->pixel(3, 1), (eng::Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(a->isOpaque());
    EXPECT_FALSE(a->isBlank());
    auto sprite = eng::Sprite::create(file("b.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(4, 2));
    EXPECT_EQ(sprite->getPictureName(), file("b.png"));
}

TEST_F(TextureCacheTest, PurgeKeepsTheLastAskedForPicturesWithinItsBudget) {
    auto& cache = eng::TextureCache::instance();
    for (auto* name : {"c.png", "d.png"}) solidImage(4, 2, {0, 0, 255, 255}).savePng(dir / name);
    const size_t picture = 4 * 2 * 4;
    cache.setKeepBudget(2 * picture);
    auto held = cache.get(file("a.png"));
    for (auto* name : {"b.png", "c.png", "d.png"}) cache.get(file(name));
    cache.get(file("b.png"));  // asked for again: now more recent than c and d
    cache.add("made-in-code", solidImage(1, 1, {}));

    // A scene switch asks the director to purge.
    eng::Director::instance().purgeCachedData();
    EXPECT_TRUE(cache.contains(file("a.png"))) << "in use";
    EXPECT_TRUE(cache.contains(file("b.png")));
    EXPECT_TRUE(cache.contains(file("d.png")));
    EXPECT_FALSE(cache.contains(file("c.png"))) << "beyond the budget";
    EXPECT_FALSE(cache.contains("made-in-code")) << "pictures made in code cannot be loaded again";
    EXPECT_EQ(cache.get(file("a.png")), held);

    cache.setKeepBudget(0);
    held.reset();
    cache.purgeUnused();
    EXPECT_EQ(cache.size(), 0u);
    cache.setKeepBudget(eng::TextureCache::kDefaultKeepBudget);
}

TEST_F(TextureCacheTest, ACutOffOrFakePictureIsReportedAtLoad) {
    const std::string whole = [&] {
        std::ifstream in(dir / "a.png", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut off", whole.substr(0, whole.size() - 20)},
        {"text named .png", "hello, not a picture"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        eng::clearProblems();
        const auto path = dir / (std::string("bad-") + c.what + ".png");
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(eng::TextureCache::instance().get(path.string()), nullptr) << c.what;
        EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << c.what;
    }
}

TEST_F(TextureCacheTest, MissingPictureGivesAnEmptySpriteAndOneReport) {
    auto s1 = eng::Sprite::create("no-such-picture.png");
    auto s2 = eng::Sprite::create("no-such-picture.png");
    EXPECT_EQ(s1->getTexture(), nullptr);
    EXPECT_EQ(s2->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(s2->getPictureName(), "no-such-picture.png");
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::MissingFile), 1u);
    EXPECT_NE(eng::problemMessages()[0].find("no-such-picture.png"), std::string::npos);
    EXPECT_FALSE(eng::TextureCache::instance().contains("no-such-picture.png"));

    // An empty sprite is drawn (as nothing) without a fuss.
    scene->addChild(s1);
    eng::Director::instance().requestDraw();
    frames(1);
}

}  // namespace

namespace {

class PictureMemoryTest : public RenderTest {
protected:
    void TearDown() override {
        eng::TextureCache::instance().clear();
        RenderTest::TearDown();
    }
    TempFolder folder;
};

// Pictures from files let go of their pixels once drawn and come back from the file after a
// lost GPU context; pictures made in code, and those someone asked for pixels, keep theirs.
TEST_F(PictureMemoryTest, FilePicturesDropTheirPixelsOnceDrawnAndReloadAfterALostContext) {
    const eng::Color4B green{0, 255, 0, 255};
    solidImage(16, 16, green).savePng(folder.path() / "green.png");
    solidImage(16, 16, green).savePng(folder.path() / "asked.png");
    auto fromFile = eng::Sprite::create((folder.path() / "green.png").string());
    auto asked = eng::TextureCache::instance().get((folder.path() / "asked.png").string());
    ASSERT_NE(asked->pixels(), nullptr);
    auto inCode = eng::Sprite::createWithTexture(solidTexture(16, 16, green));
    auto askedSprite = eng::Sprite::createWithTexture(asked);
    const struct {
        eng::SpritePtr sprite;
        float x;
        bool keeps;
    } shown[] = {{fromFile, 12, false}, {inCode, 32, true}, {askedSprite, 52, true}};
    for (auto& s : shown) {
        s.sprite->setPosition(s.x, 32);
        scene->addChild(s.sprite);
    }
    for (int round = 0; round < 2; ++round) {
        auto img = drawFrame();
        for (auto& s : shown) {
            EXPECT_TRUE(colorNear(pixelAt(img, static_cast<int>(s.x), 32), green, 0))
                << s.x << ", round " << round;
            EXPECT_EQ(s.sprite->getTexture()->holdsPixels(), s.keeps) << s.x << ", round " << round;
        }
        display->renderer().forgetTextures();  // what a lost GPU context does
    }
}

}  // namespace

namespace {

// A folder as the asset root, with an 8 x 4 atlas (red left half, green right half) and an index
// naming its halves "common/red.png" and "green.png".
class AtlasTest : public TextureCacheTest {
protected:
    void SetUp() override {
        TextureCacheTest::SetUp();
        eng::Image atlas(8, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) atlas.setPixel(x, y, x < 4 ? kRed : kGreen);
        fs::create_directories(dir / "atlas");
        atlas.savePng(dir / "atlas" / "scene-0.png");
        // The pack keeps every picture's own file too.
        fs::create_directories(dir / "common");
        solidImage(4, 4, kRed).savePng(dir / "common" / "red.png");
        solidImage(4, 4, kGreen).savePng(dir / "green.png");
        writeIndex(R"({"pictures": {"common/red.png": ["atlas/scene-0.png", 0, 0, 4, 4],
                                    "green.png": ["atlas/scene-0.png", 4, 0, 4, 4]}})");
        auto& files = eng::FileUtils::instance();
        files.setAssetRoot(dir);
        files.addSearchPath("common");
    }
    void TearDown() override {
        eng::FileUtils::instance().reset();
        TextureCacheTest::TearDown();
    }
    void writeIndex(const std::string& text) { std::ofstream(dir / "atlas" / "index.json") << text; }

    static constexpr eng::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
};

TEST_F(AtlasTest, PicturesInTheIndexAreRegionsOfTheirAtlasByTheirOwnNames) {
    auto& cache = eng::TextureCache::instance();
    auto red = cache.get("red.png");  // found through the search path, as a sprite asks for it
    auto green = cache.get("green.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(red->name(), "red.png");
    EXPECT_EQ(red->getContentSize(), eng::Size(4, 4));
    ASSERT_NE(red->atlas(), nullptr);
    EXPECT_EQ(red->atlas(), green->atlas());
    EXPECT_EQ(red->atlasUv({1, 1}), eng::Vec2(0.5f, 1));
    EXPECT_EQ(green->atlasUv({0, 0}), eng::Vec2(0.5f, 0));
    ASSERT_NE(green->pixels(), nullptr);
    EXPECT_EQ(green->pixels()->pixel(0, 0), kGreen);
    EXPECT_EQ(green->pixels()->width(), 4);
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_F(AtlasTest, ShortOfMemoryEveryPictureNothingUsesGoesAndTheAtlasWithItsLastRegion) {
    auto& cache = eng::TextureCache::instance();
    auto red = cache.get("red.png");
    cache.get("green.png");
    cache.dropUnused();
    EXPECT_TRUE(cache.contains("red.png")) << "on screen";
    EXPECT_FALSE(cache.contains("green.png")) << "within the budget, but memory is short";
    red.reset();
    cache.dropUnused();
    EXPECT_EQ(cache.size(), 0u);

    cache.get("green.png");
    cache.purgeUnused();
    EXPECT_TRUE(cache.contains("green.png")) << "scene switches keep their budget";
}

TEST_F(AtlasTest, ABrokenIndexIsReportedAndPicturesLoadOneByOne) {
    writeIndex(R"({"pictures": {"green.png": ["atlas/scene-0.png", 4]}})");
    auto green = eng::TextureCache::instance().get("green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->atlas(), nullptr);
    EXPECT_EQ(green->width(), 4);
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);
}

}  // namespace
