#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "SourceTree.h"
#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace {

namespace fs = std::filesystem;

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { eng::clearProblems(); }
    void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    TempFolder folder;
    const fs::path dir = folder.path();
};

TEST_F(ImageTest, PngRoundTripKeepsEveryChannel) {
    eng::Image img(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            img.setPixel(x, y,
                         {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 100), 7,
                          static_cast<uint8_t>((x + y * 5) * 17)});  // alpha 0 .. 238
    img.setPixel(4, 2, {1, 2, 3, 1});
    const fs::path path = dir / fs::path(u8"bild-ü.png");  // a non-ASCII file name
    ASSERT_TRUE(img.savePng(path));
    auto back = eng::Image::loadPng(path);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back->pixel(x, y), img.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_F(ImageTest, BrokenAndMissingFilesAreReportedByName) {
    eng::Image ok(4, 4);
    ASSERT_TRUE(ok.savePng(dir / "ok.png"));
    std::ifstream in(dir / "ok.png", std::ios::binary);
    std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case broken[] = {
        {"empty.png", ""},
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"text.png", "this is not a picture"},
    };
    for (auto& c : broken) {
        eng::clearProblems();
        write(dir / c.file, c.bytes);
        EXPECT_FALSE(eng::Image::loadPng(dir / c.file).has_value()) << c.file;
        ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << c.file;
        EXPECT_NE(eng::problemMessages().back().find(c.file), std::string::npos)
            << eng::problemMessages().back();
    }
    eng::clearProblems();
    EXPECT_FALSE(eng::Image::loadPng(dir).has_value());
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << "a folder";
    EXPECT_FALSE(eng::Image::loadPng(dir / "absent.png").has_value());
    EXPECT_FALSE(eng::Image::loadAsset("").has_value());
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::MissingFile), 2u);
    EXPECT_FALSE(eng::Image().savePng(dir / "nothing.png"));
    EXPECT_FALSE(ok.savePng(dir / "no-such-folder" / "x.png"));
}

// Files that once hung the decoder, flooded the log, asked for huge allocations or leaked: each is
// refused with one report naming it (a hang would stop the suite, a leak fails the sanitizer run).
TEST_F(ImageTest, HostilePicturesAreRefusedWithOneReport) {
    const fs::path hostile = sourceTree("tests/engine/render/fixtures/bad-pictures");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(hostile)) {
        if (entry.path().extension() != ".png") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        eng::clearProblems();
        EXPECT_FALSE(eng::Image::loadPng(entry.path()).has_value()) << name;
        ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << name;
        EXPECT_EQ(eng::problemCount(), 1u) << name;
        EXPECT_NE(eng::problemMessages().back().find(name), std::string::npos)
            << eng::problemMessages().back();
    }
    EXPECT_GE(files, 7u);
}

TEST_F(ImageTest, PictureFilesPastTheSizeLimitAreNotRead) {
    {
        std::ofstream big(dir / "big.png", std::ios::binary);
        big.seekp((64 << 20) + 1);
        big.put('x');
    }
    EXPECT_FALSE(eng::Image::loadPng(dir / "big.png").has_value());
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);
    EXPECT_NE(eng::problemMessages().back().find("larger than"), std::string::npos);
    eng::clearProblems();
    EXPECT_FALSE(eng::Image::loadPng("/dev/zero").has_value());  // endless
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);

    // Asked for by name, as painting and sprites do: the same limit, one report each.
    auto& files = eng::FileUtils::instance();
    files.setAssetRoot(dir);
    eng::clearProblems();
    EXPECT_FALSE(eng::Image::loadAsset("big.png").has_value());
    EXPECT_EQ(eng::problemCount(), 1u);
    eng::clearProblems();
    EXPECT_EQ(eng::TextureCache::instance().get("big.png"), nullptr);
    EXPECT_EQ(eng::problemCount(), 1u);
    eng::TextureCache::instance().clear();
    files.reset();
}

TEST_F(ImageTest, PixelsOutsideAreTransparentAndWritesThereIgnored) {
    eng::Image img(2, 2);
    img.setPixel(-1, 0, {255, 255, 255, 255});
    img.setPixel(2, 1, {255, 255, 255, 255});
    img.setPixel(0, 2, {255, 255, 255, 255});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(img.pixel(i % 2, i / 2), (eng::Color4B{0, 0, 0, 0}));
    EXPECT_EQ(img.pixel(5, 5), (eng::Color4B{0, 0, 0, 0}));
    EXPECT_TRUE(eng::Image(0, 7).empty());
}

}  // namespace
