// The fixture of the mini-game tests: the real game on the map, with the game's random draw
// replaced by a script. Queued values come out first, in order; after them a fixed generator
// takes over, so every run is the same. The mini-games' overlays are looked up in the main layer,
// where the chooser and the games live.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "kit/VelkMainLayer.h"
#include "kit/buttons/NavigationSteps.h"
#include "layout/NodeLookup.h"
#include "nodes/Label.h"
#include "state/RandomDraw.h"

namespace velk::test {

class ScriptedDraws {
public:
    ScriptedDraws() {
        RandomSource::set([this] { return next(); });
    }
    ~ScriptedDraws() { RandomSource::reset(); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    // The next draws give these values (randomBelow(n) takes them modulo n).
    void queue(std::initializer_list<long> values) { queued_.insert(queued_.end(), values); }
    size_t left() const { return queued_.size(); }

private:
    long next() {
        if (!queued_.empty()) {
            const long v = queued_.front();
            queued_.pop_front();
            return v;
        }
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<long>(state_ >> 33);
    }

    std::deque<long> queued_;
    uint64_t state_ = 17;
};

class MiniGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        enter(game, SCENE_MAP);
        game.takeHostCalls();
        game.clearSounds();
    }

    // The topmost overlay of this type in the main layer, or null.
    template <class T>
    static std::shared_ptr<T> overlay() {
        const auto& children = VelkMainLayer::getInstance()->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
        return nullptr;
    }
    template <class T>
    static size_t count(const eng::Node& parent) {
        size_t n = 0;
        for (const auto& child : parent.getChildren()) n += std::dynamic_pointer_cast<T>(child) != nullptr;
        return n;
    }

    // Opens the chooser from the map's corner and picks a game ("dadishu", "jieshuiguo").
    void choose(const char* gameButton) {
        game.tap("minigame");
        game.tap(gameButton);
    }
    std::string text(const eng::NodePtr& root, const char* name) const {
        return eng::child<eng::Label>(root, name)->getString();
    }

    GameHarness game;
    ScriptedDraws draws;
};

}  // namespace velk::test
