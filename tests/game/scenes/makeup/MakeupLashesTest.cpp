// The three lash brushes build up one lash layer: carrying one lash brush across lashes another
// laid keeps them (only where its own lashes land do they cover the others), while a new style
// of the same lashes replaces the old one where only that kind of lash paints.
#include <vector>

#include "MakeupSession.h"

namespace velk::test {
namespace {

const std::string kCanvas = "3/zb/yanjiemao0.png";
const std::vector<float> kAcrossTheEyes{0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f};

eng::Image lashLayer() {
    return *VelkDrawManager::getInstance()->getInitImageIcon(kCanvas);
}

eng::Image picture(const std::string& file) {
    auto image = eng::Image::loadAsset(file);
    EXPECT_TRUE(image) << file;
    return image ? *image : eng::Image();
}

void paintAcross(MakeupSession& makeup, const std::string& brush) {
    makeup.pickUp("tool/tool3/" + brush);
    for (float h : kAcrossTheEyes) makeup.strokeOver(makeup.face("yanjiemao"), {h});
    makeup.drop();
    makeup.game.step(0.7f);
}

// Lash pixels of `before` that are gone now: neither kept nor covered by the new lashes.
int lostLashes(const eng::Image& before, const eng::Image& now, const eng::Image& newLashes) {
    int lost = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y).a > 0 && now.pixel(x, y) != before.pixel(x, y) &&
                !(newLashes.pixel(x, y).a > 0 && now.pixel(x, y) == newLashes.pixel(x, y)))
                ++lost;
    return lost;
}

TEST(MakeupLashes, EachLashBrushKeepsTheLashesTheOthersLaid) {
    MakeupSession makeup;
    makeup.goToPage(3);
    makeup.unlockByVideo("tool/tool3/jiemaoshua2");
    makeup.unlockByVideo("tool/tool3/jiemaoshua3");
    auto* data = VelkData::getInstance();
    data->setJieMao1(3);
    data->setJieMao2(1);
    data->setJieMao3(2);

    paintAcross(makeup, "jiemaoshua1");
    const eng::Image upper = lashLayer();
    EXPECT_GT(MakeupSession::paintedFrom(kCanvas, "3/zb/yanjiemao1_3.png"), 300);

    paintAcross(makeup, "jiemaoshua2");
    const eng::Image upperAndLower = lashLayer();
    EXPECT_GT(MakeupSession::paintedFrom(kCanvas, "3/zb/yanjiemao2_1.png"), 100);
    EXPECT_EQ(lostLashes(upper, upperAndLower, picture("3/zb/yanjiemao2_1.png")), 0);

    paintAcross(makeup, "jiemaoshua3");
    EXPECT_GT(MakeupSession::paintedFrom(kCanvas, "3/zb/yanjiemao3_2.png"), 100);
    EXPECT_EQ(lostLashes(upperAndLower, lashLayer(), picture("3/zb/yanjiemao3_2.png")), 0);

    // Painting the first brush again after those does not wipe them either.
    const eng::Image allThree = lashLayer();
    paintAcross(makeup, "jiemaoshua1");
    EXPECT_EQ(lostLashes(allThree, lashLayer(), picture("3/zb/yanjiemao1_3.png")), 0);
}

TEST(MakeupLashes, ANewStyleOfTheSameLashesReplacesTheOld) {
    MakeupSession makeup;
    makeup.goToPage(3);
    auto* data = VelkData::getInstance();
    data->setJieMao1(4);
    paintAcross(makeup, "jiemaoshua1");
    const int old = MakeupSession::paintedFrom(kCanvas, "3/zb/yanjiemao1_4.png");
    ASSERT_GT(old, 300);

    data->setJieMao1(1);
    paintAcross(makeup, "jiemaoshua1");
    EXPECT_GT(MakeupSession::paintedFrom(kCanvas, "3/zb/yanjiemao1_1.png"), 300);
    EXPECT_LT(MakeupSession::paintedFrom(kCanvas, "3/zb/yanjiemao1_4.png"), old / 2)
        << "the old style stays only where the lashes of the other brushes may lie";
}

}  // namespace
}  // namespace velk::test
