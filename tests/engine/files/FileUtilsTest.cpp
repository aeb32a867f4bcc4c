/*
 * Pins down how a file name becomes a path: the asset root is tried first, then the search paths
 * in the order they were added, while absolute names stand for themselves. The lookup is one
 * process-wide instance, so the fixture resets it around each test and keeps the files in
 * temporary folders.
 */
#include "files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Diagnostics.h"

namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the root is set, since it puts the root back to the
        // environment's and drops the search paths.
        files.reset();
        files.setAssetRoot(root.path());
        eng::clearProblems();
    }
    void TearDown() override {
        files.reset();
        eng::clearProblems();
    }

    eng::FileUtils& files = eng::FileUtils::instance();
    TempFolder root;
    TempFolder elsewhere;
};

TEST_F(FileUtilsTest, RootFirstThenSearchPathsInOrder) {
    root.write("a.txt", "root");
    root.write("common/a.txt", "common");
    root.write("common/b.txt", "common");
    root.write("sound/b.txt", "sound");
    root.write("sound/c.txt", "sound");
    root.write("sound/e.txt", "sound");
    fs::create_directories(root.path() / "e.txt");  // a folder must not hide the file further down
    elsewhere.write("d.txt", "elsewhere");
    auto absoluteFile = elsewhere.write("abs.txt", "absolute");

    files.addSearchPath("common");
    files.addSearchPath("sound");
    // An absolute search path is used as it stands; the relative ones above are taken from the
    // asset root.
    files.addSearchPath(elsewhere.path().string());

    struct Case {
        std::string name;
        fs::path expected;
    };
    // Each name with several candidates shows one rule: "a.txt" is also in common but the root
    // wins, and "b.txt" comes from common because that was added before sound. "sound/b.txt" still
    // reaches the copy that the plain name hides. An empty expected path means not found.
    const std::vector<Case> cases = {
        {"a.txt", root.path() / "a.txt"},
        {"b.txt", root.path() / "common/b.txt"},
        {"c.txt", root.path() / "sound/c.txt"},
        {"common/b.txt", root.path() / "common/b.txt"},
        {"sound/b.txt", root.path() / "sound/b.txt"},
        {"d.txt", elsewhere.path() / "d.txt"},
        {"e.txt", root.path() / "sound/e.txt"},
        {absoluteFile.string(), absoluteFile},
        {"missing.txt", {}},
        {(elsewhere.path() / "missing.txt").string(), {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.fullPathFor(c.name), c.expected) << c.name;
        EXPECT_EQ(files.exists(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, SearchPathAddedTwiceKeepsItsFirstPlace) {
    root.write("common/x.txt", "common");
    root.write("sound/x.txt", "sound");
    files.addSearchPath("common");
    files.addSearchPath("sound");
    files.addSearchPath("common");

    // If the second add moved "common" to the end, x.txt would be read from sound.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"common", "sound"}));
    EXPECT_EQ(files.readFile("x.txt"), "common");
}

TEST_F(FileUtilsTest, ReadFileGivesExactBytes) {
    // The length is given because the text holds a zero byte, where a plain literal would end. The
    // space after \xff also ends the escape; "e" is a hex digit and would be taken into it.
    const std::string bytes("line\r\n\0\xff end", 12);
    root.write("common/blob.bin", bytes);
    root.write("empty.txt", "");
    files.addSearchPath("common");

    EXPECT_EQ(files.readFile("blob.bin"), bytes);
    // An empty file is a file that was found: it gives an empty string, not nullopt, and no
    // report.
    EXPECT_EQ(files.readFile("empty.txt"), "");
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_F(FileUtilsTest, MissingFileReportedOnceNamingFileAndPlacesTried) {
    files.addSearchPath("common");
    files.addSearchPath("sound");

    EXPECT_EQ(files.readFile("nope.png"), std::nullopt);
    EXPECT_EQ(files.readFile("nope.png"), std::nullopt);

    // This must stop the test on failure, as front() on an empty list is undefined.
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::MissingFile), 1u);
    const std::string message = eng::problemMessages().front();
    for (const auto& part : {std::string("nope.png"), root.path().string(), (root.path() / "common").string(),
                             (root.path() / "sound").string()}) {
        EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
    }
}

TEST_F(FileUtilsTest, NonAsciiNamesAndFolders) {
    // Narrow literals are UTF-8 here, the bytes a layout file or the game's code would pass.
    files.setAssetRoot(root.path() / "ресурсы 猫");
    root.write("ресурсы 猫/звуки/мяу.txt", "meow");
    files.addSearchPath("звуки");

    EXPECT_EQ(files.fullPathFor("мяу.txt"), root.path() / "ресурсы 猫/звуки/мяу.txt");
    EXPECT_EQ(files.readFile("мяу.txt"), "meow");
    EXPECT_EQ(files.readFile("звуки/мяу.txt"), "meow");
}

TEST_F(FileUtilsTest, ResetReturnsToTheEnvironmentRoot) {
    const char* previous = std::getenv("VELK_ASSETS");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    ::setenv("VELK_ASSETS", elsewhere.path().c_str(), 1);
    files.addSearchPath("common");

    files.reset();

    EXPECT_EQ(files.getAssetRoot(), elsewhere.path());
    EXPECT_TRUE(files.getSearchPaths().empty());
    // A variable that was not set is removed again, not left behind as an empty one.
    if (previous) {
        ::setenv("VELK_ASSETS", saved.c_str(), 1);
    } else {
        ::unsetenv("VELK_ASSETS");
    }
}

}  // namespace
