// A temporary folder of pictures that a test writes from code (so each pixel's value is stated
// where it is used), found through a search path of its own and removed afterwards.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "files/FileUtils.h"
#include "render/Image.h"

namespace velk::test {

class PictureFolder {
public:
    // Makes the folder's pictures findable by bare name (after each launch of the game).
    void addSearchPath() const { eng::FileUtils::instance().addSearchPath(folder_.path().string()); }

    // Writes `name`, each pixel given by `colour(x, row)` with rows counted from the top.
    void write(const std::string& name, int width, int height,
               const std::function<eng::Color4B(int x, int row)>& colour) const {
        eng::Image image(width, height);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x) image.setPixel(x, row, colour(x, row));
        ASSERT_TRUE(image.savePng(folder_ / name)) << name;
    }
    void write(const std::string& name, int width, int height, eng::Color4B colour) const {
        write(name, width, height, [colour](int, int) { return colour; });
    }

private:
    TempFolder folder_;
};

}  // namespace velk::test
