// The whole run as a child plays it, through the real binary at a tablet's and a phone's size:
// the logo, the title screen, the map, the spa groomed to its end, feeding and makeup with every
// tool once, dress-up with one item of every list, the show with its picture saved and mailed,
// and back to the map with every place open; then the next launch reads the saved values back.
// The run's script is made of the scripts of its stages, in order; the spa's is the spa
// playthrough's own. Scripts are written in game pixels at 768 x 1024; for another size each
// point is carried over by the layout it lies on — a tool panel's strip along the bottom edge is fitted to
// the width, a scene's layout by the small scale from the bottom centre, and a point on a line ending in
// "# list" lies on an item list, fitted by the small scale from the bottom right corner — so one
// script plays at every size.
//
// Each size keeps its script, dumps, states, host log and screenshots in its test's output
// folder; the pictures of the tablet-sized run are the README's.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "Playthrough.h"
#include "References.h"

namespace velk::playthrough {
namespace {

namespace fs = std::filesystem;

struct Size {
    int width, height;
};

constexpr Size kScriptSize{768, 1024};
constexpr double kDesignW = 680, kDesignH = 1024;
// The top of the tool panels' strip (179 design points tall, fitted to the width) at 768 x 1024.
constexpr double kPanelTop = 179 * kScriptSize.width / kDesignW;

const char* const kStages[] = {"whole-run-start.txt",  "spa-grooming.txt",    "whole-run-feeding.txt",
                               "whole-run-makeup.txt", "whole-run-dress.txt", "whole-run-show.txt",
                               "whole-run-map.txt"};

// The run's screenshots, in the order the script takes them.
const char* const kFrames[] = {
    "01-logo",           "02-title",        "choice",          "dirty",     "clean",          "07-feeding",
    "08-feeding-eating", "09-feeding-kiss", "10-feeding-fish", "12-makeup", "13-makeup-done", "14-dressup",
    "15-dressup-done",   "16-show",         "17-show-picture", "18-map-end"};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double smallScale(Size s) {
    return std::min(s.width / kDesignW, s.height / kDesignH);
}

// A point of the 768 x 1024 script at another size.
std::pair<double, double> carry(double x, double y, Size to, bool onList) {
    const double from = smallScale(kScriptSize), s = smallScale(to);
    if (onList) return {to.width - (kScriptSize.width - x) / from * s, y / from * s};
    if (y < kPanelTop) {
        const double k = static_cast<double>(to.width) / kScriptSize.width;
        return {x * k, y * k};
    }
    const double fromLeft = (kScriptSize.width - kDesignW * from) / 2, left = (to.width - kDesignW * s) / 2;
    return {left + (x - fromLeft) / from * s, y / from * s};
}

std::string number(double v) {
    std::ostringstream out;
    out << std::round(v * 10) / 10;
    return out.str();
}

// One script line at another size: the points of tap, down, move, up, drag and drag-node.
std::string carryLine(const std::string& line, Size to) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') return line;
    const bool onList = line.ends_with("# list");
    size_t first = 0, points = 0;
    const std::string& command = words[0];
    if (command == "tap" || command == "down" || command == "move" || command == "up") first = 1, points = 1;
    if (command == "drag") first = 1, points = 2;
    if (command == "drag-node") first = 2, points = 1;
    for (size_t p = 0; p < points; ++p) {
        auto [x, y] = carry(std::stod(words[first + 2 * p]), std::stod(words[first + 2 * p + 1]), to, onList);
        words[first + 2 * p] = number(x);
        words[first + 2 * p + 1] = number(y);
    }
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

class WholeRun : public Playthrough, public ::testing::WithParamInterface<Size> {
protected:
    std::string sizeName() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    fs::path at(const std::string& file) const { return output(file); }

    // Writes the run's script for the size and plays it; fails on a non-zero exit or any report.
    void playWholeRun() {
        const Size size = GetParam();
        std::ofstream script(at("whole-run.txt"));
        for (const char* stage : kStages) {
            std::istringstream lines(readText(fs::path(PLAYTHROUGH_SCRIPTS) / stage));
            for (std::string line; std::getline(lines, line);) script << carryLine(line, size) << "\n";
        }
        script.close();
        const std::string command = "cd '" + output().string() +
                                    "' && '" VELKCAT_BINARY "' --headless --size " + sizeName() +
                                    " --assets '" VELK_ASSET_DIR "' --script whole-run.txt --data-dir '" +
                                    dataDir().string() + "' --host-log host.log >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        const std::string errors = readText(at("stderr.txt"));
        ASSERT_EQ(status, 0) << at("stderr.txt") << ":\n" << errors;
        static const std::regex report("^velk: (missing file|missing node|broken file|problem): .*");
        std::istringstream lines(errors);
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(std::regex_match(line, report)) << line;
    }

