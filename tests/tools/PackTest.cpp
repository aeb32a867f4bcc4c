// The pack's bookkeeping: names are checked, nothing is written twice, every asset a file of
// the pack refers to must resolve the way the engine looks it up, and re-running into an old
// pack removes only what an earlier run made.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "paint/Canvas.h"

using assetgen::Pack;
using assetgen::PackError;

TEST(PackNames, RefusesNamesThatLeaveThePackOrAreNotPlain) {
    // Covers an empty name, an absolute one, steps to a parent folder at the start and in the
    // middle, empty and "." parts, a trailing slash, a backslash, and the manifest's name, which
    // the pack writes itself.
    for (const char* bad : {"", "/etc/passwd", "../outside.png", "common/../../x.png", "a//b.png",
                            "a/./b.png", "dir/", "back\\slash.png", Pack::kManifest}) {
        TempFolder dir;
        Pack pack(dir.path(), nullptr);
        EXPECT_THROW(pack.addFile(bad, "x"), PackError) << '"' << bad << '"';
    }
    TempFolder dir;
    Pack pack(dir.path(), nullptr);
    // A nested name in folders that do not exist yet is fine, and the folders are created on the
    // way.
    EXPECT_NO_THROW(pack.addFile("minigame/dishu/A2.png", "x"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "minigame/dishu/A2.png"));
}

TEST(PackNames, AFileWrittenTwiceIsAnError) {
    TempFolder dir;
    Pack pack(dir.path(), nullptr);
    pack.addFile("common/hui.png", "one");
    EXPECT_THROW(pack.addFile("common/hui.png", "two"), PackError);
}

TEST(PackReferences, ResolveUnderTheRootThenTheSearchPathsInOrder) {
    TempFolder dir;
    Pack pack(dir.path(), nullptr);
    // The same file name lies in the root and in two search folders, so the result shows which
    // place is asked first.
    pack.addFile("star.png", "a");
    pack.addFile("common/star.png", "b");
    pack.addFile("sound/star.png", "c");
    pack.addFile("particle/ring.plist", "d");
    EXPECT_EQ(pack.resolve("star.png"), "star.png");
    // Found only in "particle", so the lookup has to go on past the folders that lack it.
    EXPECT_EQ(pack.resolve("ring.plist"), "particle/ring.plist");
    EXPECT_EQ(pack.resolve("common/star.png"), "common/star.png");
    // A miss is an empty result here; it becomes an error only in finish().
    EXPECT_EQ(pack.resolve("nothing.png"), std::nullopt);
}

TEST(PackReferences, FinishFailsNamingEveryMissingAssetAndItsUsers) {
    TempFolder dir;
    Pack pack(dir.path(), nullptr);
    assetgen::Layout layout("screen.csb");
    layout.sprite("ok", "hui.png");
    // Naming an absent picture does not throw here or in addLayout(), because the file could still
    // be added before finish().
    layout.sprite("gone", "missing.png");
    layout.node("box").particle("burst", "missing.plist");
    pack.addFile("common/hui.png", "x");
    pack.addLayout(layout);
    try {
        pack.finish();
        FAIL() << "finish() accepted a layout that names missing assets";
    } catch (const PackError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"missing.png\", used by \"screen.csb\""), std::string::npos) << what;
        EXPECT_NE(what.find("\"missing.plist\""), std::string::npos) << what;
        // "hui.png" resolves to common/hui.png, so the message must leave it out.
        EXPECT_EQ(what.find("hui.png"), std::string::npos) << what;
    }
    // The check has to come before the manifest is written, or a failed run would leave a folder
    // that looks finished.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / Pack::kManifest));
}

TEST(PackRerun, RemovesOnlyFilesAnEarlierRunListed) {
    TempFolder dir;
    {
        Pack first(dir.path(), nullptr);
        first.addFile("old.png", "old");
        first.addFile("kept.png", "kept");
        // The manifest now lists old.png and kept.png, which is all the second run may treat as
        // its own.
        first.finish();
    }
    tooltest::writeAll(dir.path() / "mine.txt", "not the generator's");
    // A manifest line that points outside the pack must never be followed.
    tooltest::writeAll(dir.path().parent_path() / (dir.path().filename().string() + "-outside.txt"),
                       "outside");
    {
        // Appending keeps the lines of the first run. The temporary stream is closed at the end of
        // the statement, so the line is on disk before the second pack opens.
        std::ofstream(dir.path() / Pack::kManifest, std::ios::app)
            << "../" << dir.path().filename().string() << "-outside.txt\n";
    }
    Pack second(dir.path(), nullptr);
    second.addFile("kept.png", "kept");
    second.finish();

    // Listed by the first run and not added by the second, so it goes; mine.txt was never listed,
    // so it stays.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "old.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "kept.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "mine.txt"));
    const auto outside = dir.path().parent_path() / (dir.path().filename().string() + "-outside.txt");
    EXPECT_TRUE(std::filesystem::exists(outside));
    // This file lies beside dir, not in it, so it has to be removed separately.
    std::filesystem::remove(outside);
    // The manifest is written anew from this run's files, which drops both old.png and the
    // appended line.
    EXPECT_EQ(tooltest::readAll(dir.path() / Pack::kManifest), "kept.png\n");
}
