// Reviewed reference pictures of the whole run, kept in the tree at half the run's size
// (tests/playthrough/references/<frame>.png), and the tolerant comparison of a run's frame with
// its reference: the frame is halved (each 2 x 2 block averaged) and a pixel counts as changed
// when one of its channels is off by more than kChannelTolerance; the frame matches while fewer
// than kChangedShare of its pixels changed, so the rounding of another GPU driver passes and a
// moved, recoloured, missing or extra picture does not. On a mismatch a difference picture
// (<frame>-difference.png: the reference greyed, changed pixels red) and the halved frame
// (<frame>-half.png) are written beside the run's frames.
//
// Renewing: with VELK_RENEW_REFERENCES=1 in the environment the halved frames are written over
// the references instead of compared (scripts/renew-references.sh); look at every renewed picture
// before committing it.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "render/Image.h"

namespace velk::playthrough {

constexpr int kChannelTolerance = 24;
constexpr double kChangedShare = 0.002;

// Each 2 x 2 block of `frame` averaged into one pixel (an odd last row or column is dropped).
eng::Image halved(const eng::Image& frame);

// How many pixels of `a` and `b` (of one size) differ by more than the tolerance, and the
// difference picture.
struct Difference {
    int changed = 0;
    eng::Image picture;
};
Difference compare(const eng::Image& reference, const eng::Image& frame);

// Compares the run's frame `outputDir/<name>.png` with `referenceDir/<name>.png`, or renews the
// reference when asked to.
::testing::AssertionResult matchesReference(const std::filesystem::path& outputDir,
                                            const std::filesystem::path& referenceDir,
                                            const std::string& name);

}  // namespace velk::playthrough