    Dump dumpOf(const std::string& file) const { return Dump(at(file)); }
    Json stateOf(const std::string& file) const { return readJson(at(file)); }
};

// The panel has a picture of its own named like the room's spill: the room's is drawn first.
int roomOpacity(const Dump& d, const std::string& name) {
    auto matches = d.all("root/" + name);
    EXPECT_FALSE(matches.empty()) << d.file() << ": " << name;
    return matches.empty() ? -1 : matches.front().node->value("opacity", -1);
}

double width(const Dump& d, const std::string& path) {
    return d.node(path).value("bounds", Json::object()).value("width", -1.0);
}

TEST_P(WholeRun, FromTheLogoThroughEveryLandedActivityBackToTheMap) {
    ASSERT_NO_FATAL_FAILURE(playWholeRun());

    // The scenes in the order a child meets them.
    const std::pair<const char*, const char*> scenes[] = {
        {"logo-state.json", "SCENE_LOGO"},   {"title-state.json", "SCENE_HOME"},
        {"clean-state.json", "SCENE_MASK"},  {"feed-state.json", "SCENE_PLAY"},
        {"map-end-state.json", "SCENE_MAP"},
    };
    for (const auto& [file, scene] : scenes) EXPECT_EQ(stateOf(file).value("scene", ""), scene) << at(file);

    // Feeding, each tool once: the food eaten, the crumbs swept, the water drunk, the spill wiped,
    // the ball thrown, a fish caught.
    EXPECT_GT(width(dumpOf("feed-food.json"), "root/wan/maoliang/maoliang2"), 0) << "food in the bowl";
    EXPECT_EQ(width(dumpOf("feed-eaten.json"), "root/wan/maoliang/maoliang2"), 0) << "all eaten";
    EXPECT_EQ(dumpOf("feed-eaten.json").opacity("root/canzha_0"), 255) << "crumbs left behind";
    EXPECT_EQ(dumpOf("feed-swept.json").opacity("root/canzha_0"), 1) << "swept";
    EXPECT_EQ(roomOpacity(dumpOf("feed-drunk.json"), "shuizi"), 255) << "water spilt while drinking";
    EXPECT_EQ(roomOpacity(dumpOf("feed-wiped.json"), "shuizi"), 1) << "wiped";
    EXPECT_FALSE(dumpOf("feed-ball.json").shown("tool/tool6/xiaoqiu")) << "the ball is with the cat";
    bool caught = false;
    const Dump fishing = dumpOf("feed-fish.json");
    for (const auto& fish : fishing.all("yu2/xiaoyu")) caught |= !fish.node->value("visible", true);
    EXPECT_TRUE(caught) << at("feed-fish.json") << ": a fish was eaten";

    // Makeup, each tool once: the eye colour chosen, the face painted, and kept on leaving.
    EXPECT_EQ(dumpOf("makeup-done.json").node("face/lian1/tongkong").value("picture", ""),
              "3/zb/tongkong3.png");
    auto bare = eng::Image::loadPng(at("12-makeup.png")),
         done = eng::Image::loadPng(at("13-makeup-done.png"));
    ASSERT_TRUE(bare && done);
    const auto face = dumpOf("makeup-done.json");
    // Along the middle of each painted layer, the face before and after differ.
    for (const char* layer : {"face/lian1/zui", "face/lian1/yanxian", "face/lian1/yanjiemao"}) {
        const Json& bounds = face.node(layer)["bounds"];
        const int y = done->height() - 1 - static_cast<int>(centreOf(face.node(layer)).y);
        int changed = 0;
        for (int x = static_cast<int>(bounds.value("x", 0.0));
             x < bounds.value("x", 0.0) + bounds.value("width", 0.0); ++x) {
            const auto a = bare->pixel(x, y), b = done->pixel(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
        }
        EXPECT_GT(changed, 10) << layer << " is painted";
    }
    EXPECT_EQ(stateOf("makeup-left.json")["values"]["SaveFace"], "SaveFace") << "the made-up face is kept";

    // Dress-up, one item of every list; the show wears them all but the headwear, with the
    // made-up face, among eight balloons.
    const std::vector<std::pair<const char*, int>> chosen = {
        {"XieZi", 1},     {"TouShi", 1}, {"ErHuan", 1}, {"LianYiQun", 3},
        {"XiangLian", 1}, {"TouFa", 1},  {"ShouChi", 1}};
    auto dressed = stateOf("dress-done-state.json")["values"];
    for (const auto& [value, n] : chosen) EXPECT_EQ(dressed[value], n) << value;
    auto show = dumpOf("show.json");
    const std::pair<const char*, const char*> worn[] = {
        {"cat/shoe", "4/2/xie1.png"},       {"cat/earring", "4/2/ershi1.png"},
        {"cat/neck", "4/2/xiangquan1.png"}, {"cat/hair", "4/2/toufa1.png"},
        {"cat/dress", "4/2/YIFU3.png"},     {"cat/dress_", "4/2/YIFU_HOU3.png"},
        {"cat/wanju", "4/2/wanju1.png"},    {"cat/shen", "1hl/MAO/maoshen1.png"},
    };
    for (const auto& [slot, picture] : worn)
        EXPECT_TRUE(hasPicture(show.node(slot), picture)) << slot << ": " << picture;
    EXPECT_NE(show.find("cat/face/SaveFace"), nullptr) << at("show.json") << ": the made-up face";
    EXPECT_EQ(show.find("toushi"), nullptr) << "no headwear in the show";
    auto pictures = picturesUnder(show.root());
    EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(),
                            [](const std::string& p) { return p.starts_with("common/qiu"); }),
              8);

