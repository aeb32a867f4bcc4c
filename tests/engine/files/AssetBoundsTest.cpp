// What the asset root gives, and no more: names that climb out of the root find nothing and are
// refused with a report, layouts may not name pictures outside it, and layouts and particle files
// past their size limit (4 MB, 1 MB) are refused before a byte of them is read.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "layout/LayoutLoader.h"
#include "nodes/Sprite.h"
#include "plist/PlistReader.h"

namespace {

namespace fs = std::filesystem;

class AssetBounds : public ::testing::Test {
protected:
    void SetUp() override {
        files.reset();
        files.setAssetRoot(root.path());
        eng::clearProblems();
    }
    void TearDown() override {
        files.reset();
        eng::clearProblems();
    }
    std::string reports() const {
        std::string all;
        for (const auto& m : eng::problemMessages()) all += m + "\n";
        return all;
    }

    eng::FileUtils& files = eng::FileUtils::instance();
    TempFolder root;
    TempFolder elsewhere;
};

TEST_F(AssetBounds, NamesThatClimbOutOfTheRootAreRefused) {
    root.write("a.txt", "inside");
    root.write("common/b.txt", "inside too");
    elsewhere.write("secret.txt", "outside");
    const std::string out = "../" + elsewhere.path().filename().string() + "/secret.txt";
    ASSERT_TRUE(fs::exists(root.path() / out));
    for (const std::string& name :
         {out, "common/../../" + elsewhere.path().filename().string() + "/secret.txt"}) {
        EXPECT_TRUE(files.fullPathFor(name).empty()) << name;
        EXPECT_EQ(files.readFile(name), std::nullopt) << name;
    }
    EXPECT_NE(reports().find("refused: asset names stay inside the asset root"), std::string::npos)
        << reports();
    EXPECT_EQ(files.readFile("common/../a.txt"), "inside") << "a name that comes back in stays inside";
}

TEST_F(AssetBounds, ALayoutMayNotNamePicturesOutsideTheRoot) {
    root.write("screen.csb", R"({"format": "velk-layout", "version": 1, "root": {"type": "node", "children": [
        {"type": "sprite", "name": "abs", "picture": "/etc/passwd"},
        {"type": "sprite", "name": "up", "picture": "../../etc/passwd"}]}})");
    auto screen = eng::LayoutLoader::load("screen.csb");
    for (const char* name : {"abs", "up"}) {
        auto sprite = std::dynamic_pointer_cast<eng::Sprite>(screen->getChildByName(name));
        ASSERT_TRUE(sprite) << name << " loads, without its picture";
        EXPECT_EQ(sprite->getPictureName(), "") << name;
    }
    const auto all = reports();
    EXPECT_NE(all.find("picture \"/etc/passwd\" refused"), std::string::npos) << all;
    EXPECT_NE(all.find("picture \"../../etc/passwd\" refused"), std::string::npos) << all;
    EXPECT_EQ(all.find("not a readable PNG"), std::string::npos) << "nothing outside was opened: " << all;
}

TEST_F(AssetBounds, FilesPastTheirLimitAreRefusedUnread) {
    struct Case {
        const char* name;
        size_t size;
        const char* limit;
    };
    for (const Case& c : {Case{"big.csb", (4u << 20) + 1, "larger than 4194304 bytes"},
                          Case{"huge.csb", 1ull << 30, "larger than 4194304 bytes"},
                          Case{"big.plist", (1u << 20) + 1, "larger than 1048576 bytes"}}) {
        root.write(c.name, "");
        fs::resize_file(root.path() / c.name, c.size);  // sparse: no disk taken
        eng::clearProblems();
        if (std::string(c.name).ends_with(".csb"))
            EXPECT_EQ(eng::LayoutLoader::load(c.name)->getChildrenCount(), 0u) << c.name;
        else
            EXPECT_EQ(eng::PlistReader::load(c.name), std::nullopt) << c.name;
        EXPECT_NE(reports().find(c.limit), std::string::npos) << c.name << ": " << reports();
    }
}

}  // namespace
