// The game test harness: boots the real game (velk::startGame through launchGame) at a chosen
// window size with a stepped clock (frames of exactly 1/60 s), a recording host, the real audio
// engine on SDL's dummy driver (its log readable), a fresh settings folder and the real asset
// pack ($VELK_ASSETS), plus a headless display when the test needs pixels. It finds nodes by name
// path, taps and drags them through the Director's touch queue, steps time, and reads nodes,
// saved values, host calls, sounds and pixels.
//
// A test that meets a missing-file, missing-node or broken-file report fails when the harness
// goes away, unless it said it expected that report (expectProblem) or any (allowProblems).
//
// tests/game/HarnessExampleTest.cpp is a whole test through it, as docs/game.md shows.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Printers.h"
#include "RecordingHost.h"
#include "TempFolder.h"
#include "audio/Audio.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "render/Image.h"

namespace eng {
class Display;
}

// Tests name only the options they change (GameHarness game({.window = {1080, 1920}})), which is
// what the defaults below are for; GCC 12 warns about every option left out, so that warning is
// off in the test files.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace velk::test {

using Calls = std::vector<std::string>;

struct HarnessOptions {
    eng::Size window{768, 1024};
    // Opens a headless display, so screenshot() and pixelAt() work (drawing costs time: ask only
    // when pixels matter).
    bool pixels = false;
    // Settings folder; empty means a fresh temporary one, removed afterwards.
    std::filesystem::path dataDir;
    // Seeds the game's random numbers (lrand48).
    long seed = 1;
};

class GameHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Time: whole frames of 1/60 s; step() rounds to the nearest frame (step(0.2f) is 12 frames).
    void frames(int n = 1);
    void step(float seconds);
    double time() const;

    // Nodes. A path "a/b/c" names a node "c" whose parent is "b" whose parent is "a", anywhere in
    // the running scene; of several matches the one drawn last (topmost) wins, a shown one over a
    // hidden one. find() answers null; node() fails the test (printing the tree) and answers a
    // detached placeholder, so the test can go on.
    eng::Scene& scene() const;
    eng::NodePtr find(std::string_view path) const;
    eng::NodePtr node(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> node(std::string_view path) const {
        auto typed = std::dynamic_pointer_cast<T>(node(path));
        if (!typed) ADD_FAILURE() << "\"" << path << "\" is not of the asked type";
        return typed ? typed : std::make_shared<T>();
    }
    // All matches, in drawing order.
    std::vector<eng::NodePtr> findAll(std::string_view path) const;
    // The centre of the node's bounding box on screen, in window pixels (y up).
    static eng::Vec2 centreOf(const eng::Node& node);
    // The tree as indented text: type, name, tag, visible, opacity, screen box, picture.
    std::string dump(const eng::Node* root = nullptr) const;

    // Touches in window pixels, delivered through the Director's queue. A tap is down, one frame,
    // up, one frame; a drag moves every frame over `seconds`, then lifts. touchDown/Move/Up only
    // queue: the next frame delivers them.
    void tap(std::string_view path);
    void tapAt(eng::Vec2 at, int id = 0);
    void drag(std::string_view path, eng::Vec2 to, float seconds);
    void dragAt(eng::Vec2 from, eng::Vec2 to, float seconds, int id = 0);
    void touchDown(eng::Vec2 at, int id = 0);
    void touchMove(eng::Vec2 at, int id = 0);
    void touchUp(eng::Vec2 at, int id = 0);
    // The system takes the touch away (a notification shade, a call): its listeners hear a cancel.
    void touchCancel(eng::Vec2 at, int id = 0);
    // The device's back key, pressed and released, then one frame.
    void backKey();

    // Host calls in order since boot (or the last take).
    const Calls& hostCalls() const { return host_->calls(); }
    Calls takeHostCalls();
    size_t hostCallCount(std::string_view method) const;
    RecordingHost& host() { return *host_; }

    // The audio engine's log since boot (or the last clear); names() of one action ("effect",
    // "music", "preload", ...).
    const std::vector<eng::Audio::LogEntry>& sounds() const;
    std::vector<std::string> sounds(std::string_view action) const;
    void clearSounds();

    // The game's describeState(): {"scene": ..., "values": {...}}.
    nlohmann::json state() const;
    // Saved values as the next launch will read them: the settings file is read again.
    int savedInteger(const std::string& key) const;
    bool savedBool(const std::string& key) const;
    // A new launch on the same settings folder (the process's run ends, the next one starts).
    void restart();
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Pixels (only with HarnessOptions::pixels): the running scene drawn now, rows top first.
    eng::Image screenshot();
    // One pixel at a window point (y up) of a fresh screenshot.
    eng::Color4B pixelAt(eng::Vec2 at);
    // The GPU context is lost and a new one made (only with HarnessOptions::pixels): the renderer
    // forgets every GPU copy, as after a GPU reset, so every picture is uploaded anew when drawn.
    void loseContext();

    // Problem reports.
    void allowProblems() { allowAll_ = true; }
    // This report (a part of its message) must come, and does not fail the test.
    void expectProblem(std::string part) { expected_.push_back(std::move(part)); }
    std::vector<std::string> problems() const;

private:
    void launch();

    HarnessOptions options_;
    std::filesystem::path dataDir_;
    std::optional<TempFolder> ownDataDir_;
    std::shared_ptr<RecordingHost> host_;
    std::unique_ptr<eng::Display> display_;
    bool allowAll_ = false;
    std::vector<std::string> expected_;
};

}  // namespace velk::test
