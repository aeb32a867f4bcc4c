// The show's foreground "5.csb": the whole cat ("cat", dragged and mirrored as one) standing in
// the stage's pool of light, in the order dress-up layers it, back to front: the tail "maowei",
// the dress's back part "dress_", the body "shen", the holders "dress", "shoe" and "neck", the
// face "face" (the cat's own face, which the made-up snapshot replaces), the holders "earring"
// and "hair", and the toy "wanju" beside the paw, each where dress-up's cat wears it. Empty
// picture slots show "touming.png"; the scene sets the body and tail of the chosen cat and puts
// the worn items in.
#include "catalogue/CatCatalogue.h"
#include "catalogue/CatalogueTypes.h"
#include "catalogue/DressUpCatalogue.h"
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Cat.h"
#include "parts/show/ShowGeometry.h"

namespace assetgen {
namespace {

using namespace show;
namespace catalogue = velk::catalogue;

constexpr const char* kEmpty = "touming.png";

LayoutNode& at(LayoutNode& node, Point designPoint) {
    const Point p = fromDressUp(designPoint);
    return node.at(p.x, p.y);
}

void build(Pack& pack) {
    Layout ui("5.csb");
    auto& cat = ui.node("cat").at(kCatFeet.x, kCatFeet.y).anchor(0.5, 0).size(kCatW, kCatH);
    at(cat.sprite("maowei", catalogue::numbered(catalogue::cats::kTail, 1)), dress::kTailRoot)
        .anchor(cat::kTailRootX, cat::kTailRootY)
        .scale(dress::kSpaScale)
        .z(0);
    at(cat.sprite("dress_", kEmpty), dress::kDressBack.at).z(1);
    at(cat.sprite("shen", catalogue::numbered(catalogue::cats::kDressBody, 1)), dress::kBodyCentre).z(2);
    at(cat.node("dress"), dress::kDress.at).z(3);
    at(cat.node("shoe"), dress::kShoes.at).z(4);
    at(cat.node("neck"), dress::kNecklace.at).z(5);
    auto& face =
        at(cat.node("face"), dress::kFaceCentre).anchor(0.5, 0.5).size(dress::kFaceW, dress::kFaceH).z(6);
    face.sprite("lian", catalogue::numbered(catalogue::dressup::kOwnFace, 1))
        .at(dress::kFaceW / 2, dress::kFaceH / 2);
    at(cat.node("earring"), dress::kEarrings.at).z(7);
    at(cat.node("hair"), dress::kHair.at).z(8);
    at(cat.sprite("wanju", kEmpty), dress::kToy.at).z(9);
    pack.addLayout(ui);
}

const PartRegistration registration("show/layout", build);

}  // namespace
}  // namespace assetgen
