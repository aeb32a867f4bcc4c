// Whole runs of the real velkcat binary, headless, in a fresh folder each: what a script asks
// for gets written (relative to the folder it runs in), the dump agrees with the screenshot,
// and mistakes end the run with the documented exit status and a message naming the mistake.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CannotRunHere.h"
#include "NodePath.h"
#include "SourceTree.h"
#include "TempFolder.h"
#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool haveXvfb() {
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}
// A command prefix that runs the program on a virtual screen of its own, `screen` WxHxD.
std::string onVirtualDisplay(const std::string& screen) {
    return quoted(sourceTree("scripts/virtual-display.sh").string()) + " --screen " + screen + " ";
}

// The node whose names from the root down end with `path` ("demo/panel"), or null.
const nlohmann::json* findNode(const nlohmann::json& node, const std::vector<std::string>& path,
                               std::vector<std::string>& above) {
    above.push_back(node.value("name", ""));
    if (above.size() >= path.size() && std::equal(path.rbegin(), path.rend(), above.rbegin())) return &node;
    for (auto& child : node["children"])
        if (auto* found = findNode(child, path, above)) return found;
    above.pop_back();
    return nullptr;
}
const nlohmann::json& nodeAt(const nlohmann::json& root, const std::string& path) {
    std::vector<std::string> above;
    auto* found = findNode(root, velkcat::NodePath::parse(path)->names(), above);
    static const nlohmann::json none;
    EXPECT_TRUE(found) << path << " is not in the dump";
    return found ? *found : none;
}

class VelkcatRun : public ::testing::Test {
protected:
    struct Result {
        int status = -1;
        std::string out, err;
    };

    // `prefix` runs the binary under another program (a virtual X server).
    Result velkcat(const std::vector<std::string>& args, const std::string& prefix = {}) {
        std::string command = "cd " + quoted(folder.string()) + " && " + prefix + quoted(VELKCAT_BINARY);
        for (auto& a : args) command += " " + quoted(a);
        command += " >out.txt 2>err.txt";
        int raw = std::system(command.c_str());
        Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readText(folder / "out.txt"),
                 readText(folder / "err.txt")};
        return r;
    }
    Result script(const std::string& text, std::vector<std::string> args) {
        std::ofstream(folder / "script.txt") << text;
        args.insert(args.end(), {"--headless", "--script", "script.txt", "--data-dir", "data"});
        return velkcat(args);
    }

    // A failed run's folder is kept to look at.
    TempFolder scratch{TempFolder::WhenFailed::Keep};
    const fs::path& folder = scratch.path();
};

