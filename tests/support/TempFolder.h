// A fresh folder of one test's own under the system temporary folder, removed with everything in
// it when the folder object goes. Its name carries the running test's name and a part mkdtemp
// makes unique, so tests running at the same time — in one process, under ctest -j, or from
// several checkouts on one machine — never share one. A folder kept for a failed test (to look
// at what it wrote) is named in the test's output.
#pragma once

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

class TempFolder {
public:
    enum class WhenFailed { Remove, Keep };

    explicit TempFolder(WhenFailed whenFailed = WhenFailed::Remove) : whenFailed_(whenFailed) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("velk-" + testName() + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        if (whenFailed_ == WhenFailed::Keep && ::testing::Test::HasFailure()) {
            std::cout << "the failed test's folder is kept: " << path_.string() << "\n";
            return;
        }
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    // Writes `bytes` to `relative` (a UTF-8 path under the folder), creating folders on the way.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const {
        auto file = path_ / std::filesystem::path(std::string(relative));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    // "Suite.Test" of the running test, anything but letters, digits, dots and dashes made a dash
    // (parameterised names carry slashes) and cut to a length any file system takes; "test"
    // outside a test.
    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!info) return "test";
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '-';
        return name.substr(0, 120);
    }

    std::filesystem::path path_;
    WhenFailed whenFailed_;
};
