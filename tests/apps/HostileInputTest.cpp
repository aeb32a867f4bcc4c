// The real velkcat on hostile content and outputs, measured from outside as a user would: a pack
// whose title-screen layout is a gigabyte of zeros (in a folder) or 128 MB of them (zipped) is
// refused unread, with a short report and no more memory than an intact pack takes; a layout
// whose node name is 20 MB long, and a script with a 200 KB node path, give a few short lines on
// standard error; a record or host log that cannot be written ends the run with a failure.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "ChildRun.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using velkcat::test::ChildRun;
using velkcat::test::runVelkcat;

// The title screen's layout, read some 3.6 s after the start.
constexpr const char* kTitleLayout = "kaichang.csb";
// Past the title screen at 60 frames a second.
const std::vector<std::string> kToTheTitle = {"--headless", "--frames", "300", "--data-dir", "data"};

std::vector<std::string> withAssets(const fs::path& pack) {
    auto args = kToTheTitle;
    args.insert(args.end(), {"--assets", pack.string()});
    return args;
}

class HostileInput : public ::testing::Test {
protected:
    // The generated pack, copied, with the title layout's bytes replaced.
    fs::path folderPack(const std::string& layout) {
        const fs::path pack = scratch / "pack";
        fs::copy(VELK_ASSET_DIR, pack, fs::copy_options::recursive);
        std::ofstream(pack / kTitleLayout, std::ios::trunc) << layout;
        return pack;
    }
    // The standard error of a run with an intact pack, and the memory it took.
    ChildRun intact(const fs::path& pack) { return runVelkcat(scratch / "intact", withAssets(pack)); }

    TempFolder scratch{TempFolder::WhenFailed::Keep};
};

TEST_F(HostileInput, AGigabyteLayoutInAFolderIsRefusedUnread) {
    const auto pack = folderPack("");
    const auto before = intact(VELK_ASSET_DIR);
    fs::resize_file(pack / kTitleLayout, 1ull << 30);  // sparse: a gigabyte that takes no disk
    auto run = runVelkcat(scratch / "run", withAssets(pack));
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(run.errors.find("kaichang.csb"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("larger than 4194304 bytes"), std::string::npos) << run.errors;
    EXPECT_LT(run.errors.size(), before.errors.size() + 4096) << "a few short reports";
    EXPECT_LT(run.maxResidentKb, before.maxResidentKb + 64 * 1024) << "none of the gigabyte was read";
}

TEST_F(HostileInput, AnOversizedLayoutInAZipIsRefusedUnread) {
    const fs::path pack = scratch / "pack.zip";
    fs::copy_file(VELK_ASSET_ARCHIVE, pack);
    const auto before = intact(VELK_ASSET_ARCHIVE);
    {
        // 128 MB of zeros, deflated to a few hundred kilobytes.
        std::vector<char> zeros(128u << 20, '\0');
        int error = 0;
        zip_t* zip = zip_open(pack.c_str(), 0, &error);
        ASSERT_TRUE(zip) << error;
        zip_source_t* source = zip_source_buffer(zip, zeros.data(), zeros.size(), 0);
        const zip_int64_t index = zip_file_add(zip, kTitleLayout, source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0) << zip_strerror(zip);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
        ASSERT_EQ(zip_close(zip), 0);
    }
    ASSERT_LT(fs::file_size(pack), fs::file_size(VELK_ASSET_ARCHIVE) + (4u << 20));
    auto run = runVelkcat(scratch / "run", withAssets(pack));
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(run.errors.find("'kaichang.csb' in the asset archive"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("larger than 4194304 bytes"), std::string::npos) << run.errors;
    EXPECT_LT(run.errors.size(), before.errors.size() + 4096);
    EXPECT_LT(run.maxResidentKb, before.maxResidentKb + 64 * 1024) << "the member was not inflated";
}

TEST_F(HostileInput, ATwentyMegabyteNodeNameGivesAFewShortLines) {
    const std::string name(20u << 20, 'n');
    const auto pack =
        folderPack(R"({"format": "velk-layout", "version": 1, "root": {"type": "node", "name": ")" + name +
                   R"(", "children": [{"type": "node", "name": ")" + name + R"("}]}})");
    auto run = runVelkcat(scratch / "run", withAssets(pack));
    EXPECT_EQ(run.exitStatus, 0) << run.errors.substr(0, 2000);
    EXPECT_FALSE(run.errors.empty()) << "the nodes the title screen needs are missing";
    EXPECT_LT(run.errors.size(), 16u * 1024) << run.errors.substr(0, 2000);
    size_t start = 0;
    for (size_t end; (end = run.errors.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 600u) << run.errors.substr(start, 200);
}

TEST_F(HostileInput, AHugeNodePathInAScriptIsQuotedShort) {
    fs::create_directories(scratch / "run");
    std::ofstream(scratch / "run/script.txt")
        << "wait 0.1\ntap-node " << std::string(200u << 10, 'p') << "\n";
    auto args = kToTheTitle;
    args.insert(args.end(), {"--script", "script.txt", "--assets", VELK_ASSET_DIR});
    auto run = runVelkcat(scratch / "run", args);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.errors.find("tap-node: no node matches the path"), std::string::npos)
        << run.errors.substr(0, 500);
    EXPECT_LT(run.errors.size(), 1024u) << run.errors.substr(0, 500);
}

TEST_F(HostileInput, AnOutputFileThatFailsToWriteFailsTheRun) {
    struct Case {
        const char* option;
        int status;  // the record's first lines fail at once; the host log's at its first line
    };
    for (const Case& c : {Case{"--record", 2}, Case{"--host-log", 1}}) {
        auto args = kToTheTitle;
        args.insert(args.end(), {c.option, "/dev/full", "--assets", VELK_ASSET_DIR});
        auto run = runVelkcat(scratch / c.option, args);
        EXPECT_EQ(run.exitStatus, c.status) << c.option << ": " << run.errors;
        EXPECT_NE(
            run.errors.find(std::string(c.option) + ": cannot write '/dev/full': No space left on device"),
            std::string::npos)
            << run.errors;
    }
}

}  // namespace
