// Pictures the pack stores trimmed of their transparent margins or at a higher density keep the
// size they are laid out with, read back whole as images, and draw exactly where and as the
// whole picture would; a frame index that is broken, or a file that does not fit its frame, is
// reported and the picture shows as stored.
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "nodes/ProgressBar.h"
#include "nodes/Sprite.h"
#include "render/PictureIndex.h"
#include "render/TextureCache.h"

namespace {

namespace fs = std::filesystem;
using eng::Color4B;

constexpr Color4B kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255};

// 12 x 8 with a 4 x 3 block at (5, 2): red, its top-left pixel yellow, so flips show.
eng::Image wholePicture() {
    eng::Image image(12, 8);
    for (int y = 2; y < 5; ++y)
        for (int x = 5; x < 9; ++x) image.setPixel(x, y, x == 5 && y == 2 ? kYellow : kRed);
    return image;
}

// The block alone, `scale` pixels a point, with a transparent border of `border` pixels.
eng::Image block(int scale, int border) {
    eng::Image image(4 * scale + 2 * border, 3 * scale + 2 * border);
    for (int y = 0; y < 3 * scale; ++y)
        for (int x = 0; x < 4 * scale; ++x)
            image.setPixel(border + x, border + y, x < scale && y < scale ? kYellow : kRed);
    return image;
}

// An asset root holding the whole picture, the same picture trimmed (to the block and a pixel of
// margin, so that filtering at its edge samples what the whole picture has there), and the block
// stored at twice its density.
class PackFolder {
public:
    explicit PackFolder(const std::string& frames) {
        fs::create_directories(dir_ / "atlas");
        wholePicture().savePng(dir_ / "whole.png");
        block(1, 1).savePng(dir_ / "trimmed.png");
        block(2, 0).savePng(dir_ / "dense.png");
        std::ofstream(dir_ / eng::PictureIndex::kFrameIndex) << frames;
        eng::FileUtils::instance().setAssetRoot(dir_);
        eng::TextureCache::instance().clear();
        eng::clearProblems();
    }
    ~PackFolder() {
        eng::TextureCache::instance().clear();
        eng::FileUtils::instance().reset();
    }

private:
    TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

constexpr const char* kFrames = R"({"frames": {
    "trimmed.png": {"size": [12, 8], "at": [4, 1]},
    "dense.png": {"size": [4, 3], "at": [0, 0], "density": 2}}})";

class PictureFrameTest : public EngineTest {};

TEST_F(PictureFrameTest, StoredPicturesKeepTheirLaidOutSizeAndReadBackWhole) {
    PackFolder pack(kFrames);
    struct Case {
        const char* name;
        eng::Size content;
        eng::Rect drawn;
        int storedWidth;
    };
    const Case cases[] = {
        {"whole.png", {12, 8}, {0, 0, 12, 8}, 12},
        {"trimmed.png", {12, 8}, {4, 1, 6, 5}, 6},
        {"dense.png", {4, 3}, {0, 0, 4, 3}, 8},
    };
    for (const Case& c : cases) {
        auto texture = eng::TextureCache::instance().get(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->getContentSize(), c.content) << c.name;
        EXPECT_EQ(texture->drawnRect(), c.drawn) << c.name;
        EXPECT_EQ(texture->width(), c.storedWidth) << c.name;
        EXPECT_EQ(eng::Sprite::create(c.name)->getContentSize(), c.content) << c.name;
    }
    // Painting reads pictures as images: the trimmed one comes back as the whole one.
    auto whole = eng::Image::loadAsset("trimmed.png");
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->width(), 12);
    ASSERT_EQ(whole->height(), 8);
    const eng::Image expected = wholePicture();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(whole->pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(eng::Image::loadAssetAsStored("trimmed.png")->width(), 6);
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_F(PictureFrameTest, BrokenFramesAreReportedAndThePictureShowsAsStored) {
    const struct {
        const char* what;
        const char* frames;
        size_t reports;
    } cases[] = {
        {"not JSON", "{\"frames\": ", 1},
        {"no frames", R"({"pictures": {}})", 1},
        {"no density", R"({"frames": {"trimmed.png": {"size": [12, 8], "at": [4, 1], "density": 0}}})", 1},
        {"no size", R"({"frames": {"trimmed.png": {"at": [4, 1]}}})", 1},
        {"outside", R"({"frames": {"trimmed.png": {"size": [12, 8], "at": [-1, 1]}}})", 1},
        {"does not fit", R"({"frames": {"trimmed.png": {"size": [2, 2], "at": [0, 0]}}})", 1},
    };
    for (const auto& c : cases) {
        PackFolder pack(c.frames);
        auto texture = eng::TextureCache::instance().get("trimmed.png");
        ASSERT_NE(texture, nullptr) << c.what;
        EXPECT_EQ(texture->getContentSize(), eng::Size(6, 5)) << c.what;
        EXPECT_EQ(eng::Image::loadAsset("trimmed.png")->width(), 6) << c.what;
        EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), c.reports) << c.what;
    }
}

