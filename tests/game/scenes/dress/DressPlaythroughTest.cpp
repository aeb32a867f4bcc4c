// Dress-up as a child plays it, entered straight from the harness (the earlier scenes of a run
// have playthroughs of their own): the cat's own face (no makeup was done), one item of every list put on by
// a tap on its icon, a dress and a toy pulled out of the list and let go anywhere, each found on the cat
// afterwards, with a chime for each; no asset or node may be missing on the way. Run for every cat at both
// screen sizes; with VELK_DRESS_SHOTS set to a folder, each run also writes a picture of the dressed cat
// there.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "DressSession.h"
#include "catalogue/DressUpCatalogue.h"

namespace velk::test {
namespace {

using Case = std::tuple<eng::Size, int>;

class DressPlaythroughTest : public ::testing::TestWithParam<Case> {};

TEST_P(DressPlaythroughTest, EveryListPutsItsItemOnTheCat) {
    const auto [window, cat] = GetParam();
    const char* shots = std::getenv("VELK_DRESS_SHOTS");
    DressSession dress({.window = window, .pixels = shots && *shots}, cat);

    EXPECT_EQ(dress.picture("face/lian"), "4/lian" + std::to_string(cat) + ".png");
    EXPECT_EQ(dress.picture("shen"), "1hl/MAO/maoshen" + std::to_string(cat) + ".png");
    EXPECT_EQ(dress.picture("maowei"), "1hl/MAO/maowei" + std::to_string(cat) + ".png");

    // Each cat wears other items: cat 1 the first of every list, cat 2 the third, cat 3 the fifth
    // (the even ones are locked); the dress and the toy pulled out differ from those tapped.
    const int item = 2 * cat - 1, pulledDress = item == 5 ? 3 : 5, pulledToy = item == 1 ? 3 : 1;
    const std::string n = std::to_string(item);
    auto numbered = [](const char* stem, int i) { return std::string(stem) + std::to_string(i) + ".png"; };

    dress.openCategory("tool/tool1/shoe");
    dress.tapItem("xie" + n);
    dress.openCategory("tool/tool1/toushi");
    dress.tapItem("toushi" + n);
    dress.openCategory("tool/tool1/earring");
    dress.tapItem("erhuan" + n);
    dress.openCategory("tool/tool1/dress");
    dress.tapItem("lianyiqun" + n);
    EXPECT_EQ(dress.picture("dress"), numbered("4/2/YIFU", item));
    EXPECT_EQ(dress.picture("dress_"), catalogue::dressup::dressBackPicture(item));
    dress.pullOut("lianyiqun" + std::to_string(pulledDress));
    EXPECT_TRUE(dress.icon("lianyiqun" + std::to_string(pulledDress))->isVisible())
        << "the pulled-out icon is back in the list";

    dress.turnPage(true);
    dress.openCategory("tool/tool2/neck");
    dress.tapItem("xianglian" + n);
    dress.openCategory("tool/tool2/hair");
    dress.tapItem("toufa" + n);
    dress.openCategory("tool/tool2/wanju");
    dress.tapItem("wanju" + n);
    EXPECT_EQ(dress.picture("wanju"), numbered("4/2/wanju", item));
    dress.pullOut("wanju" + std::to_string(pulledToy));

    EXPECT_EQ(dress.held("shoe"), std::vector<std::string>{numbered("4/2/xie", item)});
    EXPECT_EQ(dress.picture("toushi"), numbered("4/2/toushi", item));
    EXPECT_EQ(dress.held("earring"), std::vector<std::string>{numbered("4/2/ershi", item)});
    EXPECT_EQ(dress.picture("dress"), numbered("4/2/YIFU", pulledDress));
    EXPECT_EQ(dress.picture("dress_"), numbered("4/2/YIFU_HOU", pulledDress));
    EXPECT_EQ(dress.picture("neck"), numbered("4/2/xiangquan", item));
    EXPECT_EQ(dress.held("hair"), std::vector<std::string>{numbered("4/2/toufa", item)});
    EXPECT_EQ(dress.picture("wanju"), numbered("4/2/wanju", pulledToy));
    const auto* data = VelkData::getInstance();
    EXPECT_EQ((std::vector<int>{data->getXieZi(), data->getTouShi(), data->getErHuan(), data->getLianYiQun(),
                                data->getXiangLian(), data->getTouFa(), data->getShouChi()}),
              (std::vector<int>{item, item, item, pulledDress, item, item, pulledToy}));
    // Nine items put on: nine chimes.
    auto effects = dress.game.sounds("effect");
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "lingling.mp3"), 9);

    if (shots && *shots) {
        std::filesystem::create_directories(shots);
        const std::string name = "dress-cat" + std::to_string(cat) + "-" + std::to_string(int(window.width)) +
                                 "x" + std::to_string(int(window.height)) + ".png";
        EXPECT_TRUE(dress.game.screenshot().savePng(std::filesystem::path(shots) / name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(CatsAndSizes, DressPlaythroughTest,
                         ::testing::Combine(::testing::Values(eng::Size{768, 1024}, eng::Size{1080, 1920}),
                                            ::testing::Values(1, 2, 3)));

}  // namespace
}  // namespace velk::test
