#include "storage/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { eng::clearProblems(); }
    // Runs before the fixture's members are destroyed, so the shared settings let go of the folder
    // while it still exists.
    void TearDown() override {
        settings.close();
        eng::clearProblems();
    }

    fs::path file() const { return folder.path() / "settings.txt"; }
    // A new inode each time the file is replaced.
    static ino_t identityOf(const fs::path& path) {
        struct stat s {};
        return ::stat(path.c_str(), &s) == 0 ? s.st_ino : 0;
    }
    static std::string bytesOf(const fs::path& path) {
        return eng::FileUtils::readBytes(path).value_or("<none>");
    }

    eng::Settings& settings = eng::Settings::instance();
    TempFolder folder;
};

TEST_F(SettingsTest, MissingKeysReadAsZeroFalseOrTheFallback) {
    ASSERT_TRUE(settings.open(folder.path()));
    EXPECT_EQ(settings.getInteger("coin"), 0);
    EXPECT_EQ(settings.getInteger("coin", 7), 7);
    EXPECT_FALSE(settings.getBool("openMapStep3"));
    EXPECT_TRUE(settings.getBool("openMapStep3", true));
    EXPECT_TRUE(settings.lastError().empty()) << settings.lastError();
    EXPECT_FALSE(fs::exists(file())) << "opening alone writes nothing";
}

TEST_F(SettingsTest, ValuesWrittenAreReadBackByANewOpen) {
    const std::map<std::string, int> integers = {
        {"coin", 57},
        {"negative", -3},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"zero", 0},
        // Keys holding the file's own punctuation, a line break and non-ASCII text.
        {"a=b", 1},
        {"#end 3", 2},
        {"two\nlines", 3},
        {"100%", 4},
        {"котик", 5},
        {"", 6},
    };
    ASSERT_TRUE(settings.open(folder.path()));
    for (const auto& [key, value] : integers) settings.setInteger(key, value);
    settings.setBool("on", true);
    settings.setBool("off", false);
    settings.setInteger("coin", 58);  // a later set replaces the value
    ASSERT_TRUE(settings.lastError().empty()) << settings.lastError();

    // Opening a second, empty folder pushes the first one's values out of memory, so the reads
    // after the next open must come from disk.
    TempFolder other;
    ASSERT_TRUE(settings.open(other.path()));
    EXPECT_EQ(settings.getInteger("coin"), 0) << "values of the folder opened before are dropped";

    ASSERT_TRUE(settings.open(folder.path()));
    EXPECT_TRUE(settings.lastError().empty()) << settings.lastError();
    for (const auto& [key, value] : integers)
        EXPECT_EQ(settings.getInteger(key), key == "coin" ? 58 : value) << key;
    EXPECT_TRUE(settings.getBool("on"));
    // The fallback is true, so a false result shows that the value was stored and not merely
    // missing.
    EXPECT_FALSE(settings.getBool("off", true));
    // Booleans and integers share one set of keys: true reads back as 1.
    EXPECT_EQ(settings.getInteger("on"), 1);
    EXPECT_TRUE(settings.getBool("coin")) << "a non-zero integer reads as true";
    EXPECT_EQ(eng::problemCount(), 0u);
    EXPECT_FALSE(fs::exists(folder.path() / "settings.txt.tmp"));
}

// One damaged file: `kept` lists the values that must survive, with true written as 1, and `lost`
// the keys that must read as missing.
struct BrokenCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::string contents;
    std::map<std::string, int> kept;
    std::vector<std::string> lost;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenSettingsTest : public SettingsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSettingsTest, IsReportedByNameKeepsWhatCanBeReadAndIsMovedAside) {
    const auto& c = GetParam();
    folder.write("settings.txt", c.contents);

    ASSERT_TRUE(settings.open(folder.path()));

    const std::string error = settings.lastError();
    EXPECT_NE(error.find(file().string()), std::string::npos) << error;
    // An assertion that stops the test, because front() on the next line needs at least one
    // message.
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);
    EXPECT_NE(eng::problemMessages().front().find(file().string()), std::string::npos);
    // The fallback -1 is no kept value, so a missing key cannot be mistaken for a stored one.
    for (const auto& [key, value] : c.kept) EXPECT_EQ(settings.getInteger(key, -1), value) << key;
    for (const auto& key : c.lost) EXPECT_EQ(settings.getInteger(key, -1), -1) << key;
    EXPECT_EQ(bytesOf(folder.path() / "settings.txt.broken-1"), c.contents)
        << "the broken file is kept as it was";

    // The rescued values were saved at once as a sound file.
    ASSERT_TRUE(settings.open(folder.path()));
    EXPECT_TRUE(settings.lastError().empty()) << settings.lastError();
    for (const auto& [key, value] : c.kept) EXPECT_EQ(settings.getInteger(key, -1), value) << key;
    // Still the one problem from the first open: the rewritten file raised no new report.
    EXPECT_EQ(eng::problemCount(), 1u);
}

const std::string kHead = "#velk-settings 1\n";

