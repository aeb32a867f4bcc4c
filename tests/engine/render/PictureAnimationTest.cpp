#include "EngineFixture.h"
#include "RenderFixture.h"
#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "nodes/PictureAnimation.h"
#include "nodes/Sprite.h"
#include "render/TextureCache.h"

namespace {

class PictureAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::clearProblems();
        auto& cache = eng::TextureCache::instance();
        cache.add("orig.png", solidImage(10, 10, {}));
        for (auto* name : {"f1.png", "f2.png", "f3.png"}) cache.add(name, solidImage(20, 20, {}));
        sprite = eng::Sprite::create("orig.png");
        scene->addChild(sprite);
    }
    void TearDown() override {
        eng::TextureCache::instance().clear();
        EngineTest::TearDown();
    }
    eng::SpritePtr sprite;
};

TEST_F(PictureAnimationTest, ShowsEachPictureInTurnAndEndsAsAsked) {
    for (bool restore : {true, false}) {
        sprite->setTexture("orig.png");
        sprite->runAction(eng::act::animatePictures({"f1.png", "f2.png", "f3.png"}, 0.1f, restore));
        // Frame k of 60 fps: k/60 s into the 0.3 s animation.
        const struct {
            int frame;
            const char* picture;
        } timeline[] = {{1, "f1.png"}, {5, "f1.png"}, {9, "f2.png"}, {15, "f3.png"}};
        int at = 0;
        for (auto& step : timeline) {
            frames(step.frame - at);
            at = step.frame;
            EXPECT_EQ(sprite->getPictureName(), step.picture)
                << "frame " << step.frame << ", restore " << restore;
        }
        EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 20));
        frames(18 - at);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(sprite->getPictureName(), restore ? "orig.png" : "f3.png");
        EXPECT_EQ(sprite->getContentSize(), restore ? eng::Size(10, 10) : eng::Size(20, 20));
    }
}

TEST_F(PictureAnimationTest, MissingPictureIsReportedAndSkipped) {
    sprite->runAction(eng::act::animatePictures({"f1.png", "gone.png", "f3.png"}, 0.1f, false));
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::MissingFile), 1u);
    frames(9);
    EXPECT_EQ(sprite->getPictureName(), "f1.png");
    frames(9);
    EXPECT_EQ(sprite->getPictureName(), "f3.png");
}

TEST_F(PictureAnimationTest, OnANodeThatIsNoSpriteItReportsAndChangesNothing) {
    auto node = addNode("plain");
    node->runAction(eng::act::animatePictures({"f1.png"}, 0.1f, true));
    frames(10);
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::Other), 1u);
    EXPECT_NE(eng::problemMessages()[0].find("plain"), std::string::npos);
}

}  // namespace
