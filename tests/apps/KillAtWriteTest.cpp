// The real velkcat, killed at every step of the settings writes of an action that earns or spends:
// a cat bought with coins, a cat opened by the video that completes its count, and a mini-game's
// coins credited. Each action is played once whole (its steps counted by the preloaded killer
// library, SettingsWriteKiller.cpp), then again from the same saved values for each step, killed
// there, and the settings folder is read back as the next launch reads it. Every kill must leave
// the values from before the action or from after it, never a mix, and never a broken file.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "storage/Settings.h"

namespace {

namespace fs = std::filesystem;
using velkcat::test::ChildRun;
using velkcat::test::readText;
using velkcat::test::runVelkcat;

struct Saved {
    int coins = 0;
    int videos = 0;
    bool catTwo = false;
    bool catThree = false;
    bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& s) {
    return out << "{coins " << s.coins << ", videos " << s.videos << ", cat 2 " << s.catTwo << ", cat 3 "
               << s.catThree << "}";
}

std::string settingsFile(const Saved& s) {
    std::ostringstream out;
    out << "#velk-settings 1\ncoin=" << s.coins << "\nopenMapStep3=" << (s.catTwo ? "true" : "false")
        << "\nopenMapStep4=" << (s.catThree ? "true" : "false") << "\nrewardVideoStepNum=" << s.videos
        << "\n#end 4\n";
    return out.str();
}

// What the next launch finds in `folder`, read by the game's own settings code.
Saved readBack(const fs::path& folder) {
    auto& settings = eng::Settings::instance();
    EXPECT_TRUE(settings.open(folder));
    EXPECT_EQ(settings.lastError(), "") << "a kill left a broken settings file";
    Saved s{settings.getInteger("coin"), settings.getInteger("rewardVideoStepNum"),
            settings.getBool("openMapStep3"), settings.getBool("openMapStep4")};
    settings.close();
    return s;
}

// The text of the node named `name` in a dump, or nullopt.
std::optional<std::string> textOf(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name && node.contains("text")) return node["text"].get<std::string>();
    for (const auto& child : node.value("children", nlohmann::json::array()))
        if (auto found = textOf(child, name)) return found;
    return std::nullopt;
}

// The steps of a run, one line each: "3 write".
std::vector<std::string> steps(const fs::path& log) {
    std::vector<std::string> names;
    std::istringstream in(readText(log));
    std::string number, name;
    while (in >> number >> name) names.push_back(name);
    return names;
}

// To the spa's cat choice, on to cat 2 and its store, with the panel grown (at 768 x 1024).
const std::string kToCatTwosStore =
    "wait 3.6\ntap-node start\nwait 1.5\ntap-node mask\nwait 1.5\ntap-node root/next\nwait 3.8\n";

std::string whackEveryHole() {
    std::string taps =
        "wait 4.5\ntap-node start\nwait 1.6\ntap-node minigame\nwait 0.3\ntap-node dadishu\n"
        "wait 1.8\n";
    for (int round = 0; round < 6; ++round)
        for (int hole = 1; hole <= 10; ++hole) taps += "tap-node tu" + std::to_string(hole) + "\n";
    // The clock has run out by now, and the result has credited the coins.
    return taps + "wait 62\ndump result.json\n";
}

struct Action {
    const char* name;
    Saved before;
    std::string script;
    // Empty when the action's result is read from the whole run (the coins a game earned).
    std::optional<Saved> after;
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

const Action kActions[] = {
    {"CatBoughtWithCoins",
     {125, 0, false, false},
     kToCatTwosStore + "tap-node buy/buy\nwait 0.2\ntap-node yes\nwait 1.6\n",
     Saved{5, 0, true, false}},
    {"CatOpenedByTheSixthVideo",
     {40, 5, false, false},
     kToCatTwosStore + "tap-node video/see\nwait 2.5\n",
     Saved{40, 6, true, false}},
    {"CoinsOfAWhackAMoleGame", {7, 3, true, false}, whackEveryHole(), std::nullopt},
};

class KillAtWrite : public ::testing::TestWithParam<Action> {
protected:
    // velkcat on the action's script, in `folder`, from the action's saved values, with the
    // killer library preloaded.
    ChildRun play(const fs::path& folder, std::vector<std::string> env) {
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data/settings.txt") << settingsFile(GetParam().before);
        std::ofstream(folder / "script.txt") << GetParam().script;
        env.push_back("LD_PRELOAD=" + std::string(WRITE_KILLER_LIBRARY));
        // A sanitized build's runtime must not insist on coming first.
        env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        return runVelkcat(
            folder,
            {"--headless", "--assets", VELK_ASSET_DIR, "--script", "script.txt", "--data-dir", "data"}, env);
    }

    TempFolder scratch{TempFolder::WhenFailed::Keep};
};

TEST_P(KillAtWrite, EveryKillLeavesTheValuesFromBeforeOrAfterTheAction) {
    const Action& action = GetParam();
    const fs::path whole = scratch / "whole";
    auto run = play(whole, {"VELK_STEP_LOG=" + (whole / "steps.txt").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const Saved after = readBack(whole / "data");
    if (action.after) {
        EXPECT_EQ(after, *action.after);
    } else {
        // The game's coins: what its result showed, added to the coins saved before.
        auto coin = textOf(nlohmann::json::parse(readText(whole / "result.json")), "coin");
        ASSERT_TRUE(coin) << "no result dialog in " << (whole / "result.json");
        const int shown = std::stoi(*coin);
        ASSERT_GT(shown, 0) << "the blind player struck no mole: nothing was credited";
        EXPECT_EQ(after, (Saved{action.before.coins + shown, 3, true, false}));
    }

    const auto names = steps(whole / "steps.txt");
    EXPECT_EQ(std::count(names.begin(), names.end(), "rename"), 1)
        << "what the action earns or spends goes to the file in exactly one write";
    const long firstRename = std::find(names.begin(), names.end(), "rename") - names.begin() + 1;
    const long lastRename = names.rend() - std::find(names.rbegin(), names.rend(), "rename");
    ASSERT_LE(firstRename, static_cast<long>(names.size())) << "the action wrote nothing";

    for (long step = 1; step <= static_cast<long>(names.size()); ++step) {
        const fs::path folder = scratch / ("kill-" + std::to_string(step));
        auto killed = play(folder, {"VELK_KILL_AT_STEP=" + std::to_string(step)});
        const std::string where = "killed at step " + std::to_string(step) + " (" + names[step - 1] + ")";
        ASSERT_EQ(killed.signal, SIGKILL) << where << " was not reached: " << killed.errors;
        const Saved found = readBack(folder / "data");
        // The rename is the moment the action is saved: killed before it, nothing of it is.
        if (step <= firstRename)
            EXPECT_EQ(found, action.before) << where;
        else if (step > lastRename)
            EXPECT_EQ(found, after) << where;
        else
            EXPECT_TRUE(found == action.before || found == after) << where << ": a mix, " << found;
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, KillAtWrite, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