// The number after #end is the count of lines before it. GarbageLine has three lines and says 3,
// so only the bad line gives it away, while LinesMissing has one and says 3. An unfinished last
// line is dropped, since level=12 might be the start of a longer number. 99999999999 does not fit
// an int, so that key is lost too. Binary passes its length of 16 because the text contains zero
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSettingsTest,
    ::testing::Values(
        BrokenCase{"CutInsideALine",
                   kHead + "coin=57\nmusic=true\nlevel=12",
                   {{"coin", 57}, {"music", 1}},
                   {"level"}},
        BrokenCase{"CutAtALineEnd", kHead + "coin=57\nmusic=true\n", {{"coin", 57}, {"music", 1}}, {}},
        BrokenCase{"CutInsideTheHeader", "#velk-sett", {}, {}},
        BrokenCase{"GarbageLine",
                   kHead + "coin=57\n\x01\x02 not settings {{{\nmusic=true\n#end 3\n",
                   {{"coin", 57}, {"music", 1}},
                   {}},
        BrokenCase{"BadValue",
                   kHead + "coin=5x7\nlevel=99999999999\nmusic=true\n#end 3\n",
                   {{"music", 1}},
                   {"coin", "level"}},
        BrokenCase{"LinesMissing", kHead + "coin=57\n#end 3\n", {{"coin", 57}}, {}},
        BrokenCase{"TextAfterTheEnd", kHead + "coin=57\n#end 1\nlevel=3\n", {{"coin", 57}}, {"level"}},
        BrokenCase{"NoHeader", "coin=57\n#end 1\n", {{"coin", 57}}, {}},
        BrokenCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, {}},
        BrokenCase{"Empty", "", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettingsTest, EachBrokenFileGetsItsOwnPlaceAside) {
    folder.write("settings.txt", "first broken");
    ASSERT_TRUE(settings.open(folder.path()));
    // The first broken file has been moved aside by now, so this saves a sound file, which the
    // next write damages again.
    settings.setInteger("coin", 5);
    folder.write("settings.txt", "second broken");
    ASSERT_TRUE(settings.open(folder.path()));

    EXPECT_EQ(bytesOf(folder.path() / "settings.txt.broken-1"), "first broken");
    EXPECT_EQ(bytesOf(folder.path() / "settings.txt.broken-2"), "second broken");
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 2u);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverReplaced) {
    // The nested folder also keeps the outer one from being empty; finding it afterwards shows
    // that nothing was moved aside or replaced.
    fs::create_directories(file() / "inside");  // a folder where the file should be cannot be read as one

    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInteger("coin", 5);

    EXPECT_NE(settings.lastError().find(file().string()), std::string::npos) << settings.lastError();
    EXPECT_EQ(settings.getInteger("coin"), 5);
    EXPECT_TRUE(fs::is_directory(file() / "inside"));
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);
}

TEST_F(SettingsTest, AnUnusableFolderKeepsValuesInMemory) {
    // A regular file cannot contain a folder, so creating `data` beneath it has to fail.
    auto blocker = folder.write("plain-file", "x");

    EXPECT_FALSE(settings.open(blocker / "data"));
    EXPECT_NE(settings.lastError().find((blocker / "data").string()), std::string::npos)
        << settings.lastError();
    settings.setInteger("coin", 9);
    EXPECT_EQ(settings.getInteger("coin"), 9);
    EXPECT_EQ(bytesOf(blocker), "x");
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndTheValueStaysInMemory) {
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInteger("coin", 1);
    // Removing the folder behind the open settings makes the next save fail, while the value
    // itself is still accepted.
    fs::remove_all(folder.path());

    settings.setInteger("coin", 2);

    EXPECT_NE(settings.lastError().find(file().string()), std::string::npos) << settings.lastError();
    EXPECT_EQ(settings.getInteger("coin"), 2);
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::Other), 1u);
}

TEST_F(SettingsTest, AnEmptyFolderMeansTheUsersDataFolder) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may stop being valid once the variable is changed.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);

    const bool opened = settings.open({});
    const fs::path used = settings.filePath();
    // The variable is restored before any assertion, since a failing ASSERT returns early and
    // would leave later tests with the temporary path.
    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }

    ASSERT_TRUE(opened) << settings.lastError();
    EXPECT_EQ(used.lexically_normal(), (folder.path() / "Velk/VelkCatCare/settings.txt").lexically_normal());
}

// Several values saved as one: inside an update the file keeps its old values, and it gets all
// the new ones in one write when the update ends. A set that changes nothing writes nothing, and
// a settings file far larger than any the game writes is not read (nor replaced).
TEST_F(SettingsTest, TheValuesOfOneUpdateReachTheFileTogether) {
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInteger("coin", 125);
    const std::string before = bytesOf(file());
    settings.update([&] {
        settings.setInteger("coin", 5);
        EXPECT_EQ(bytesOf(file()), before) << "nothing is written before the update ends";
        settings.update([&] { settings.setBool("openMapStep3", true); });
        EXPECT_EQ(bytesOf(file()), before) << "an inner update writes with the outer one";
    });
    EXPECT_EQ(bytesOf(file()), "#velk-settings 1\ncoin=5\nopenMapStep3=true\n#end 2\n");
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_F(SettingsTest, ASetThatChangesNothingWritesNothing) {
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInteger("coin", 7);
    const ino_t written = identityOf(file());
    ASSERT_NE(written, 0u);
    settings.setInteger("coin", 7);
    settings.update([&] { settings.setInteger("coin", 7); });
    EXPECT_EQ(identityOf(file()), written);
    settings.setInteger("coin", 8);
    EXPECT_NE(identityOf(file()), written);
}

TEST_F(SettingsTest, AFileFarTooLargeIsNotReadNorReplaced) {
    {
        std::ofstream out(file());
        out << "#velk-settings 1\ncoin=3\n#end 1\n";
    }
    fs::resize_file(file(), (1u << 20) + 1);
    const auto size = fs::file_size(file());
    ASSERT_TRUE(settings.open(folder.path()));
    EXPECT_NE(settings.lastError().find("larger than 1048576 bytes"), std::string::npos)
        << settings.lastError();
    EXPECT_EQ(settings.getInteger("coin"), 0);
    settings.setInteger("coin", 9);
    EXPECT_EQ(fs::file_size(file()), size) << "a file that was not read is not overwritten";
}

}  // namespace