    // The picture: one file of the game's size, saved and mailed.
    std::vector<std::string> pictureCalls;
    for (const auto& line : hostCalls())
        if (line.find("PrintScreen") != std::string::npos || line.starts_with("getSDPictures"))
            pictureCalls.push_back(line);
    ASSERT_EQ(pictureCalls.size(), 3u) << at("host.log");
    const std::string file = pictureCalls[0].substr(pictureCalls[0].find("-> ") + 3);
    EXPECT_EQ(pictureCalls[1], "savePrintScreen " + file);
    EXPECT_EQ(pictureCalls[2], "sendEmailPrintScreen " + file);
    auto saved = eng::Image::loadPng(file);
    ASSERT_TRUE(saved) << file;
    EXPECT_EQ(saved->width(), GetParam().width);
    EXPECT_EQ(saved->height(), GetParam().height);

    // The map: every place is open.
    auto map = dumpOf("map-end.json");
    for (const char* cover : {"playhui", "makeuphui", "dressuphui", "showhui"}) {
        const Json* node = map.find(cover);
        ASSERT_NE(node, nullptr) << at("map-end.json") << ": " << cover;
        EXPECT_TRUE(!map.shown(cover) || node->value("bounds", Json::object()).value("width", -1.0) < 1)
            << at("map-end.json") << ": " << cover << " still covers its place";
    }

    // What the run leaves in the game state and in the settings file.
    auto values = stateOf("map-end-state.json")["values"];
    EXPECT_EQ(values["MapMask"], true);
    EXPECT_EQ(values["MapPlay"], true);
    EXPECT_EQ(values["MapMakeup"], true);
    EXPECT_EQ(values["MapDress"], true);
    EXPECT_EQ(values["CatType"], 1);
    EXPECT_EQ(values["CoinNum"], 0);
    EXPECT_EQ(values["RewardVideoStepNum"], 0);
    EXPECT_EQ(values["OpenMapStep3"], false);
    EXPECT_EQ(values["OpenMapStep4"], false);

    // The next launch on the same data folder reads the saved values back.
    ASSERT_NO_FATAL_FAILURE(play("state-at-start.txt", {.folder = "next-launch"}));
    auto next = state("next-launch/state.json")["values"];
    for (const char* saved : {"CoinNum", "RewardVideoStepNum", "OpenMapStep3", "OpenMapStep4"})
        EXPECT_EQ(next[saved], values[saved]) << saved;

    for (const char* shot : kFrames) {
        auto image = eng::Image::loadPng(at(std::string(shot) + ".png"));
        ASSERT_TRUE(image) << at(shot);
        EXPECT_EQ(image->width(), GetParam().width) << shot;
        EXPECT_EQ(image->height(), GetParam().height) << shot;
    }
    // The tablet-sized run looks as its reviewed reference pictures do, frame by frame.
    if (GetParam().width == kScriptSize.width && GetParam().height == kScriptSize.height) {
        for (const char* frame : kFrames)
            EXPECT_TRUE(matchesReference(output(), PLAYTHROUGH_REFERENCES, frame));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeRun, ::testing::Values(Size{768, 1024}, Size{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace velk::playthrough
