// Whole runs of the generator program: two runs write the same files and the same archive, byte
// for byte (the build caches the pack, tests compare against it, and a release must be the same
// wherever it is built), and bad arguments fail with status 2 without writing anything.
#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>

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

// Two runs into folders at different paths, seconds apart: the same files and the same archive,
// byte for byte, whatever the paths and the files' own times.
TEST(AssetgenRun, TwoRunsWriteIdenticalPacksAndArchives) {
    TempFolder first, second;
    const auto generate = [](const TempFolder& at) {
        return assetgen({"--out", (at.path() / "pack").string(), "--lame", VELK_LAME, "--zip",
                         (at.path() / "pack.zip").string()});
    };
    ASSERT_EQ(generate(first), 0);
    ASSERT_EQ(generate(second), 0);
    const auto names = tooltest::filesUnder(first.path() / "pack");
    ASSERT_EQ(names, tooltest::filesUnder(second.path() / "pack"));
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        const std::string a = tooltest::readAll(first.path() / "pack" / name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == tooltest::readAll(second.path() / "pack" / name))
            << name << " differs between two runs";
    }
    EXPECT_TRUE(tooltest::readAll(first.path() / "pack.zip") == tooltest::readAll(second.path() / "pack.zip"))
        << "the archives differ between two runs";
}

// The archive holds every file the pack lists (not the list itself), each with the folder's
// bytes, dated 2000-01-01 00:00, a plain rw-r--r-- file, with no extra fields that would carry
// the build's times or owner.
TEST(AssetgenRun, TheArchiveHoldsThePackWithFixedDatesAndNothingElse) {
    TempFolder dir;
    const auto pack = dir.path() / "pack", archive = dir.path() / "pack.zip";
    ASSERT_EQ(assetgen({"--out", pack.string(), "--lame", VELK_LAME, "--zip", archive.string()}), 0);
    std::vector<std::string> names = tooltest::filesUnder(pack);
    std::erase(names, ".assetgen-files");

    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    ASSERT_TRUE(zip) << "libzip error " << code;
    std::vector<std::string> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(zip, index, 0, &st), 0);
        entries.push_back(st.name);
        const std::tm date = *std::localtime(&st.mtime);
        EXPECT_EQ(std::vector<int>({date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
                                    date.tm_min, date.tm_sec}),
                  std::vector<int>({2000, 1, 1, 0, 0, 0}))
            << st.name;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        ASSERT_EQ(zip_file_get_external_attributes(zip, index, 0, &system, &attributes), 0);
        EXPECT_EQ(system, ZIP_OPSYS_UNIX) << st.name;
        EXPECT_EQ(attributes >> 16, 0100644u) << st.name;
        EXPECT_EQ(zip_file_extra_fields_count(zip, index, ZIP_FL_CENTRAL | ZIP_FL_LOCAL), 0) << st.name;

        std::string bytes(st.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, index, 0);
        ASSERT_TRUE(file) << st.name;
        EXPECT_EQ(zip_fread(file, bytes.data(), st.size), static_cast<zip_int64_t>(st.size)) << st.name;
        zip_fclose(file);
        EXPECT_TRUE(bytes == tooltest::readAll(pack / st.name)) << st.name << " is not the folder's file";
    }
    zip_close(zip);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, names);
}

TEST(AssetgenRun, BadArgumentsFailWithStatusTwo) {
    TempFolder dir;
    const std::string out = (dir.path() / "pack").string();
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"--out"},
                                                         {"--out", ""},
                                                         {"--out", out, "--frobnicate", "1"},
                                                         {"--lame", VELK_LAME},
                                                         {"--out", out, "--zip", ""}};
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += " [" + a + "]";
        EXPECT_EQ(assetgen(args), 2) << shown;
    }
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