TEST_F(VelkcatRun, DemoScriptWritesItsScreenshotDumpAndHostLog) {
    auto r = script(
        "wait 3.1  # the first reward video is ready after 3 s\n"
        "screenshot shots/first.png\n"
        "dump out/tree.json\n"
        "tap-node demo/logo\n"
        "dump out/after.json\n"
        "state out/state.json\n",
        {"--demo", "--size", "384x512", "--assets", VELK_ASSET_DIR, "--host-log", "logs/host.log"});
    ASSERT_EQ(r.status, 0) << r.err;

    auto shot = eng::Image::loadPng(folder / "shots/first.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 384);
    EXPECT_EQ(shot->height(), 512);

    auto tree = nlohmann::json::parse(readText(folder / "out/tree.json"));
    auto& panel = nodeAt(tree, "demo/panel");
    EXPECT_EQ(panel["type"], "LayerColor");
    auto& b = panel["bounds"];
    EXPECT_NEAR(b["x"].get<double>(), 38.4, 0.01);
    EXPECT_NEAR(b["y"].get<double>(), 25.6, 0.01);
    EXPECT_NEAR(b["width"].get<double>(), 307.2, 0.01);
    EXPECT_NEAR(b["height"].get<double>(), 61.44, 0.01);
    // Just inside the panel's corners is the panel's colour, just outside the background's.
    auto near = [](eng::Color4B c, eng::Color4B want) {
        return std::abs(c.r - want.r) <= 2 && std::abs(c.g - want.g) <= 2 && std::abs(c.b - want.b) <= 2;
    };
    auto at = [&](double x, double y) { return shot->pixel(static_cast<int>(x), 511 - static_cast<int>(y)); };
    double x0 = b["x"], y0 = b["y"], x1 = x0 + b["width"].get<double>(), y1 = y0 + b["height"].get<double>();
    for (auto [x, y] : {std::pair{x0 + 2, y0 + 2}, {x1 - 2, y0 + 2}, {x0 + 2, y1 - 2}, {x1 - 2, y1 - 2}})
        EXPECT_TRUE(near(at(x, y), {250, 214, 110, 255})) << "inside at " << x << ", " << y;
    for (auto [x, y] : {std::pair{x0 - 3, y0 + 2}, {x1 + 3, y1 - 2}, {x0 + 2, y1 + 3}, {x1 - 2, y0 - 3}})
        EXPECT_TRUE(near(at(x, y), {36, 52, 96, 255})) << "outside at " << x << ", " << y;

    auto after = nlohmann::json::parse(readText(folder / "out/after.json"));
    EXPECT_EQ(nodeAt(after, "demo/taps")["text"], "taps: 1");
    EXPECT_TRUE(nlohmann::json::parse(readText(folder / "out/state.json")).is_object());

    // The host's lines go to stdout and, the same, to the log.
    auto log = readText(folder / "logs/host.log");
    EXPECT_NE(log.find("host: reward video ready\n"), std::string::npos) << log;
    EXPECT_NE(r.out.find(log), std::string::npos) << r.out;
}

TEST_F(VelkcatRun, ScriptMistakesStopTheRunNamingTheLine) {
    struct Case {
        std::string script;
        std::string says;
    };
    const Case cases[] = {
        {"wait 0.1\ntap-node no/such/node\n",
         "script.txt:2: tap-node: no node matches the path 'no/such/node'"},
        {"wait 0.1\nfly away\n", "script.txt:2: unknown command 'fly'"},
    };
    for (auto& c : cases) {
        auto r = script(c.script, {"--demo"});
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(VelkcatRun, BadOptionsExitWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--size", "0x0", "--headless", "--frames", "1"}, "from 16 to 4096"},
        {{"--size", "wide"}, "'wide'"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--headless"}, "--headless needs --script or --frames"},
        {{"--headless", "--frames", "1", "--assets", "no-such-folder"}, "no-such-folder"},
        {{"--headless", "--script", "no-such-script.txt"}, "no-such-script.txt"},
        {{"--headless", "--script", "/dev/zero"}, "'/dev/zero' is larger than 4 MB"},
        {{"--headless", "--frames", "1", "--data-dir", "a-file"}, "a-file"},
        {{"--headless", "--frames", "1", "--data-dir", "data", "--host-log", "a-file/host.log"},
         "a-file/host.log"},
        {{"--headless", "--frames", "1", "--data-dir", "data", "--record", "a-file/session.txt"},
         "a-file/session.txt"},
        {{"--headless", "--frames", "1", "--data-dir", "data", "--frame-log", "a-file/frames.tsv"},
         "a-file/frames.tsv"},
    };
    std::ofstream(folder / "a-file") << "a file where a folder should be";
    for (auto& c : cases) {
        auto r = velkcat(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    auto help = velkcat({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos) << help.out;
}

// A run told to stop ends at its next frame the way any run ends: settings closed, the last
// frame written. The host log's first line says the game has started and the signal is caught.
TEST_F(VelkcatRun, TermAndIntEndARunCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        const std::string shot = "last-" + std::to_string(signal) + ".png";
        const std::string log = (folder / ("host-" + std::to_string(signal) + ".log")).string();
        std::string command = "cd " + quoted(folder.string()) + " && exec " + quoted(VELKCAT_BINARY) +
                              " --headless --frames 100000000 --size 200x300 --data-dir data --host-log " +
                              quoted(log) + " --screenshot " + shot + " >/dev/null 2>err.txt";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int raw = 0;
        bool ended = false;
        while (readText(log).empty() && !(ended = waitpid(child, &raw, WNOHANG) == child)) usleep(10000);
        ASSERT_FALSE(ended) << readText(folder / "err.txt");
        kill(child, signal);
        ASSERT_EQ(waitpid(child, &raw, 0), child);
        ASSERT_TRUE(WIFEXITED(raw)) << "the signal killed the run instead of ending it";
        EXPECT_EQ(WEXITSTATUS(raw), 128 + signal);
        EXPECT_NE(
            readText(folder / "err.txt").find(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"),
            std::string::npos);
        EXPECT_TRUE(eng::Image::loadPng(folder / shot).has_value());
    }
}

TEST_F(VelkcatRun, TheGameRunsHeadlessForSomeFrames) {
    auto r = velkcat({"--headless", "--frames", "30", "--size", "300x400", "--data-dir", "data",
                      "--screenshot", "final.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto shot = eng::Image::loadPng(folder / "final.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 300);
    EXPECT_EQ(shot->height(), 400);
}

// The frame log: a header, then one line per frame with its figures, a headless run drawing as a
// window does (a frame that changes nothing draws nothing); the frame that starts a script line
// and the one where the scene changes say so.
TEST_F(VelkcatRun, TheFrameLogHasALinePerDrawnFrame) {
    auto r = script("wait 0.5\nwait 4\n", {"--frame-log", "frames.tsv"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream log(readText(folder / "frames.tsv"));
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(line, "frame\twall_ms\tmain_ms\tdraw_calls\tfilled\tuploaded_bytes\tdid");
    std::vector<std::vector<std::string>> rows;
    while (std::getline(log, line)) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    // 4.5 s of 1/60 s frames, give or take the frame each wait ends on.
    ASSERT_GE(rows.size(), 270u);
    ASSERT_LE(rows.size(), 273u);
    std::vector<std::string> said;
    size_t drawn = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_GE(rows[i].size(), 6u) << "line " << i;
        EXPECT_EQ(rows[i][0], std::to_string(i));
        const double drawCalls = std::stod(rows[i][3]), filled = std::stod(rows[i][4]);
        EXPECT_EQ(drawCalls == 0, filled == 0)
            << "frame " << i << ": " << drawCalls << " draws fill " << filled;
        drawn += drawCalls > 0;
        if (rows[i].size() > 6) said.push_back(rows[i][0] + ": " + rows[i][6]);
    }
    EXPECT_GT(std::stod(rows[0][4]), 0.9) << "the first frame covers the window";
    // The logo fades in and out and the title moves: most frames change something, not all.
    EXPECT_GT(drawn, rows.size() / 2);
    EXPECT_LT(drawn, rows.size());
    EXPECT_EQ(rows[0].size() > 6 ? rows[0][6] : "", "script line 1, SCENE_LOGO");
    EXPECT_GT(std::stoull(rows[0][5]), 0u) << "the first frame uploads its pictures";
    EXPECT_TRUE(
        std::any_of(said.begin(), said.end(), [](auto& s) { return s.ends_with(": script line 2"); }));
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](auto& s) { return s.ends_with("SCENE_HOME"); }))
        << ::testing::PrintToString(said);

    // A log that cannot be written to the end is a failed run.
    auto full = script("wait 0.5\n", {"--frame-log", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write the frame log '/dev/full'"), std::string::npos) << full.err;
}

// A sound card that is not there (ALSA asked for a device no machine has): one line says the
// game runs silent, without the audio library's own messages. A headless run opens no audio
// device at all unless asked to.
TEST_F(VelkcatRun, NoSoundCardIsOneLineAndHeadlessRunsOpenNoAudioDevice) {
    const std::string noCard = "SDL_AUDIODRIVER=alsa AUDIODEV=velk-no-such-card ";
    auto asked = velkcat({"--headless", "--frames", "2", "--data-dir", "data", "--sound"}, noCard);
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(asked.err.find("ALSA lib"), std::string::npos) << asked.err;
    EXPECT_NE(asked.err.find("the game runs silent"), std::string::npos) << asked.err;
    EXPECT_EQ(std::count(asked.err.begin(), asked.err.end(), '\n'), 1) << asked.err;

    auto silent = velkcat({"--headless", "--frames", "2", "--data-dir", "data"}, noCard);
    ASSERT_EQ(silent.status, 0) << silent.err;
    EXPECT_EQ(silent.err, "");
}

// A window on a virtual screen smaller than the game: the window is shown scaled down, the
// game still has its full size, and the script plays in real time.
TEST_F(VelkcatRun, AWindowedRunPlaysItsScript) {
    if (!haveXvfb()) VELK_CANNOT_RUN_HERE("Xvfb is not installed");
    std::ofstream(folder / "script.txt")
        << "wait 0.3\ntap-node demo/logo\ndump after.json\nscreenshot win.png\nquit\n";
    auto r =
        velkcat({"--demo", "--script", "script.txt", "--data-dir", "data"}, onVirtualDisplay("1280x800x24"));
    ASSERT_EQ(r.status, 0) << r.err;
    auto after = nlohmann::json::parse(readText(folder / "after.json"));
    EXPECT_EQ(nodeAt(after, "demo/taps")["text"], "taps: 1");
    EXPECT_EQ(after["bounds"]["width"], 768);
    EXPECT_EQ(after["bounds"]["height"], 1024);
    auto shot = eng::Image::loadPng(folder / "win.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 768);
    EXPECT_EQ(shot->height(), 1024);
}

// A windowed session under a virtual screen, played by a script in real time and recorded; the
// recorded script, replayed headless, reaches the same frame with the same tree and the same
// host calls.
TEST_F(VelkcatRun, ARecordedWindowedRunReplaysHeadlessToTheSameDump) {
    if (!haveXvfb()) VELK_CANNOT_RUN_HERE("Xvfb is not installed");
    std::ofstream(folder / "played.txt") << "wait 4.5\ntap-node start\nwait 1.6\n"
                                            "drag 300 500 400 600 0.3\nbackground\nwait 0.2\nforeground\n"
                                            "back\nwait 0.5\ndump windowed.json\nquit\n";
    auto windowed =
        velkcat({"--script", "played.txt", "--record", "out/session.txt", "--data-dir", "windowed-data"},
                onVirtualDisplay("1280x1100x24"));
    ASSERT_EQ(windowed.status, 0) << windowed.err;
    auto session = readText(folder / "out/session.txt");
    for (auto line :
         {"\ndown 384.00 250.00\nup 384.00 250.00\n", "\nmove ", "\nbackground\nforeground\nback\n"})
        EXPECT_NE(session.find(line), std::string::npos) << line << " is not in\n" << session;

    auto replayed = script(session + "dump replayed.json\n", {});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(readText(folder / "replayed.json"), readText(folder / "windowed.json"));
    EXPECT_EQ(replayed.out, windowed.out);
}

// The generated pack, zipped, plays the same game as its folder: the same tree after a few
// scenes, without a single report. A pack cut short is refused before the run starts; one with
// a damaged file plays on, naming the file it could not read.
TEST_F(VelkcatRun, ThePackPlaysFromItsArchive) {
    const std::string play =
        "wait 4.5\ntap-node start\nwait 1.6\ntap-node mask\nwait 2\nscreenshot spa.png\ndump spa.json\n";
    auto folderRun = script(play, {"--assets", VELK_ASSET_DIR, "--sound"});
    ASSERT_EQ(folderRun.status, 0) << folderRun.err;
    fs::rename(folder / "spa.json", folder / "folder.json");
    auto zipRun = script(play, {"--assets", VELK_ASSET_ARCHIVE, "--sound"});  // sounds decoded too
    ASSERT_EQ(zipRun.status, 0) << zipRun.err;
    EXPECT_EQ(zipRun.err, "");
    EXPECT_EQ(readText(folder / "spa.json"), readText(folder / "folder.json"));

    auto whole = readText(VELK_ASSET_ARCHIVE);
    std::ofstream(folder / "cut.zip", std::ios::binary) << whole.substr(0, whole.size() * 2 / 3);
    auto cut = velkcat({"--headless", "--frames", "1", "--data-dir", "data", "--assets", "cut.zip"});
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.err.find("--assets: the asset archive 'cut.zip' cannot be opened: Not a zip archive"),
              std::string::npos)
        << cut.err;

    auto damaged = whole;
    auto title = damaged.find("kaichang/");  // the title screen's pictures: inside their data
    ASSERT_NE(title, std::string::npos);
    for (size_t i = title + 3000; i < title + 3100; ++i) damaged[i] = static_cast<char>(~damaged[i]);
    std::ofstream(folder / "damaged.zip", std::ios::binary) << damaged;
    auto hurt = script("wait 4.5\nscreenshot title.png\n", {"--assets", "damaged.zip"});
    EXPECT_EQ(hurt.status, 0) << hurt.err;
    EXPECT_NE(hurt.err.find("in the asset archive 'damaged.zip' cannot be read"), std::string::npos)
        << hurt.err;
    EXPECT_TRUE(fs::exists(folder / "title.png"));
}

}  // namespace
