// The show's foreground "5.csb": the whole cat ("cat", dragged and mirrored as one) standing in
// the stage's pool of light, in the order dress-up layers it, back to front: the tail "maowei",
// the dress's back part "dress_", the body "shen", the holders "dress", "shoe" and "neck", the
// face "face" (the cat's own face, which the made-up snapshot replaces), the holders "earring"
// and "hair", and the toy "wanju" beside the paw. Empty picture slots show
// "touming.png"; the scene sets the body and tail of the chosen cat and puts the worn items in.
#include "catalogue/CatCatalogue.h"
#include "catalogue/CatalogueTypes.h"
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Cat.h"
#include "parts/show/ShowGeometry.h"

namespace assetgen {
namespace {

using namespace show;

constexpr const char* kEmpty = "touming.png";

LayoutNode& at(LayoutNode& node, Point p) {
    return node.at(p.x, p.y);
}

// The cat's own face, as the makeup mirror paints it, for a show entered without a made-up one.
Canvas face() {
    Canvas c(static_cast<int>(kFaceW), static_cast<int>(kFaceH));
    cat::portrait(c.cr(), {kFaceW / 2, kFaceH / 2 + 0.2 * kR}, kR, cat::colours(1));
    return c;
}

void build(Pack& pack) {
    pack.addPicture("5/lian.png", face());

    Layout ui("5.csb");
    auto& cat = ui.node("cat").at(kCatFeet.x, kCatFeet.y).anchor(0.5, 0).size(kCatW, kCatH);
    at(cat.sprite("maowei", velk::catalogue::numbered(velk::catalogue::cats::kTail, 1)), kTailRoot)
        .anchor(cat::kTailRootX, cat::kTailRootY)
        .scale(kSpaScale)
        .z(0);
    at(cat.sprite("dress_", kEmpty), kDressBack).z(1);
    at(cat.sprite("shen", kEmpty), kBody).size(kBodyW, kBodyH).z(2);
    at(cat.node("dress"), kDress).z(3);
    at(cat.node("shoe"), kShoes).z(4);
    at(cat.node("neck"), kNecklace).z(5);
    auto& faceBox = at(cat.node("face"), kFace).anchor(0.5, 0.5).size(kFaceW, kFaceH).z(6);
    faceBox.sprite("lian", "5/lian.png").at(kFaceW / 2, kFaceH / 2);
    at(cat.node("earring"), kEarrings).z(7);
    at(cat.node("hair"), kHair).z(8);
    at(cat.sprite("wanju", kEmpty), kToy).z(9);
    pack.addLayout(ui);
}

const PartRegistration registration("show/layout", build);

}  // namespace
}  // namespace assetgen
