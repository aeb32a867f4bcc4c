// The library's version: three numbers, and the release the changelog's newest heading names, so
// a release never ships with a version its changelog does not describe.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "VelkVersion.h"
#include "app/GameVersion.h"

TEST(GameVersion, IsTheChangelogsNewestRelease) {
    const std::string version = velk::gameVersion();
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+)"))) << version;
    EXPECT_EQ(version, std::to_string(VELK_VERSION_MAJOR) + "." + std::to_string(VELK_VERSION_MINOR) + "." +
                           std::to_string(VELK_VERSION_PATCH));

    std::ifstream changelog(VELK_CHANGELOG);
    ASSERT_TRUE(changelog) << VELK_CHANGELOG;
    std::string line, newest;
    while (newest.empty() && std::getline(changelog, line))
        if (line.rfind("## ", 0) == 0) newest = line.substr(3);
    EXPECT_EQ(newest, version) << "the newest heading of CHANGELOG.md";
}
