// The category panel and the item list of dress-up: which list each category opens (the empty
// ones too), the list rebuilt on every tap, "Up_Button" shrinking away, the not-ready ice cream
// and its notice, pull-outs (the dress's small copy, the toy icon's beat, the no-item dress),
// locked items, the list laid clear of the next button and the panel on both screens, and the
// notice whole on screen at every window shape.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DressSession.h"
#include "catalogue/DressUpCatalogue.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "minigames/VideoFailView.h"
#include "nodes/Sprite.h"
#include "scenes/dress/DressToolView.h"

namespace velk::test {
namespace {

eng::NodePtr panelNode(DressSession& dress, const std::string& path) {
    for (auto& child : dress.scene()->getChildren())
        if (auto panel = std::dynamic_pointer_cast<DressToolView>(child))
            return eng::childAtPath(panel->getUINode(), path);
    ADD_FAILURE() << "no panel";
    return eng::Node::create();
}

std::shared_ptr<eng::Sprite> draggedCopy() {
    return std::dynamic_pointer_cast<eng::Sprite>(
        VelkEffectLayer::getInstance()->getChildByTag(VelkEffectLayer::kDraggedToolTag));
}

TEST(DressPanel, EachCategoryOpensItsList) {
    struct Case {
        const char* tool;
        int list;
    };
    for (const Case& c :
         {Case{"shoe", DRESS_XIE}, Case{"toushi", DRESS_TOUSHI}, Case{"earring", DRESS_ERHUAN},
          Case{"dress", DRESS_LIANYIQUN}, Case{"neck", DRESS_XIANGLIAN}, Case{"hair", DRESS_TOUFA},
          Case{"wanju", DRESS_WANJU}, Case{"shouchi", DRESS_WANJU}, Case{"tousha", 8}, Case{"toujin", 8},
          Case{"boy", 9}, Case{"yanjing", 10}, Case{"shangyi", 11}, Case{"kuzi", 12}, Case{"wazi", 13},
          Case{"bingjiling", 0}, Case{"Up_Button", 0}})
        EXPECT_EQ(DressToolView::listOf(c.tool), c.list) << c.tool;
}

// The game finds the panel's tools by the names the generator takes from the same catalogue.
TEST(DressPanel, HoldsEveryPagedCatalogueToolWithItsPicture) {
    DressSession dress;
    for (const auto& tool : catalogue::dressup::kTools) {
        if (tool.page == 0) continue;
        auto node = std::dynamic_pointer_cast<eng::Sprite>(
            panelNode(dress, "tool/tool" + std::to_string(tool.page) + "/" + std::string(tool.name)));
        ASSERT_TRUE(node) << tool.name;
        EXPECT_EQ(node->getPictureName(), tool.picture) << tool.name;
    }
}

TEST(DressPanel, EveryTapRebuildsTheListAndAnEmptyCategorySlidesInEmpty) {
    DressSession dress;
    auto list = dress.scene()->getListView();
    EXPECT_FALSE(list->isVisible()) << "hidden until a category is tapped";
    dress.openCategory("tool/tool1/shoe");
    ASSERT_EQ(list->getIcons().size(), 11u);
    auto first = list->getIcons()[0];
    EXPECT_EQ(first->getName(), "xie0");
    dress.openCategory("tool/tool1/shoe");
    EXPECT_NE(list->getIcons()[0], first) << "the shoe list was built again";
    EXPECT_FALSE(list->getIsDroped()) << "shoes stay in the list";

    dress.scene()->onAddList(9);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->getIcons().empty());
    EXPECT_FALSE(list->getIsDroped());
}

TEST(DressPanel, UpButtonShrinksAwayAndSettlesTheStrip) {
    DressSession dress;
    dress.game.tap("Up_Button");
    // The button shrinks and the strip settles over 0.5 s.
    dress.game.step(0.45f);
    EXPECT_TRUE(panelNode(dress, "Up_Button")->isVisible()) << "still shrinking before 0.5 s";
    dress.game.step(0.15f);
    EXPECT_FALSE(panelNode(dress, "Up_Button")->isVisible());
    EXPECT_EQ(panelNode(dress, "bg")->getPosition(), (eng::Vec2{385, 70}));
    EXPECT_EQ(panelNode(dress, "tool/tool2")->getPosition(), (eng::Vec2{768, 0}));
}

TEST(DressPanel, TheNotReadyIceCreamShowsANoticeThatNoCloses) {
    const char* shots = std::getenv("VELK_DRESS_SHOTS");
    DressSession dress({.pixels = shots && *shots});
    dress.turnPage(true);
    auto notice = panelNode(dress, "xuankuang");
    EXPECT_EQ(notice->getOpacity(), 1);
    dress.game.tap("tool/tool2/bingjiling");
    dress.game.step(0.6f);
    EXPECT_EQ(notice->getOpacity(), 255);
    EXPECT_EQ(panelNode(dress, "tool/tool2/bingjiling")->getColor(), (eng::Color3B{100, 100, 100}))
        << "it stays grey: it is not ready";
    if (shots && *shots) {
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(dress.game.screenshot().savePng(std::filesystem::path(shots) / "dress-notice.png"));
    }
    const size_t dimmed = dress.scene()->getUINode()->getChildren().size();
    dress.game.tap("xuankuang/no");
    dress.game.step(0.6f);
    EXPECT_EQ(notice->getOpacity(), 1);
    EXPECT_FALSE(panelNode(dress, "xuankuang/no")->isVisible()) << "an unseen close button takes no tap";
    EXPECT_EQ(dress.scene()->getUINode()->getChildren().size(), dimmed - 1) << "the dimming went";
}

TEST(DressList, APulledOutDressIsCarriedSmallAndFliesOntoTheCat) {
    DressSession dress;
    dress.openCategory("tool/tool1/dress");
    const eng::Vec2 from = GameHarness::centreOf(*dress.icon("lianyiqun5"));
    dress.game.touchDown(from);
    dress.game.frames();
    dress.game.touchMove(from - eng::Vec2{80, 0});
    dress.game.frames();
    auto copy = draggedCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getPictureName(), "4/2/YIFU5.png");
    EXPECT_FLOAT_EQ(copy->getScaleX(), VelkScreenManager::getScreenBigScale() * 0.3f);
    EXPECT_FALSE(dress.icon("lianyiqun5")->isVisible());
    dress.game.touchUp({100, 900});
    dress.game.step(0.7f);
    EXPECT_FALSE(draggedCopy());
    EXPECT_TRUE(dress.icon("lianyiqun5")->isVisible());
    EXPECT_EQ(dress.picture("dress"), "4/2/YIFU5.png");
    EXPECT_EQ(dress.picture("dress_"), "4/2/YIFU_HOU5.png");
}

