#include "ScriptPlayer.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "InputRecorder.h"
#include "TempFolder.h"

namespace velkcat {
namespace {

class ScriptPlayerTest : public InputTest {
protected:
    // Plays the script the way a headless run does; returns the final status.
    ScriptPlayer::Status play(const std::string& text, ScriptEnv env = {}) {
        auto parsed = Script::parse(text, "t.txt");
        EXPECT_TRUE(parsed.script) << parsed.error;
        // The expectation above only records the failure; without this return the missing script
        // would be dereferenced.
        if (!parsed.script) return ScriptPlayer::Status::Failed;
        ScriptPlayer player(*parsed.script, std::move(env));
        double now = 0;
        // The update comes before the frame, so input sent by a command is heard on the frame that
        // follows it. The step limit, about 28 minutes of script time, makes a stuck script return
        // Running instead of hanging the test run.
        for (int i = 0; i < 100000 && player.update(now) == ScriptPlayer::Status::Running; ++i) {
            frames(1);
            now += 1.0 / 60;
        }
        // Copied out because the player ends with this function, while the tests read the message
        // afterwards.
        error = player.error();
        return player.status();
    }
    // Without a parent the node goes straight into the scene; the rectangle is in the parent's
    // coordinates.
    eng::NodePtr box(const std::string& name, eng::Rect r, const eng::NodePtr& parent = nullptr) {
        auto n = eng::Node::create();
        n->setName(name);
        n->setPosition(r.origin);
        n->setContentSize(r.size);
        (parent ? parent : scene)->addChild(n);
        return n;
    }

    std::string error;
    TempFolder scratch;
    // Refers into the member above, which must therefore stay declared first.
    const std::filesystem::path& folder = scratch.path();
};

// The tap takes frames 1 and 2, the wait frames 3 to 62, and down, move and up frames 63, 64 and
// 65. The back key is pressed and released within frame 66.
TEST_F(ScriptPlayerTest, TapHoldsForOneFrameAndWaitsCountFrames) {
    EXPECT_EQ(play("tap 10 20\nwait 1\ndown 30 40\nmove 31 41\nup 32 42\nback\n"),
              ScriptPlayer::Status::Finished);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[0].what, "down");
    EXPECT_EQ(heard[0].frame, 1u);
    EXPECT_VEC2_NEAR(heard[0].at, eng::Vec2(10, 20), 1e-4);
    EXPECT_EQ(heard[1].what, "up");
    EXPECT_EQ(heard[1].frame, 2u);
    EXPECT_VEC2_NEAR(heard[1].at, eng::Vec2(10, 20), 1e-4);
    // The wait starts after the tap's last frame and lasts exactly 60 frames.
    EXPECT_EQ(heard[2].frame, 63u);
    EXPECT_VEC2_NEAR(heard[2].at, eng::Vec2(30, 40), 1e-4);
    EXPECT_EQ(heard[3].what, "move");
    EXPECT_EQ(heard[3].frame, 64u);
    EXPECT_EQ(heard[4].what, "up");
    EXPECT_EQ(heard[4].frame, 65u);
    EXPECT_VEC2_NEAR(heard[4].at, eng::Vec2(32, 42), 1e-4);
    EXPECT_EQ(heard[5].what, "back down");
    EXPECT_EQ(heard[5].frame, 66u);
    EXPECT_EQ(heard[6].what, "back up");
    EXPECT_EQ(heard[6].frame, 66u);
}

TEST_F(ScriptPlayerTest, TouchesCarryTheirFingerAndTheSystemCanCancelOne) {
    EXPECT_EQ(play("down 10 10\ndown 50 50 2\nmove 52 50 2\nmove 12 10\ncancel 52 50 2\nup 12 10 0\n"),
              ScriptPlayer::Status::Finished);
    const std::vector<std::pair<std::string, int>> expected = {{"down", 0}, {"down", 2},   {"move", 2},
                                                               {"move", 0}, {"cancel", 2}, {"up", 0}};
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].what, expected[i].first) << i;
        EXPECT_EQ(heard[i].id, expected[i].second) << i;
        EXPECT_EQ(heard[i].frame, i + 1) << "one frame each";
    }
    EXPECT_VEC2_NEAR(heard[4].at, eng::Vec2(52, 50), 1e-4);
}

