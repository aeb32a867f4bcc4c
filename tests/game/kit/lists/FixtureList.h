// An item list of the tests' own: the layout "listpanel.csb" of the fixtures folder (the panel
// "bg" 200 x 800 at (480, 100), the list area "quyu" 180 x 300 at (490, 110), design points),
// aligned to the bottom-right corner with the small scale as the activities' lists are, and six
// icons (kItems): the three that show first are a plain one, one numbered -1 and a locked one
// (("erhuan", 2) is in the lock table); icon 3 is tall (128 points), the others short (64 points,
// so a 100-point cell). Pulled-out items are dragged as a copy and put back where they came from,
// and the list remembers what its hooks heard. ListTest boots the game with it as the dress-up
// view.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "SourceTree.h"
#include "app/GameEntry.h"
#include "files/FileUtils.h"
#include "kit/VelkListView.h"
#include "paint/PictureFolder.h"
#include "services/layouts/VelkReaderManager.h"

namespace velk::test {

// A list's intro scroll, from its far end to the first item, takes 0.5 s.
inline constexpr float kIntroScroll = 0.5f;

class FixtureIcon : public VelkListIconView {
public:
    static std::shared_ptr<FixtureIcon> create() { return createView<FixtureIcon>(); }
    void onClick() override { ++clicks; }
    int clicks = 0;
};

class FixtureList : public VelkListView {
public:
    struct Item {
        const char* name;
        int num;
        const char* picture;
    };
    static constexpr Item kItems[] = {
        {"item", 0, "item_short.png"}, {"item", -1, "item_short.png"}, {"erhuan", 2, "item_short.png"},
        {"item", 3, "item_tall.png"},  {"item", 4, "item_short.png"},  {"item", 5, "item_short.png"},
    };
    static constexpr int kIcons = 6;

    static std::shared_ptr<FixtureList> create() { return createView<FixtureList>(); }

    void onRun() override {
        setName("list");
        auto ui = VelkReaderManager::getNodeFromStudio("listpanel.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL);
        setUINode(ui);
        addChild(ui);
    }

    // The activities' calling order.
    void fill(LIST_DIRECTION direction = LIST_VERTICAL, bool droppable = true) {
        Icons made;
        for (const Item& item : kItems) {
            auto icon = FixtureIcon::create();
            icon->setIconName(item.name);
            icon->setIconNum(item.num);
            icon->setIconStyle(4);
            icon->setListView(self());
            icon->addFile(item.picture);
            made.push_back(icon);
        }
        addIconView(made, direction);
        setIsDroped(droppable);
        onListVisible(true);
        onRunEndSlideStart();
    }
    std::shared_ptr<FixtureIcon> icon(int i) const {
        return std::static_pointer_cast<FixtureIcon>(getIcons().at(i));
    }

    void onDropListBegan(const eng::Touch& touch, VelkListIconView* icon) override {
        events.push_back("began:" + std::to_string(icon->getIconNum()));
        setDropNode(icon->self());
        onDropBegin(touch, "item_short.png", false, false);
    }
    void onDropListMoved(const eng::Touch& touch, VelkListIconView*) override {
        events.push_back("moved");
        onDropMove(touch);
    }
    void onDropListEnded(const eng::Touch& touch, VelkListIconView* icon) override {
        events.push_back("ended:" + std::to_string(icon->getIconNum()));
        onDropEnd(touch);
    }
    void onDropEndCallBack(const eng::Touch&) override { onRemoveDropView(true); }

    std::vector<std::string> events;
};

inline std::filesystem::path listFixtures() {
    return sourceTree("tests/game/fixtures/lists");
}

class ListTest : public ::testing::Test {
protected:
    static constexpr eng::Size kDesignWindow{680, 1024};  // every scale is 1: window = design points

    void SetUp() override {
        pictures.write("item_short.png", 80, 50, eng::Color4B{250, 180, 40, 255});
        pictures.write("item_tall.png", 80, 100, eng::Color4B{60, 160, 250, 255});
    }
    // Boots a fresh game with the list as the dress-up view; with `fill`, the icons are in and
    // the slide-in and intro scroll are over.
    void boot(eng::Size window = kDesignWindow, bool fill = true) {
        TearDown();
        game.emplace(HarnessOptions{window});
        eng::FileUtils::instance().addSearchPath(listFixtures().string());
        pictures.addSearchPath();
        sceneView.emplace(SCENE_DRESS, [this] {
            auto made = FixtureList::create();
            list = made;
            return made;
        });
        changeScene("SCENE_DRESS");
        game->step(1.0f);
        ASSERT_TRUE(list) << game->dump();
        if (!fill) return;
        list->fill();
        game->step(kIntroScroll);
    }
    void TearDown() override {
        list.reset();
        game.reset();
        sceneView.reset();
    }
    // The whole-pixel centre of icon i on screen.
    eng::Vec2 centreOf(int i) const {
        auto c = GameHarness::centreOf(*list->icon(i));
        return {std::round(c.x), std::round(c.y)};
    }
    eng::Color3B tintOf(int i) const { return list->icon(i)->getChildByName("icon")->getColor(); }
    // Presses icon i, moves the finger by `travel` in one move; the finger stays down.
    void pressAndMove(int i, eng::Vec2 travel) {
        auto from = centreOf(i);
        game->touchDown(from);
        game->frames(1);
        game->touchMove(from + travel);
        game->frames(1);
        finger = from + travel;
    }
    void lift() {
        game->touchUp(finger);
        game->frames(1);
    }

    PictureFolder pictures;
    std::optional<GameHarness> game;
    std::optional<ScopedSceneView> sceneView;
    std::shared_ptr<FixtureList> list;
    eng::Vec2 finger;
};

}  // namespace velk::test