class PictureFrameDrawTest : public RenderBackendTest {
protected:
    // Draws what `make` makes from the whole picture and from the trimmed one; how many pixels
    // differ by more than rounding. SDL's software renderer picks texels a pixel off at the edges
    // of a picture drawn enlarged, which shifts a trimmed one's edges by a pixel: there a pixel
    // counts as the same if one of its neighbours in the other frame is.
    template <typename Make>
    int differingPixels(Make make) {
        eng::Image frames[2];
        for (int n = 0; n < 2; ++n) {
            scene->removeAllChildren();
            scene->addChild(make(n == 0 ? "whole.png" : "trimmed.png"));
            frames[n] = drawFrame();
        }
        const int reach = software() ? 1 : 0;
        auto matches = [&](int x, int y) {
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (colorNear(frames[0].pixel(x, y), frames[1].pixel(x + dx, y + dy), 2)) return true;
            return false;
        };
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) differing += matches(x, y) ? 0 : 1;
        return differing;
    }
};

TEST_P(PictureFrameDrawTest, TrimmedPicturesDrawLikeTheWholeOne) {
    PackFolder pack(kFrames);
    struct Case {
        const char* what;
        bool flipX, flipY;
        eng::Rect part;  // empty: the whole picture
        float scale;
    };
    const Case cases[] = {
        {"plain", false, false, {}, 3},
        {"flipped in x", true, false, {}, 3},
        {"flipped in y", false, true, {}, 3},
        {"left part", false, false, {0, 0, 7, 8}, 3},
        {"part in the margin", false, false, {0, 0, 4, 8}, 3},
        {"part across the margin", true, false, {2, 0, 5, 6}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(differingPixels([&](const char* name) {
                      auto s = eng::Sprite::create(name);
                      if (c.part.size.width > 0) s->setTextureRect(c.part);
                      s->setFlippedX(c.flipX);
                      s->setFlippedY(c.flipY);
                      s->setScale(c.scale);
                      s->setRotation(software() ? 0 : 20);  // turned, texel picks go further off there
                      s->setPosition(32, 32);
                      return s;
                  }),
                  0)
            << c.what;
    }
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_P(PictureFrameDrawTest, ProgressBarsRevealTrimmedPicturesLikeWholeOnes) {
    PackFolder pack(kFrames);
    for (auto direction :
         {eng::ProgressBar::Direction::LeftToRight, eng::ProgressBar::Direction::BottomToTop}) {
        for (float percent : {30.0f, 55.0f, 100.0f}) {
            EXPECT_EQ(differingPixels([&](const char* name) {
                          auto bar = eng::ProgressBar::create(name, direction);
                          bar->setScale(4);
                          bar->setPosition(4, 4);
                          bar->setPercentage(percent);
                          return bar;
                      }),
                      0)
                << percent << "%";
        }
    }
}

TEST_P(PictureFrameDrawTest, ADensePictureCoversItsLaidOutSize) {
    PackFolder pack(kFrames);
    // 4 x 3 points drawn 8 times: 32 x 24 pixels centred on (32, 32), its top-left quarter yellow.
    auto s = eng::Sprite::create("dense.png");
    s->setScale(8);
    s->setPosition(32, 32);
    scene->addChild(s);
    auto img = drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(img, 17, 42), kYellow, 2));
    EXPECT_TRUE(colorNear(pixelAt(img, 46, 21), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(img, 14, 32), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 32, 46), {0, 0, 0, 255}, 0));
}

INSTANTIATE_RENDER_BACKENDS(PictureFrameDrawTest);

}  // namespace