TEST_F(ScriptPlayerTest, DragMovesEveryFrameAlongTheLine) {
    EXPECT_EQ(play("drag 0 0 30 60 0.5\n"), ScriptPlayer::Status::Finished);
    ASSERT_EQ(heard.size(), 32u);  // down, 30 moves, up
    EXPECT_EQ(heard.front().what, "down");
    EXPECT_VEC2_NEAR(heard.front().at, eng::Vec2(0, 0), 1e-4);
    // Half a second is 30 frames, so the finger moves by (1, 2) per frame. The press took frame 1,
    // which puts move i on frame i + 1 and the last move, on frame 31, at the end point (30, 60).
    for (size_t i = 1; i <= 30; ++i) {
        EXPECT_EQ(heard[i].what, "move");
        EXPECT_EQ(heard[i].frame, i + 1);
        EXPECT_VEC2_NEAR(heard[i].at, eng::Vec2(i, 2.0f * i), 1e-3);
    }
    EXPECT_EQ(heard.back().what, "up");
    EXPECT_VEC2_NEAR(heard.back().at, eng::Vec2(30, 60), 1e-4);

    // play() appends to the same record, so the first drag has to be dropped before counting the
    // second.
    heard.clear();
    play("drag 5 5 9 9 0\n");  // no time: one move straight to the end
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_VEC2_NEAR(heard[1].at, eng::Vec2(9, 9), 1e-4);
}

TEST_F(ScriptPlayerTest, NodeCommandsUseTheCentreOfTheNodeOnScreen) {
    box("btn", {0, 0, 10, 10});  // drawn first: the one under the ui
    auto ui = box("ui", {100, 100, 400, 400});
    ui->setScale(2);  // anchor (0, 0): children land at 100 + 2 * their position
    // Its centre within the parent is (20, 30), which lands at 100 + 2 * 20 = 140 and 100 + 2 * 30
    // = 160 on screen. Being drawn after the first node of that name, it is the one the plain path
    // finds.
    box("btn", {10, 10, 20, 40}, ui);
    box("target", {600, 700, 100, 100});

    EXPECT_EQ(play("tap-node btn\ndrag-node ui/btn 5 6 0\ndrag-node-to btn target 0\n"),
              ScriptPlayer::Status::Finished)
        << error;
    // The tap gives two entries and each drag without duration three: down, one move, up. The
    // drags thus start at indexes 2 and 5.
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_VEC2_NEAR(heard[0].at, eng::Vec2(140, 160), 1e-3);  // tap
    EXPECT_VEC2_NEAR(heard[2].at, eng::Vec2(140, 160), 1e-3);  // drag-node from
    EXPECT_VEC2_NEAR(heard[4].at, eng::Vec2(5, 6), 1e-3);      // ... to
    EXPECT_VEC2_NEAR(heard[5].at, eng::Vec2(140, 160), 1e-3);  // drag-node-to from
    EXPECT_VEC2_NEAR(heard[7].at, eng::Vec2(650, 750), 1e-3);  // ... to the target's centre
}

// Both ends of a drag are looked up before the finger goes down, so a missing target leaves no
// half-finished touch. The error carries script name, line and command, and the dump after it does
// not run.
TEST_F(ScriptPlayerTest, AnUnmatchedPathStopsTheScriptNamingIt) {
    box("btn", {0, 0, 10, 10});
    auto dump = (folder / "never.json").string();
    EXPECT_EQ(play("tap-node btn\ndrag-node-to btn no/such 1\ndump " + dump + "\n"),
              ScriptPlayer::Status::Failed);
    EXPECT_EQ(error, "t.txt:2: drag-node-to: no node matches the path 'no/such'");
    EXPECT_EQ(heard.size(), 2u);  // the first tap only: the drag never began
    EXPECT_FALSE(std::filesystem::exists(dump));
}

TEST_F(ScriptPlayerTest, ANodeOffTheWindowCannotBeTouched) {
    box("btn", {0, 0, 10, 10});
    box("away", {2000, 10, 10, 10});
    EXPECT_EQ(play("drag-node-to btn away 1\n"), ScriptPlayer::Status::Failed);
    // The point tested is the node's centre: 2000 + 5 and 10 + 5. The check comes before the
    // press, so nothing is heard.
    EXPECT_EQ(error, "t.txt:1: drag-node-to: the node 'away' is off the window, at (2005, 15)");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScriptPlayerTest, WaitsGoOnInTheBackgroundWhileTheGameStandsStill) {
    EXPECT_EQ(play("wait 0.1\nbackground\nwait 1\nforeground\nwait 0.1\n"), ScriptPlayer::Status::Finished);
    EXPECT_FALSE(eng::Director::instance().isInBackground());
    // The two foreground waits of 0.1 s are 6 frames each. The second spent in the background
    // still passes, because play() advances its clock whether or not the director runs a frame.
    EXPECT_EQ(eng::Director::instance().getFrameIndex(), 12u);  // only the foreground frames ran
}

