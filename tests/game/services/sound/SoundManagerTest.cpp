// The sound gate: what plays with sound on and off, loop records and their order, the music.
#include <gtest/gtest.h>

#include <map>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "services/sound/VelkSoundManager.h"

namespace velk::test {
namespace {

struct Logged {
    std::string action, name;
    bool operator==(const Logged&) const = default;
};
void PrintTo(const Logged& l, std::ostream* os) {
    *os << l.action << " " << l.name;
}

std::vector<Logged> logged(const GameHarness& game) {
    std::vector<Logged> out;
    for (auto& e : game.sounds()) out.push_back({e.action, e.name});
    return out;
}

class SoundManager : public ::testing::Test {
protected:
    PlainSceneViews plain;
    GameHarness game;
    VelkSoundManager* sound = VelkSoundManager::getInstance();
    void SetUp() override { game.clearSounds(); }
};

TEST_F(SoundManager, LoopsAreStoppedOldestFirstByName) {
    sound->onPlayLoopEffect("shizhong.mp3");
    sound->onPlayLoopEffect("xingxing.mp3");
    sound->onPlayLoopEffect("shizhong.mp3");
    ASSERT_EQ(sound->getLoopEffects().size(), 3u);
    auto older = sound->getLoopEffects()[0].effectId, newer = sound->getLoopEffects()[2].effectId;
    EXPECT_NE(older, newer);

    sound->onStopLoopEffect("shizhong.mp3");
    ASSERT_EQ(sound->getLoopEffects().size(), 2u);
    EXPECT_EQ(sound->getLoopEffects()[0].name, "xingxing.mp3");
    EXPECT_EQ(sound->getLoopEffects()[1].effectId, newer);
    ASSERT_FALSE(game.sounds().empty());
    EXPECT_EQ(game.sounds().back().action, "stopEffect");
    EXPECT_EQ(game.sounds().back().id, static_cast<int>(older));

    auto before = game.sounds().size();
    sound->onStopLoopEffect("not-playing.mp3");
    EXPECT_EQ(game.sounds().size(), before);
    EXPECT_EQ(sound->getLoopEffects().size(), 2u);
}

TEST_F(SoundManager, SoundOffSilencesEverythingAndOnDoesNotBringLoopsBack) {
    sound->onPlayBgSound("sound/bg.mp3");
    sound->onPlayLoopEffect("shizhong.mp3");
    game.clearSounds();

    sound->onStopSound();
    EXPECT_EQ(logged(game), (std::vector<Logged>{{"stopAllEffects", ""}, {"pauseMusic", ""}}));
    EXPECT_TRUE(sound->getLoopEffects().empty());
    game.clearSounds();

    sound->onPlayEffect("click_btn.mp3");
    sound->onPlayLoopEffect("shizhong.mp3");
    sound->onStopLoopEffect("shizhong.mp3");
    sound->onRandomEffect();
    sound->onPreloadEffect("hecai.mp3");  // loading still happens
    EXPECT_EQ(logged(game), (std::vector<Logged>{{"preload", "hecai.mp3"}}));
    EXPECT_TRUE(sound->getLoopEffects().empty());

    game.clearSounds();
    sound->onPlaySound();
    EXPECT_EQ(logged(game), (std::vector<Logged>{{"resumeMusic", ""}}));
    EXPECT_TRUE(sound->getLoopEffects().empty());
}

TEST_F(SoundManager, MusicStartedWhileOffStopsAtOnce) {
    sound->onStopSound();
    game.clearSounds();
    sound->onPlayBgSound("sound/bg.mp3");
    EXPECT_EQ(logged(game), (std::vector<Logged>{{"music", "sound/bg.mp3"}, {"stopMusic", ""}}));
    ASSERT_FALSE(game.sounds().empty());
    EXPECT_TRUE(game.sounds().front().loop);
}

TEST_F(SoundManager, RandomMeowsComeOneTimeInThree) {
    std::map<std::string, int> meows;
    const int tries = 600;
    for (int i = 0; i < tries; ++i) sound->onRandomEffect();
    for (auto& name : game.sounds("effect")) ++meows[name];
    ASSERT_EQ(meows.size(), 3u);
    int total = 0;
    for (auto& [name, count] : meows) {
        EXPECT_TRUE(name == "cat1.mp3" || name == "cat2.mp3" || name == "cat3.mp3") << name;
        total += count;
    }
    EXPECT_NEAR(total, tries / 3, tries / 10);
}

}  // namespace
}  // namespace velk::test