TEST(DressList, AToyHeldASecondComesBackSmaller) {
    DressSession dress;
    dress.scene()->onAddList(DRESS_WANJU);
    dress.game.step(0.7f);
    auto toy = dress.icon("wanju1");
    const eng::Vec2 from = GameHarness::centreOf(*toy);
    dress.game.touchDown(from);
    dress.game.frames();
    dress.game.touchMove(from - eng::Vec2{80, 0});
    dress.game.step(1.1f);
    dress.game.touchUp({200, 400});
    dress.game.step(0.7f);
    EXPECT_TRUE(toy->isVisible());
    EXPECT_FLOAT_EQ(toy->getScaleX(), 0.8f);
    EXPECT_EQ(dress.picture("wanju"), "4/2/wanju1.png");
}

TEST(DressList, TheNoItemDressPulledOutTakesTheDressOffQuietly) {
    DressSession dress;
    dress.openCategory("tool/tool1/dress");
    dress.tapItem("lianyiqun3");
    dress.game.clearSounds();
    dress.pullOut("lianyiqun0");
    EXPECT_EQ(dress.picture("dress"), "touming.png");
    EXPECT_EQ(dress.picture("dress_"), "touming.png");
    auto effects = dress.game.sounds("effect");
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "lingling.mp3"), 0);
}

// At start the even items from 2 up are locked in every list, until a video opens one.
TEST(DressList, TheEvenItemsStartLocked) {
    DressSession dress;
    for (const auto& slot : dressSlots()) {
        dress.scene()->onAddList(slot.list);
        for (const auto& icon : dress.scene()->getListView()->getIcons()) {
            const int i = icon->getIconNum();
            EXPECT_EQ(icon->getIsLock(), i >= 2 && i % 2 == 0) << icon->getName();
            EXPECT_EQ(static_cast<bool>(eng::findChild(icon, "lock")), icon->getIsLock()) << icon->getName();
        }
    }
}

