// The scene's slot rules, each case applied to a freshly built dress-up scene through the
// operations the list calls: the empty choices (at once, silent), the direct changes (sparkle
// and chime), the flights (from nothing to full size in half a second, landing on the slot),
// the back parts of dresses 3 to 8, the arrivals of pulled-out items, and what entering the
// scene does with the made-up face and the map's progress.
#include <algorithm>
#include <string>

#include "DressSession.h"
#include "catalogue/DressUpCatalogue.h"
#include "kit/VelkScreenManager.h"
#include "nodes/RenderTexture.h"

namespace velk::test {
namespace {

int chimes(GameHarness& game) {
    auto effects = game.sounds("effect");
    return static_cast<int>(std::count(effects.begin(), effects.end(), "lingling.mp3"));
}

TEST(DressSlots, EmptyChoicesClearTheirSlotAtOnceWithoutAChime) {
    DressSession dress;
    auto scene = dress.scene();
    auto* data = VelkData::getInstance();
    data->setLianYiQun(5);
    scene->address2();
    data->setXieZi(3);
    scene->addXieZi(true);
    dress.game.clearSounds();

    data->setLianYiQun(0);
    scene->address(true);
    data->setXiangLian(0);
    scene->addXiangLian(true);
    data->setTouShi(0);
    scene->addTouShi(true);
    data->setShouChi(0);
    scene->addShouChi(true);
    data->setXieZi(0);
    scene->addXieZi(true);
    EXPECT_EQ(dress.picture("dress"), "touming.png");
    EXPECT_EQ(dress.picture("dress_"), "touming.png");
    EXPECT_EQ(dress.picture("neck"), "touoming.png");
    EXPECT_EQ(dress.picture("toushi"), "touming.png");
    EXPECT_EQ(dress.picture("wanju"), "touming.png");
    EXPECT_TRUE(dress.held("shoe").empty());
    EXPECT_EQ(chimes(dress.game), 0);
}

// Every item of every list has its icon and its picture on the cat (the harness fails on a
// missing file), and the lists whose items are pulled out have a picture to carry for each.
TEST(DressSlots, EveryItemOfEveryListHasItsPictures) {
    DressSession dress;
    auto scene = dress.scene();
    for (const auto& slot : dressSlots()) {
        scene->onAddList(slot.list);
        EXPECT_EQ(static_cast<int>(scene->getListView()->getIcons().size()), slot.items.last + 1);
        for (int i = slot.items.first; i <= slot.items.last; ++i) {
            (VelkData::getInstance()->*slot.set)(i);
            (scene.get()->*slot.show)(true);
            dress.game.step(0.6f);
            if (slot.pullsOut) eng::Sprite::create(slot.picture(i));
        }
    }
}

TEST(DressSlots, OnlyDressesThreeToEightHaveABackPart) {
    struct Case {
        int dress;
        const char* back;
    };
    for (const Case& c : {Case{2, "touming.png"}, Case{3, "4/2/YIFU_HOU3.png"}, Case{5, "4/2/YIFU_HOU5.png"},
                          Case{8, "4/2/YIFU_HOU8.png"}, Case{9, "touming.png"}, Case{12, "touming.png"}})
        EXPECT_EQ(catalogue::dressup::dressBackPicture(c.dress), c.back) << "dress " << c.dress;
}

TEST(DressSlots, DirectChangesReplaceTheHoldersChildWithASparkle) {
    DressSession dress;
    auto scene = dress.scene();
    auto* data = VelkData::getInstance();
    for (int shoes : {1, 3}) {
        data->setXieZi(shoes);
        scene->addXieZi(true);
    }
    data->setErHuan(5);
    scene->addErHuan(true);
    data->setTouFa(7);
    scene->addTouFa(true);
    EXPECT_EQ(dress.held("shoe"), std::vector<std::string>{"4/2/xie3.png"});
    EXPECT_EQ(dress.held("earring"), std::vector<std::string>{"4/2/ershi5.png"});
    EXPECT_EQ(dress.held("hair"), std::vector<std::string>{"4/2/toufa7.png"});
    EXPECT_EQ(chimes(dress.game), 4);
}

TEST(DressSlots, ANecklaceFliesFromNothingOntoTheNeckInHalfASecond) {
    DressSession dress;
    auto scene = dress.scene();
    VelkData::getInstance()->setXiangLian(4);
    scene->addXiangLian(true);
    auto flier = eng::findChild(scene->getCat(), "4/2/xiangquan4.png");
    ASSERT_TRUE(flier) << "the flying necklace is the cat's last child, named after its picture";
    EXPECT_EQ(scene->getCat()->getChildren().back(), flier);
    EXPECT_FLOAT_EQ(flier->getScaleX(), 0);
    dress.game.step(0.25f);
    EXPECT_NEAR(flier->getScaleX(), 0.5f, 0.05f);
    EXPECT_EQ(dress.picture("neck"), "touoming.png") << "not there before it lands";
    dress.game.step(0.3f);
    EXPECT_FALSE(eng::findChild(scene->getCat(), "4/2/xiangquan4.png"));
    EXPECT_EQ(dress.picture("neck"), "4/2/xiangquan4.png");
    EXPECT_EQ(chimes(dress.game), 1);
}

TEST(DressSlots, OfTwoQuickFlightsTheLastToLandStays) {
    DressSession dress;
    auto scene = dress.scene();
    auto* data = VelkData::getInstance();
    data->setLianYiQun(3);
    scene->address(true);
    dress.game.step(0.2f);
    data->setLianYiQun(9);
    scene->address(true);
    dress.game.step(0.4f);
    EXPECT_EQ(dress.picture("dress"), "4/2/YIFU3.png");
    EXPECT_EQ(dress.picture("dress_"), "4/2/YIFU_HOU3.png") << "the back part of the dress that landed";
    dress.game.step(0.3f);
    EXPECT_EQ(dress.picture("dress"), "4/2/YIFU9.png");
    EXPECT_EQ(dress.picture("dress_"), "touming.png");
}

TEST(DressSlots, ArrivalsPutTheStoredItemOnAndItemZeroTakesItOff) {
    DressSession dress;
    auto scene = dress.scene();
    auto* data = VelkData::getInstance();
    data->setLianYiQun(7);
    scene->address2();
    data->setShouChi(5);
    scene->addWanju();
    EXPECT_EQ(dress.picture("dress"), "4/2/YIFU7.png");
    EXPECT_EQ(dress.picture("dress_"), "4/2/YIFU_HOU7.png");
    EXPECT_EQ(dress.picture("wanju"), "4/2/wanju5.png");
    EXPECT_EQ(chimes(dress.game), 2);
    data->setLianYiQun(0);
    scene->address2();
    EXPECT_EQ(dress.picture("dress"), "touming.png");
    EXPECT_EQ(dress.picture("dress_"), "touming.png");
    EXPECT_EQ(chimes(dress.game), 2);
}

TEST(DressScene, AMadeUpFaceFillsTheFaceBox) {
    DressSession dress({}, 2, true);
    auto face = dress.cat("face");
    auto snapshot = VelkData::getInstance()->getSaveFace();
    ASSERT_EQ(face->getChildren().size(), 1u);
    EXPECT_EQ(face->getChildren()[0], snapshot) << "the cat's own face made way";
    EXPECT_FLOAT_EQ(snapshot->getScaleX(), face->getContentSize().width / snapshot->getContentSize().width);
    EXPECT_FLOAT_EQ(snapshot->getScaleY(), face->getContentSize().height / snapshot->getContentSize().height);
}

TEST(DressScene, EnteringAfterMakeupOpensTheNextPlaceOnce) {
    struct Case {
        bool makeup, dressBefore, dressAfter, firstAfter;
    };
    for (const Case& c :
         {Case{true, false, true, true}, Case{false, false, false, false}, Case{true, true, true, false}}) {
        GameHarness game;
        auto* data = VelkData::getInstance();
        data->setMapMakeup(c.makeup);
        data->setMapDress(c.dressBefore);
        changeScene("SCENE_DRESS");
        game.step(1.2f);
        EXPECT_EQ(data->getMapDress(), c.dressAfter) << c.makeup << c.dressBefore;
        EXPECT_EQ(data->getMapDressFirst(), c.firstAfter) << c.makeup << c.dressBefore;
    }
}

TEST(DressScene, ASecondVisitStartsFromTheLayoutsOwnLook) {
    DressSession dress({}, 3);
    dress.openCategory("tool/tool1/dress");
    dress.tapItem("lianyiqun3");
    changeScene("SCENE_MAP");
    dress.game.step(1.2f);
    changeScene("SCENE_DRESS");
    dress.game.step(1.2f);
    EXPECT_EQ(VelkData::getInstance()->getLianYiQun(), 3) << "the choice is kept for the show";
    EXPECT_EQ(dress.picture("dress"), "touming.png");
    EXPECT_EQ(dress.picture("shen"), "1hl/MAO/maoshen3.png");
}

}  // namespace
}  // namespace velk::test
