#include <filesystem>

#include "EngineFixture.h"
#include "RenderFixture.h"
#include "core/Diagnostics.h"
#include "files/TempFolder.h"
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

TEST_F(TextureCacheTest, LoadsOnceAndPurgeDropsOnlyUnusedTextures) {
    auto& cache = eng::TextureCache::instance();
    auto a = cache.get(file("a.png"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 4);  // sizes are known with no renderer at all
    EXPECT_EQ(a->name(), file("a.png"));
    EXPECT_EQ(cache.get(file("a.png")), a);
    auto sprite = eng::Sprite::create(file("b.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(4, 2));
    EXPECT_EQ(sprite->getPictureName(), file("b.png"));
    cache.add("made-in-code", solidImage(1, 1, {}));
    ASSERT_EQ(cache.size(), 3u);

    sprite.reset();
    cache.purgeUnused();
    EXPECT_TRUE(cache.contains(file("a.png")));
    EXPECT_FALSE(cache.contains(file("b.png")));
    EXPECT_FALSE(cache.contains("made-in-code"));
    EXPECT_EQ(cache.get(file("a.png")), a);

    // A scene switch asks the director to purge; the cache registered itself there.
    a.reset();
    eng::Director::instance().purgeCachedData();
    EXPECT_EQ(cache.size(), 0u);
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
