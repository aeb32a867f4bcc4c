// The makeup pack as the game relies on it: the panel holds every catalogue tool on its page
// with its tag and picture (and every brush its tip), every paint source is its canvas's size
// (a smaller one would paint nothing) and every canvas starts clear, and what the brushes lay
// lands on the face where it belongs — eyeliner and lashes over the eyes, eyeshadow on the lids
// above them, lipstick under the nose between the eyes.
#include <gtest/gtest.h>

#include <optional>

#include "GameHarness.h"
#include "catalogue/MakeupCatalogue.h"
#include "layout/LayoutLoader.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "render/Image.h"

namespace velk::test {
namespace {

namespace makeup = catalogue::makeup;

struct Centroid {
    float x = 0, y = 0;
    int count = 0;
};

// The mean of a picture's visible pixels in its face's node space (y up), over the columns
// [fromX, toX) of the face; the picture is a face layer centred on `layer`'s position.
Centroid centroidOnFace(const eng::Node& layer, const std::string& file, float fromX, float toX) {
    auto image = eng::Image::loadAsset(file);
    Centroid c;
    if (!image) return c;
    const float left = layer.getPosition().x - image->width() / 2.0f;
    const float bottom = layer.getPosition().y - image->height() / 2.0f;
    double sx = 0, sy = 0;
    for (int row = 0; row < image->height(); ++row)
        for (int x = 0; x < image->width(); ++x) {
            const float fx = left + x, fy = bottom + (image->height() - 1 - row);
            if (image->pixel(x, row).a < 128 || fx < fromX || fx >= toX) continue;
            sx += fx;
            sy += fy;
            ++c.count;
        }
    if (c.count) c = {static_cast<float>(sx / c.count), static_cast<float>(sy / c.count), c.count};
    return c;
}

TEST(MakeupArt, ThePanelHoldsEveryCatalogueToolOnItsPage) {
    GameHarness game;
    auto strip = eng::child(eng::LayoutLoader::load("3_UI.csb"), "tool");
    for (const auto& tool : makeup::kTools) {
        const std::string name(tool.name);
        auto node = eng::child<eng::Sprite>(eng::child(strip, "tool" + std::to_string(tool.page)), name);
        EXPECT_EQ(node->getTag(), tool.tag) << name;
        EXPECT_EQ(node->getPictureName(), tool.picture) << name;
    }
    for (const auto& brush : makeup::kBrushes)
        for (const auto& tool : makeup::kTools)
            if (tool.name == brush.tool)
                eng::child(eng::child(eng::child(strip, "tool" + std::to_string(tool.page)), brush.tool),
                           "flag");
    eng::child(eng::child(strip, "tool1"), "yanjinghe_kai_yingzi");
}

TEST(MakeupArt, EverySourceIsItsCanvasSizeAndEveryCanvasStartsClear) {
    GameHarness game;
    auto sizeOf = [](const std::string& file) {
        auto image = eng::Image::loadAsset(file);
        return image ? std::optional(eng::Size(image->width(), image->height())) : std::nullopt;
    };
    for (const auto& layer : makeup::kFaceLayers) {
        auto canvas = eng::Image::loadAsset(layer.canvas);
        ASSERT_TRUE(canvas) << layer.canvas;
        int visible = 0;
        for (int y = 0; y < canvas->height(); ++y)
            for (int x = 0; x < canvas->width(); ++x) visible += canvas->pixel(x, y).a != 0;
        EXPECT_EQ(visible, 0) << layer.canvas << " must start clear";
    }
    for (const auto& brush : makeup::kBrushes)
        for (int i = brush.list->first; i <= brush.list->last; ++i) {
            auto source = catalogue::numbered(brush.list->itemPicture, i);
            EXPECT_EQ(sizeOf(source), sizeOf(std::string(brush.layer.canvas))) << source;
        }
    for (int i = 1; i <= makeup::kLipsticks; ++i) {
        auto source = std::string(makeup::kLipPaintFolder) + std::string(makeup::kLipstickPrefix) +
                      std::to_string(i) + ".png";
        EXPECT_EQ(sizeOf(source), sizeOf(std::string(makeup::kLipLayer.canvas))) << source;
    }
}

class MakeupPaintPlaceTest : public ::testing::TestWithParam<int> {};

TEST_P(MakeupPaintPlaceTest, PaintLandsOnTheEyesLidsAndLips) {
    GameHarness game;
    auto faces = eng::child(eng::LayoutLoader::load("3.csb"), "face");
    auto face = eng::childByTag(faces, GetParam());
    const float width = face->getContentSize().width, middle = width / 2;
    // The eyes are where the pupils are, one each side of the face's middle.
    Centroid eyes[2] = {centroidOnFace(*eng::child(face, "tongkong"), "3/zb/tongkong1.png", 0, middle),
                        centroidOnFace(*eng::child(face, "tongkong"), "3/zb/tongkong1.png", middle, width)};
    ASSERT_GT(eyes[0].count, 0);
    ASSERT_GT(eyes[1].count, 0);
    struct Case {
        const char* layer;
        std::string source;
        float minAbove, maxAbove;         // how far above the eye's middle the paint's middle lies
        float minOut = -45, maxOut = 45;  // how far out from it, towards the cheek
    };
    const Case cases[] = {
        {"yanxian", "3/zb/yanxian2.png", 20, 70},
        {"yanying", "3/zb/yanying1.png", 30, 90},
        {"yanjiemao", "3/zb/yanjiemao1_1.png", 40, 110},
        {"yanjiemao", "3/zb/yanjiemao2_1.png", -80, -20},
        {"yanjiemao", "3/zb/yanjiemao3_1.png", 30, 110, 20, 90},
    };
    for (const Case& c : cases)
        for (int side = 0; side < 2; ++side) {
            auto paint = centroidOnFace(*eng::child(face, c.layer), c.source, side ? middle : 0,
                                        side ? width : middle);
            ASSERT_GT(paint.count, 0) << c.source;
            const float out = (paint.x - eyes[side].x) * (side ? 1.0f : -1.0f);
            EXPECT_GT(out, c.minOut) << c.source << " side " << side;
            EXPECT_LT(out, c.maxOut) << c.source << " side " << side;
            EXPECT_GT(paint.y - eyes[side].y, c.minAbove) << c.source << " side " << side;
            EXPECT_LT(paint.y - eyes[side].y, c.maxAbove) << c.source << " side " << side;
        }
    auto lips = centroidOnFace(*eng::child(face, "zui"), "3/zb/kouhong_1.png", 0, width);
    ASSERT_GT(lips.count, 0);
    EXPECT_NEAR(lips.x, middle, 3);
    const float eyeLine = (eyes[0].y + eyes[1].y) / 2;
    EXPECT_GT(eyeLine - lips.y, 60) << "the lips are below the eyes";
    EXPECT_LT(eyeLine - lips.y, 110) << "and on the mouth, above the chin";
}

INSTANTIATE_TEST_SUITE_P(EveryCat, MakeupPaintPlaceTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace velk::test
