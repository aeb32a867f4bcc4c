// The saved values across launches of the real binary: what one launch finds in the data folder
// the next one reports too and plays by (a bought cat can be chosen), and a broken settings file
// neither stops the game nor is lost: it is moved aside, named in the log, and the values on its
// sound lines are kept for the next launch.
#include <fstream>
#include <sstream>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The engine's settings file: a header, one value a line, an end line counting them.
const char* const kBoughtCatTwo =
    "#velk-settings 1\ncoin=57\nopenMapStep3=true\nopenMapStep4=false\nrewardVideoStepNum=3\n#end 4\n";

class SavedValues : public Playthrough {};

TEST_F(SavedValues, ReachTheNextLaunchAndItsSpa) {
    // A folder name beyond ASCII, as a phone's user folder may have.
    const std::string data = "données-猫";
    writeFile(dataDir(data) / "settings.txt", kBoughtCatTwo);

    ASSERT_NO_FATAL_FAILURE(play("choose-cat-two.txt", {.folder = "first", .data = data}));
    ASSERT_NO_FATAL_FAILURE(play("state-at-start.txt", {.folder = "second", .data = data}));
    for (const char* file : {"first/chosen-state.json", "second/state.json"}) {
        auto values = state(file)["values"];
        EXPECT_EQ(values["CoinNum"], 57) << output(file);
        EXPECT_EQ(values["RewardVideoStepNum"], 3) << output(file);
        EXPECT_EQ(values["OpenMapStep3"], true) << output(file);
        EXPECT_EQ(values["OpenMapStep4"], false) << output(file);
    }
    EXPECT_EQ(state("second/state.json")["values"]["CatType"], 1) << "the chosen cat is not saved";

    // Cat 2 was bought, so the spa lets it be chosen: the groomed cat is cat 2.
    auto chosen = dump("first/chosen.json");
    EXPECT_TRUE(chosen.shown("Cat")) << chosen.file();
    EXPECT_EQ(chosen.node("Cat/mao").value("picture", ""), "1hl/MAO/mao_2.png") << chosen.file();
    EXPECT_EQ(state("first/chosen-state.json")["values"]["CatType"], 2);
}

TEST_F(SavedValues, CatTwoStaysLockedOnAFirstLaunch) {
    ASSERT_NO_FATAL_FAILURE(play("choose-cat-two.txt"));
    auto chosen = dump("chosen.json");
    EXPECT_FALSE(chosen.shown("Cat")) << chosen.file() << ": tapping a locked cat chooses nothing";
    EXPECT_TRUE(chosen.shown("xuanmao")) << chosen.file() << ": the carousel stays";
    EXPECT_EQ(state("chosen-state.json")["values"]["OpenMapStep3"], false);
    EXPECT_FALSE(fs::exists(dataDir() / "settings.txt")) << "nothing was saved, so nothing was written";
}

TEST_F(SavedValues, ABrokenSettingsFileIsMovedAsideAndItsSoundValuesKept) {
    struct Case {
        const char* name;
        std::string bytes;
        int coins;  // kept from the file's sound lines
    };
    const Case cases[] = {
        {"cut-off", "#velk-settings 1\ncoin=57\nopenMapStep3=tr", 57},
        {"bad-line", "#velk-settings 1\ncoin=41\nthis is no setting\nopenMapStep3=true\n#end 2\n", 41},
        {"empty", "", 0},
        {"picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path settings = dataDir(c.name) / "settings.txt";
        writeFile(settings, c.bytes);
        ASSERT_NO_FATAL_FAILURE(
            play("state-at-start.txt", {.folder = c.name, .data = c.name, .problemsExpected = true}));

        EXPECT_EQ(sceneIn(std::string(c.name) + "/state.json"), "SCENE_HOME") << "the game goes on";
        EXPECT_EQ(state(std::string(c.name) + "/state.json")["values"]["CoinNum"], c.coins);
        fs::path aside = settings;
        aside += ".broken-1";
        EXPECT_EQ(readFile(aside), c.bytes) << aside << " keeps the broken file as it was";
        auto reports = problemReports();
        ASSERT_EQ(reports.size(), 1u) << runErrors();
        EXPECT_NE(reports[0].find("broken file: settings file " + settings.string() + " is broken"),
                  std::string::npos)
            << reports[0];
        EXPECT_NE(reports[0].find(aside.string()), std::string::npos) << reports[0];

        // The values that were rescued are saved at once: the next launch has them, untroubled.
        std::string again = std::string(c.name) + "/again";
        ASSERT_NO_FATAL_FAILURE(play("state-at-start.txt", {.folder = again, .data = c.name}));
        EXPECT_EQ(state(again + "/state.json")["values"]["CoinNum"], c.coins);
    }
}

TEST_F(SavedValues, AnUnreadableSettingsFileLeavesTheGameRunningInMemory) {
    fs::create_directories(dataDir() / "settings.txt");  // a folder where the file belongs
    ASSERT_NO_FATAL_FAILURE(
        play("state-at-start.txt", {.folder = "", .data = "data", .problemsExpected = true}));
    EXPECT_EQ(sceneIn("state.json"), "SCENE_HOME");
    auto reports = problemReports();
    ASSERT_EQ(reports.size(), 1u) << runErrors();
    EXPECT_NE(reports[0].find("cannot read settings file " + (dataDir() / "settings.txt").string()),
              std::string::npos)
        << reports[0];
    EXPECT_TRUE(fs::is_directory(dataDir() / "settings.txt")) << "what is there is left alone";
}

}  // namespace
}  // namespace velk::playthrough
