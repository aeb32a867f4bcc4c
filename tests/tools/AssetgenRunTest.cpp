// Whole runs of the generator program: two runs write the same files, byte for byte (the
// build caches the pack and tests compare against it), and bad arguments fail with status 2
// without writing anything.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"

namespace {
// Runs the generator with `args` behind its own path and passes back what `tooltest::run` returns,
// which the tests compare with the exit status they expect.
int assetgen(const std::vector<std::string>& args) {
    std::vector<std::string> all{VELK_ASSETGEN};
    all.insert(all.end(), args.begin(), args.end());
    return tooltest::run(all);
}
}  // namespace

TEST(AssetgenRun, TwoRunsWriteIdenticalPacks) {
    TempFolder first, second;
    ASSERT_EQ(assetgen({"--out", first.path().string(), "--lame", VELK_LAME}), 0);
    ASSERT_EQ(assetgen({"--out", second.path().string(), "--lame", VELK_LAME}), 0);
    const auto names = tooltest::filesUnder(first.path());
    ASSERT_EQ(names, tooltest::filesUnder(second.path()));
    // Two runs that both wrote nothing would also match, so a floor on the number of files comes
    // before the comparison.
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        const std::string a = tooltest::readAll(first.path() / name);
        EXPECT_FALSE(a.empty()) << name;
        // Compared inside EXPECT_TRUE so that a mismatch prints the file's name, not two whole
        // binary files.
        EXPECT_TRUE(a == tooltest::readAll(second.path() / name)) << name << " differs between two runs";
    }
}

TEST(AssetgenRun, BadArgumentsFailWithStatusTwo) {
    TempFolder dir;
    const std::string out = (dir.path() / "pack").string();
    // In turn: no arguments, an option without its value, an empty value, an unknown option beside
    // a usable folder, and no output folder.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--out"}, {"--out", ""}, {"--out", out, "--frobnicate", "1"}, {"--lame", VELK_LAME}};
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += " [" + a + "]";
        EXPECT_EQ(assetgen(args), 2) << shown;
    }
    // Only the unknown-option case names this folder, so this shows that the arguments are refused
    // before the folder is made.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(AssetgenRun, AMissingEncoderFailsTheRun) {
    TempFolder dir;
    // The arguments are well formed here, so the status is 1, not the 2 of a usage mistake.
    EXPECT_EQ(assetgen({"--out", dir.path().string(), "--lame", "/nonexistent/lame"}), 1);
}

TEST(AssetgenRun, WritesAContactSheetOfThePictures) {
    TempFolder dir;
    const auto sheet = dir.path() / "sheet.png";
    ASSERT_EQ(assetgen({"--out", (dir.path() / "pack").string(), "--lame", VELK_LAME, "--contact-sheet",
                        sheet.string()}),
              0);
    // A PNG file starts with a non-letter byte, so its letters are at offsets 1 to 3.
    EXPECT_EQ(tooltest::readAll(sheet).substr(1, 3), "PNG");
}
