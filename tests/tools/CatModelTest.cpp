// The one cat model: a whole sitting cat fills the height it is asked for and no more, each
// eye and mouth variant draws its own face, the face box holds the whole head in its exact proportions,
// and a cat number out of range is cat 1.
#include <gtest/gtest.h>

#include <string>

#include "paint/Canvas.h"
#include "paint/Cat.h"

namespace {

using namespace assetgen;

// The first and last rows holding any paint.
std::pair<int, int> paintedRows(const Canvas& c) {
    int first = -1, last = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 0) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST(CatModel, ASittingCatStandsOnItsBaseAndReachesItsHeight) {
    for (int n = 1; n <= cat::kCats; ++n) {
        Canvas c(400, 400);
        cat::sitting(c.cr(), 200, 350, 300, cat::colours(n));
        const auto [top, bottom] = paintedRows(c);
        EXPECT_NEAR(top, 50, 4) << "cat " << n << ": the ear tips are the top";
        EXPECT_NEAR(bottom, 350, 6) << "cat " << n << ": the paws stand on the base";
    }
}

TEST(CatModel, EveryEyeAndMouthDrawsItsOwnFace) {
    struct Face {
        std::string what;
        cat::Eyes eyes;
        cat::Mouth mouth;
    };
    const Face faces[] = {
        {"open eyes", cat::Eyes::Open, cat::Mouth::Smile},
        {"closed eyes", cat::Eyes::Closed, cat::Mouth::Smile},
        {"happy eyes", cat::Eyes::Happy, cat::Mouth::Smile},
        {"no mouth", cat::Eyes::Open, cat::Mouth::None},
        {"chewing", cat::Eyes::Open, cat::Mouth::Chewing},
        {"drinking", cat::Eyes::Open, cat::Mouth::Drinking},
        {"satisfied", cat::Eyes::Open, cat::Mouth::Satisfied},
    };
    std::vector<std::string> pictures;
    for (const Face& f : faces) {
        Canvas c(200, 200);
        cat::portrait(c.cr(), {100, 110}, 60, cat::colours(1), f.eyes, f.mouth);
        pictures.push_back(c.png());
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << faces[i].what << " looks like " << faces[j].what;
}

// Scenes size their face pictures and layout boxes from the face box, so its sizes must be the
// exact proportions (a size off by a rounding step changes every layout that uses it), and the
// head with its ears must lie inside it with a clear edge all round.
TEST(CatModel, TheFaceBoxHoldsTheWholeHeadInExactProportions) {
    for (double r : {125.0, 150.0, 200.0}) {
        const cat::FaceBox box = cat::faceBox(r);
        EXPECT_EQ(box.w * 10, r * 25) << r;
        EXPECT_EQ(box.h * 10, r * 22) << r;
        EXPECT_EQ(box.middle.y - box.h / 2, box.middleBelowCentre) << r;
        Canvas c(static_cast<int>(box.w), static_cast<int>(box.h));
        cat::head(c.cr(), box.middle, r, cat::colours(1));
        cat::eyes(c.cr(), {box.middle.x, box.middle.y + cat::kEyeDy * r}, r, cat::Eyes::Open);
        const auto [top, bottom] = paintedRows(c);
        EXPECT_GT(top, 0) << r;
        EXPECT_LT(bottom, c.height() - 1) << r;
        for (int y = 0; y < c.height(); ++y) {
            EXPECT_EQ(c.alphaAt(0, y), 0) << r << " row " << y;
            EXPECT_EQ(c.alphaAt(c.width() - 1, y), 0) << r << " row " << y;
        }
    }
}

TEST(CatModel, ACatNumberOutOfRangeIsCatOne) {
    for (int n : {0, -1, cat::kCats + 1}) EXPECT_EQ(&cat::colours(n), &cat::colours(1)) << n;
    EXPECT_NE(&cat::colours(2), &cat::colours(1));
    EXPECT_NE(&cat::colours(3), &cat::colours(2));
}

}  // namespace