TEST(DressList, ALockedItemIsNeitherChosenNorPulledOut) {
    DressSession dress;
    dress.openCategory("tool/tool1/dress");
    auto locked = dress.icon("lianyiqun2");
    ASSERT_TRUE(locked->getIsLock());
    dress.tapItem("lianyiqun2");
    EXPECT_EQ(VelkData::getInstance()->getLianYiQun(), 0);
    EXPECT_EQ(dress.picture("dress"), "touming.png");
    bool offered = false;
    for (auto& shown : VelkEffectLayer::getInstance()->getChildren())
        offered = offered || std::dynamic_pointer_cast<VideoFailView>(shown);
    EXPECT_TRUE(offered) << "the unlock offer opened (no video is ready, so it says so)";
    dress.game.tap("ok");
    dress.game.step(0.1f);
    dress.pullOut("lianyiqun2");
    EXPECT_EQ(dress.picture("dress"), "touming.png");
    EXPECT_FALSE(draggedCopy());
}

class DressListFit : public ::testing::TestWithParam<eng::Size> {};

TEST_P(DressListFit, TheListLiesBetweenThePanelAndTheNextButton) {
    DressSession dress({.window = GetParam()});
    auto list = eng::child(dress.scene()->getListView()->getUINode(), "bg")->getWorldBoundingBox();
    auto next = VelkButtonLayer::getInstance()->getNextButton()->getWorldBoundingBox();
    auto panel = panelNode(dress, "bg")->getWorldBoundingBox();
    EXPECT_LT(list.maxY(), next.minY())
        << ::testing::PrintToString(list) << " under " << ::testing::PrintToString(next);
    EXPECT_GT(list.minY(), panel.maxY())
        << ::testing::PrintToString(list) << " over " << ::testing::PrintToString(panel);
    EXPECT_FLOAT_EQ(list.maxX(), GetParam().width) << "at the right edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, DressListFit,
                         ::testing::Values(eng::Size{768, 1024}, eng::Size{1080, 1920},
                                           eng::Size{1024, 768}));

// The panel is fitted to the window's width; its notice must still show whole, clear of the
// navigation's buttons, in tall and in wide windows alike.
class DressNoticeFit : public ::testing::TestWithParam<eng::Size> {};

TEST_P(DressNoticeFit, TheNoticeShowsWholeOnScreen) {
    const eng::Size window = GetParam();
    const char* shots = std::getenv("VELK_DRESS_SHOTS");
    DressSession dress({.window = window, .pixels = shots && *shots});
    dress.turnPage(true);
    dress.game.tap("tool/tool2/bingjiling");
    dress.game.step(0.6f);
    ASSERT_EQ(panelNode(dress, "xuankuang")->getOpacity(), 255);
    if (shots && *shots) {
        std::filesystem::create_directories(shots);
        const std::string name = "dress-notice-" + std::to_string(static_cast<int>(window.width)) + "x" +
                                 std::to_string(static_cast<int>(window.height)) + ".png";
        EXPECT_TRUE(dress.game.screenshot().savePng(std::filesystem::path(shots) / name));
    }

    const eng::Rect screen{0, 0, window.width, window.height};
    auto& buttons = *VelkButtonLayer::getInstance();
    for (const char* part : {"noclick", "no"}) {
        const eng::Rect box = panelNode(dress, std::string("xuankuang/") + part)->getWorldBoundingBox();
        SCOPED_TRACE(std::string(part) + " " + ::testing::PrintToString(box));
        EXPECT_EQ(box.united(screen), screen) << "inside the window";
        EXPECT_GT(box.size.height, window.height / 20) << "big enough to read and tap";
        for (const char* menu : {"settings", "ways"}) {
            for (auto& button : buttons.getChildByName(menu)->getChildren()) {
                if (!button->isVisible()) continue;
                EXPECT_FALSE(box.intersects(button->getWorldBoundingBox())) << button->getName();
            }
        }
    }
    dress.game.tap("xuankuang/no");
    dress.game.step(0.6f);
    EXPECT_EQ(panelNode(dress, "xuankuang")->getOpacity(), 1) << "its close button is within reach";
}

INSTANTIATE_TEST_SUITE_P(Screens, DressNoticeFit,
                         ::testing::Values(eng::Size{768, 1024}, eng::Size{1080, 1920}, eng::Size{1536, 2048},
                                           eng::Size{1920, 1080}, eng::Size{1024, 768},
                                           eng::Size{2400, 1080}));

}  // namespace
}  // namespace velk::test