TEST_F(ScriptPlayerTest, QuitEndsTheScriptAtOnce) {
    // Quit is a status of its own, distinct from Finished, and the tap after it is not played.
    EXPECT_EQ(play("quit\ntap 1 1\n"), ScriptPlayer::Status::Quit);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScriptPlayerTest, WritesDumpsStatesAndScreenshotsIntoNewFolders) {
    auto ui = box("ui", {10, 20, 100, 50});
    ui->setTag(7);
    box("inner", {5, 5, 10, 10}, ui)->setOpacity(1);
    std::filesystem::path shot;
    std::vector<std::string> told;
    ScriptEnv env{[&](const std::filesystem::path& p) {
                      shot = p;
                      return std::string();
                  },
                  [] {
                      return nlohmann::json{{"scene", "SCENE_LOGO"}};
                  },
                  [&] {
                      told.push_back("lose-context");
                      return std::string();
                  },
                  [&] { told.push_back("low-memory"); },
                  [&](eng::Size size) {
                      told.push_back("resize " + std::to_string(static_cast<int>(size.width)) + "x" +
                                     std::to_string(static_cast<int>(size.height)));
                      return std::string();
                  }};
    auto tree = folder / "a" / "tree.json", state = folder / "b" / "state.json";
    EXPECT_EQ(play("dump " + tree.string() + "\nstate " + state.string() +
                       "\nlow-memory\nlose-context\nresize 1024 768\nscreenshot x/shot.png\n",
                   env),
              ScriptPlayer::Status::Finished)
        << error;
    EXPECT_EQ(shot, "x/shot.png");
    EXPECT_EQ(told, (std::vector<std::string>{"low-memory", "lose-context", "resize 1024x768"}));

    auto json = nlohmann::json::parse(std::ifstream(tree));
    EXPECT_EQ(json["type"], "Scene");
    ASSERT_EQ(json["children"].size(), 1u);
    auto& node = json["children"][0];
    EXPECT_EQ(node["name"], "ui");
    EXPECT_EQ(node["tag"], 7);
    EXPECT_EQ(node["type"], "Node");
    EXPECT_EQ(node["visible"], true);
    EXPECT_EQ(node["bounds"], (nlohmann::json{{"x", 10}, {"y", 20}, {"width", 100}, {"height", 50}}));
    auto& inner = node["children"][0];
    EXPECT_EQ(inner["opacity"], 1);
    EXPECT_EQ(inner["bounds"], (nlohmann::json{{"x", 15}, {"y", 25}, {"width", 10}, {"height", 10}}));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(state))["scene"], "SCENE_LOGO");
}

TEST_F(ScriptPlayerTest, AFailedScreenshotOrWriteStopsTheScript) {
    ScriptEnv env{[](const std::filesystem::path&) { return std::string("cannot write 'x.png'"); },
                  {},
                  [] { return std::string("cannot make a new GL context: none left"); },
                  {},
                  [](eng::Size) { return std::string("cannot resize the surface: no memory"); }};
    EXPECT_EQ(play("lose-context\ntap 1 1\n", env), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error, "t.txt:1: lose-context: cannot make a new GL context: none left");
    EXPECT_EQ(play("resize 1024 768\ntap 1 1\n", env), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error, "t.txt:1: resize: cannot resize the surface: no memory");
    EXPECT_EQ(play("screenshot x.png\ntap 1 1\n", env), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error, "t.txt:1: screenshot: cannot write 'x.png'");
    EXPECT_TRUE(heard.empty());

    std::ofstream(folder / "file") << "a file where a folder should be";
    EXPECT_EQ(play("dump " + (folder / "file" / "tree.json").string() + "\n"), ScriptPlayer::Status::Failed);
    EXPECT_NE(error.find("cannot create folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace velkcat
