// Test fixture for the runner's input paths: a director with a running scene and a listener
// under everything that notes each touch (with its id, where and on which frame) and each key.
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "input/EventDispatcher.h"

struct Heard {
    uint64_t frame;
    std::string what;  // "down", "move", "up", "cancel", "back down", "back up", "other key up"
    eng::Vec2 at;
    int id = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.what << " #" << h.id << " at " << h.at << " on frame " << h.frame;
}

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& events = eng::Director::instance().getEventDispatcher();
        auto note = [this](const char* what) {
            return [this, what](const eng::Touch& t) {
                heard.push_back({eng::Director::instance().getFrameIndex(), what, t.location, t.id});
            };
        };
        touches = std::make_shared<eng::TouchListener>();
        touches->onBegan = [note](const eng::Touch& t) {
            note("down")(t);
            return true;
        };
        touches->onMoved = note("move");
        touches->onEnded = note("up");
        touches->onCancelled = note("cancel");
        events.addFixedListener(touches, 1);
        keys = std::make_shared<eng::KeyListener>();
        auto key = [this](const char* what) {
            return [this, what](eng::KeyCode k) {
                heard.push_back({eng::Director::instance().getFrameIndex(),
                                 std::string(k == eng::KeyCode::Back ? "back" : "other key") + what,
                                 {}});
            };
        };
        keys->onPressed = key(" down");
        keys->onReleased = key(" up");
        events.addKeyListener(keys, scene.get());
    }

    std::vector<Heard> heard;
    eng::TouchListenerPtr touches;
    eng::KeyListenerPtr keys;
};
