// An asset root that is a zip archive: the same lookups and reports as a folder, an app package
// whose assets lie in a folder of it, and archives that are cut short or damaged (one clear
// report naming the archive, nothing found, nothing crashes).
#include "files/AssetArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Zips everything in `folder` into `archive`, the way the build zips the pack.
void zipFolder(const fs::path& folder, const fs::path& archive) {
    std::string command = "cd '" + folder.string() + "' && '" VELK_CMAKE "' -E tar cf '" + archive.string() +
                          "' --format=zip --mtime=2000-01-01 .";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Bytes that do not compress, so that most of an archive holding them is their data.
std::string noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (auto& b : bytes) b = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    return bytes;
}

std::string problems() {
    std::string all;
    for (auto& m : eng::problemMessages()) all += m + "\n";
    return all;
}

class AssetArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.reset();
        eng::clearProblems();
        content.write("a.txt", "root");
        content.write("common/a.txt", "common");
        content.write("common/b.txt", "common b");
        content.write("sound/c.txt", noise(5000));
        content.write("ресурсы/猫.txt", "cat");
    }
    void TearDown() override {
        files.reset();
        eng::clearProblems();
    }
    fs::path zipped(const std::string& name) {
        auto archive = work.path() / name;
        zipFolder(content.path(), archive);
        return archive;
    }

    eng::FileUtils& files = eng::FileUtils::instance();
    TempFolder content, work;
};

TEST_F(AssetArchiveTest, AZippedRootIsSearchedLikeItsFolder) {
    auto archive = zipped("pack.zip");
    ASSERT_TRUE(files.setAssetRoot(archive));
    files.addSearchPath("common");
    files.addSearchPath("sound");
    struct Case {
        std::string name;
        std::string bytes;  // "" when nothing is found
    };
    const Case cases[] = {
        {"a.txt", "root"},
        {"b.txt", "common b"},
        {"common/a.txt", "common"},
        {"c.txt", noise(5000)},
        {"ресурсы/猫.txt", "cat"},
        {"common/../a.txt", "root"},
        {(archive / "common/b.txt").string(), "common b"},
    };
    for (const auto& c : cases) {
        auto path = files.fullPathFor(c.name);
        EXPECT_FALSE(path.empty()) << c.name;
        EXPECT_EQ(files.readFile(c.name).value_or(""), c.bytes) << c.name;
    }
    for (const char* absent : {"common", "missing.txt", "../../a.txt", ""})
        EXPECT_FALSE(files.exists(absent)) << absent;
    EXPECT_EQ(eng::problemCount(), 0u) << problems();

    EXPECT_FALSE(files.readFile("missing.txt"));
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::MissingFile), 1u);
    auto report = eng::problemMessages()[0];
    EXPECT_NE(report.find("\"missing.txt\" not found (looked in " + archive.string() + ", " +
                          (archive / "common").string() + ", " + (archive / "sound").string() + ")"),
              std::string::npos)
        << report;
}

TEST_F(AssetArchiveTest, AnAppPackagesAssetsFolderIsARoot) {
    TempFolder app;
    fs::rename(content.path() / "common", app.path() / "assets");
    app.write("classes.dex", "not an asset");
    auto archive = work.path() / "app.apk";
    zipFolder(app.path(), archive);
    ASSERT_TRUE(files.setAssetRoot(archive / "assets"));
    EXPECT_EQ(files.readFile("b.txt").value_or(""), "common b");
    EXPECT_FALSE(files.exists("classes.dex"));
    EXPECT_EQ(eng::problemCount(), 0u) << problems();

    EXPECT_FALSE(files.setAssetRoot(archive / "no-such-folder"));
    EXPECT_NE(problems().find("has no folder 'no-such-folder'"), std::string::npos) << problems();
}

TEST_F(AssetArchiveTest, AFileLargerThanTheReaderAllowsIsNotRead) {
    // In an archive the size it claims is refused before anything is allocated for it; on disk
    // the file is read no further than the limit.
    const fs::path archive = zipped("pack.zip");
    for (const fs::path& root : {archive, content.path()}) {
        ASSERT_TRUE(files.setAssetRoot(root));
        eng::clearProblems();
        const auto path = files.fullPathFor("sound/c.txt");
        EXPECT_FALSE(files.readPath(path, 4999)) << root;
        ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << root;
        EXPECT_NE(eng::problemMessages().back().find("larger than 4999 bytes"), std::string::npos)
            << problems();
        EXPECT_EQ(files.readPath(path, 5000), noise(5000)) << root;
    }
}

TEST_F(AssetArchiveTest, CutShortOrDamagedArchivesAreReportedNotCrashedOn) {
    auto archive = zipped("pack.zip");
    auto whole = eng::FileUtils::readBytes(archive).value();

    // Cut short: the directory at the end is gone, so nothing is there to be found.
    auto cut = work.path() / "cut.zip";
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
    EXPECT_FALSE(files.setAssetRoot(cut));
    EXPECT_FALSE(files.exists("a.txt"));
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << problems();
    EXPECT_NE(problems().find("the asset archive '" + cut.string() + "' cannot be opened"), std::string::npos)
        << problems();

    // Not a zip at all.
    eng::clearProblems();
    auto text = work.path() / "text.zip";
    std::ofstream(text) << "just some words";
    EXPECT_FALSE(files.setAssetRoot(text));
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << problems();

    // Damaged inside one file: that file is refused by its checksum, the others still read.
    eng::clearProblems();
    auto damaged = whole;
    auto header = damaged.find("sound/c.txt");  // the local header's name; its data follows
    ASSERT_NE(header, std::string::npos);
    for (size_t i = header + 2000; i < header + 2008; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    auto bad = work.path() / "bad.zip";
    std::ofstream(bad, std::ios::binary) << damaged;
    ASSERT_TRUE(files.setAssetRoot(bad));
    files.addSearchPath("sound");
    EXPECT_TRUE(files.exists("c.txt"));
    EXPECT_FALSE(files.readFile("c.txt"));
    ASSERT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u) << problems();
    EXPECT_NE(problems().find("'sound/c.txt' in the asset archive '" + bad.string() + "' cannot be read"),
              std::string::npos)
        << problems();
    EXPECT_EQ(files.readFile("a.txt").value_or(""), "root");
}

}  // namespace
