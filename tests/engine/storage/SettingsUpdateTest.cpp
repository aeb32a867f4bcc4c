// Several values saved as one: inside an update the file keeps its old values, and it gets all
// the new ones in one write when the update ends. A set that changes nothing writes nothing, and
// a settings file far larger than any the game writes is not read (nor replaced).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "storage/Settings.h"

namespace {

namespace fs = std::filesystem;

class SettingsUpdate : public ::testing::Test {
protected:
    void SetUp() override { eng::clearProblems(); }
    void TearDown() override {
        settings.close();
        eng::clearProblems();
    }
    fs::path file() const { return folder.path() / "settings.txt"; }
    std::string onDisk() const { return eng::FileUtils::readBytes(file()).value_or("<none>"); }
    // A new inode each time the file is replaced.
    ino_t fileIdentity() const {
        struct stat s {};
        return ::stat(file().c_str(), &s) == 0 ? s.st_ino : 0;
    }

    eng::Settings& settings = eng::Settings::instance();
    TempFolder folder;
};

TEST_F(SettingsUpdate, TheValuesOfOneUpdateReachTheFileTogether) {
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInteger("coin", 125);
    const std::string before = onDisk();
    settings.update([&] {
        settings.setInteger("coin", 5);
        EXPECT_EQ(onDisk(), before) << "nothing is written before the update ends";
        settings.update([&] { settings.setBool("openMapStep3", true); });
        EXPECT_EQ(onDisk(), before) << "an inner update writes with the outer one";
    });
    EXPECT_EQ(onDisk(), "#velk-settings 1\ncoin=5\nopenMapStep3=true\n#end 2\n");
    EXPECT_EQ(eng::problemCount(), 0u);
}

TEST_F(SettingsUpdate, ASetThatChangesNothingWritesNothing) {
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInteger("coin", 7);
    const ino_t written = fileIdentity();
    ASSERT_NE(written, 0u);
    settings.setInteger("coin", 7);
    settings.update([&] { settings.setInteger("coin", 7); });
    EXPECT_EQ(fileIdentity(), written);
    settings.setInteger("coin", 8);
    EXPECT_NE(fileIdentity(), written);
}

TEST_F(SettingsUpdate, AFileFarTooLargeIsNotReadNorReplaced) {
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
