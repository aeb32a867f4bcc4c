// The made-up face carried from the makeup scene to the later ones: taken when the makeup scene
// is left (and only then), of the current cat's face alone, and shown filling a later scene's
// face box.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "app/GameEntry.h"
#include "kit/SaveFaceView.h"
#include "nodes/Layer.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

constexpr eng::Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// A makeup scene whose layout is shown at half size: "face" holds one 200 x 200 face per cat,
// centred on its position (as layout sprites are); cat 1's is blue and far right, cat 2's red.
class MakeupView : public SaveFaceView {
public:
    static std::shared_ptr<MakeupView> create() { return createView<MakeupView>(); }
    void onRun() override {
        auto ui = eng::Node::create();
        ui->setScale(0.5f);
        auto faces = eng::Node::create();
        faces->setName("face");
        faces->setPosition(400, 600);
        ui->addChild(faces);
        for (auto [tag, colour, x] : {std::tuple{1, kBlue, 600.0f}, std::tuple{2, kRed, 0.0f}}) {
            auto face = eng::Node::create();
            face->setTag(tag);
            face->setContentSize({200, 200});
            face->setAnchorPoint({0.5f, 0.5f});
            face->setPosition(x, 0);
            face->addChild(eng::LayerColor::create(colour, 200, 200));
            faces->addChild(face);
        }
        setUINode(ui);
        addChild(ui);
    }
};

// A later scene: its "cat"/"face" box is 150 x 150 at (500, 100), holding cat 1's face; the
// scene shows cat 2.
class DressView : public SaveFaceView {
public:
    static std::shared_ptr<DressView> create() { return createView<DressView>(); }
    void onRun() override {
        auto ui = eng::Node::create();
        auto cat = eng::Node::create();
        cat->setName("cat");
        auto face = eng::Node::create();
        face->setName("face");
        face->setPosition(500, 100);
        face->setContentSize({150, 150});
        auto own = eng::Sprite::create("4/lian1.png");  // the layout's own face
        own->setName("lian");
        face->addChild(own);
        cat->addChild(face);
        ui->addChild(cat);
        setUINode(ui);
        addChild(ui);
        addSaveFace("4/lian2.png");
    }
};

class SaveFace : public ::testing::Test {
protected:
    PlainSceneViews plain;
    ScopedSceneView makeup{SCENE_MAKEUP, [] { return MakeupView::create(); }};
    ScopedSceneView dress{SCENE_DRESS, [] { return DressView::create(); }};
    GameHarness game{{.pixels = true}};

    void enter(const char* scene) {
        changeScene(scene);
        game.step(1.1f);
    }
};

TEST_F(SaveFace, LeavingMakeupSnapshotsTheCurrentCatsFaceAndALaterSceneShowsIt) {
    VelkData::getInstance()->setCatType(2);
    enter("SCENE_MAP");
    EXPECT_EQ(VelkData::getInstance()->getSaveFace(), nullptr) << "leaving another scene saves nothing";
    enter("SCENE_MAKEUP");
    changeScene("SCENE_DRESS");
    auto snapshot = VelkData::getInstance()->getSaveFace();
    ASSERT_NE(snapshot, nullptr) << "taken at the request, while the makeup view is on stage";
    EXPECT_EQ(snapshot->getContentSize(), eng::Size(100, 100)) << "the face's size on screen";
    game.step(1.1f);

    auto shot = game.screenshot();
    auto at = [&](float x, float y) {
        return shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y));
    };
    EXPECT_EQ(at(575, 175), kRed) << "cat 2's face fills the box";
    EXPECT_EQ(at(502, 102), kRed);
    EXPECT_EQ(at(648, 248), kRed);
    EXPECT_NE(at(575, 252), kRed) << "and stays inside it";
    EXPECT_NE(at(498, 175), kRed);
    for (float x = 660; x < 768; x += 20)
        EXPECT_NE(at(x, 175), kBlue) << "cat 1's face is not in the picture";
}

TEST_F(SaveFace, WithoutASnapshotTheCatsOwnFaceShows) {
    enter("SCENE_DRESS");
    auto face = game.node("cat/face");
    ASSERT_EQ(face->getChildren().size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<eng::Sprite>(face->getChildren().front())->getPictureName(),
              "4/lian2.png");
}

TEST_F(SaveFace, LeavingMakeupAgainReplacesTheSnapshot) {
    enter("SCENE_MAKEUP");
    enter("SCENE_MAP");
    std::weak_ptr<eng::RenderTexture> first = VelkData::getInstance()->getSaveFace();
    ASSERT_FALSE(first.expired());
    enter("SCENE_MAKEUP");
    enter("SCENE_MAP");
    EXPECT_TRUE(first.expired()) << "the first snapshot is released";
    EXPECT_NE(VelkData::getInstance()->getSaveFace(), nullptr);
}

// Makeup asked for and, before it is built, another scene: the view on stage is still the dress-up
// view being left, a face view too, and it must not overwrite the snapshot with its own face.
TEST_F(SaveFace, OnlyTheMakeupScenesOwnViewIsSnapshotted) {
    enter("SCENE_MAKEUP");
    enter("SCENE_DRESS");
    auto kept = VelkData::getInstance()->getSaveFace();
    ASSERT_NE(kept, nullptr);
    changeScene("SCENE_MAKEUP");
    game.step(0.1f);
    changeScene("SCENE_MAP");
    EXPECT_EQ(VelkData::getInstance()->getSaveFace(), kept);
}

}  // namespace
}  // namespace velk::test
