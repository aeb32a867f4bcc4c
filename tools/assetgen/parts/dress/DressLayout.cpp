// The dress-up scene's layout "4.csb" and the pictures it shows: the cat ("cat") in its slots,
// back to front — the tail, the back part of a dress, the body, the dress, the shoes, the
// necklace (the head covers its ends, so it sits round the neck), the face box with the cat's
// own face, the earrings, the hair piece, the headwear and the toy — and every item of every
// list, worn and as its list icon. Picture slots start empty ("touming.png", the necklace
// "touoming.png"); holders start with no child.
#include <functional>
#include <string>

#include "catalogue/CatCatalogue.h"
#include "catalogue/DressUpCatalogue.h"
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackError.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Cat.h"
#include "parts/dress/DressArt.h"
#include "parts/dress/DressGeometry.h"

namespace assetgen {
namespace {

using namespace dress;
namespace catalogue = velk::catalogue;
namespace items = velk::catalogue::dressup;

Canvas body(int n) {
    Canvas c(static_cast<int>(kBodyW), static_cast<int>(kBodyH));
    cairo_scale(c.cr(), kSpaScale, kSpaScale);
    cat::body(c.cr(), {kBodyHead.x / kSpaScale, kBodyHead.y / kSpaScale}, kSpaR, cat::colours(n));
    return c;
}

Canvas ownFace(int n) {
    Canvas c(static_cast<int>(kFaceW), static_cast<int>(kFaceH));
    cat::head(c.cr(), kFaceInBox, kR, cat::colours(n));
    cat::eyes(c.cr(), {kFaceInBox.x, kFaceInBox.y + cat::kEyeDy * kR}, kR, cat::Eyes::Open);
    return c;
}

// One list: how its items look on the cat and in the list. Item 0 is never worn, except that
// the lists whose items can be pulled out need a picture to carry for it too.
struct ListArt {
    const catalogue::ItemList& list;
    int drawn;  // items the painters know
    std::function<Canvas(int)> worn;
    std::function<Canvas(int)> inList;  // what the icon shows; the worn picture when empty
    bool carried = false;
};

void addItems(Pack& pack, const ListArt& art) {
    if (art.list.first != 0 || art.list.last != art.drawn)
        throw PackError("the dress-up list \"" + std::string(art.list.iconName) + "\" has " +
                        std::to_string(art.list.last) + " items, its painters " + std::to_string(art.drawn));
    pack.addPicture(catalogue::numbered(art.list.iconPicture, 0), art::icon(art::noneSign(kIcon)));
    if (art.carried) pack.addPicture(catalogue::numbered(art.list.itemPicture, 0), art::noneSign(2 * kIcon));
    for (int i = 1; i <= art.list.last; ++i) {
        const Canvas worn = art.worn(i);
        pack.addPicture(catalogue::numbered(art.list.itemPicture, i), worn);
        pack.addPicture(catalogue::numbered(art.list.iconPicture, i),
                        art.inList ? art::icon(art.inList(i)) : art::icon(worn));
    }
}

void addPictures(Pack& pack) {
    for (int n = 1; n <= catalogue::cats::kCount; ++n) {
        pack.addPicture(catalogue::numbered(catalogue::cats::kDressBody, n), body(n));
        pack.addPicture(catalogue::numbered(items::kOwnFace, n), ownFace(n));
    }
    const ListArt lists[] = {
        {items::kShoes, art::kShoeCount, art::shoesWorn, art::shoeIcon},
        {items::kHeadwear, art::kHeadwearCount, art::headwearWorn, nullptr},
        {items::kEarrings, art::kEarringCount, art::earringsWorn, art::earringIcon},
        {items::kDresses, art::kDressCount, art::dressWorn, art::dressWhole, true},
        {items::kNecklaces, art::kNecklaceCount, art::necklaceWorn, nullptr},
        {items::kHair, art::kHairCount, art::hairWorn, art::hairOnHead},
        {items::kToys, art::kToyCount, art::toyWorn, nullptr, true},
    };
    for (const auto& list : lists) addItems(pack, list);
    for (int n = 1; n <= art::kDressCount; ++n) {
        const bool backed = n >= items::kFirstBackedDress && n <= items::kLastBackedDress;
        if (art::hasBack(n) != backed)
            throw PackError("dress " + std::to_string(n) + (backed ? " needs" : " must not have") +
                            " a back part");
        if (backed) pack.addPicture(catalogue::numbered(items::kDressBack, n), art::dressBack(n));
    }
}

LayoutNode& at(LayoutNode& node, Point p) {
    return node.at(p.x, p.y);
}

void build(Pack& pack) {
    addPictures(pack);
    Layout scene("4.csb");
    // At the layout's origin, so that the cat's space is the design's.
    auto& cat = scene.node("cat").z(1);
    at(cat.sprite("maowei", catalogue::numbered(catalogue::cats::kTail, 1)), kTailRoot)
        .anchor(cat::kTailRootX, cat::kTailRootY)
        .scale(kSpaScale);
    at(cat.sprite("dress_", "touming.png"), kDressBack.at);
    at(cat.sprite("shen", catalogue::numbered(catalogue::cats::kDressBody, 1)), kBodyCentre);
    at(cat.sprite("dress", "touming.png"), kDress.at);
    at(cat.node("shoe"), kShoes.at);
    at(cat.sprite("neck", "touoming.png"), kNecklace.at);
    auto& face = at(cat.node("face"), kFaceCentre).size(kFaceW, kFaceH).anchor(0.5, 0.5);
    face.sprite("lian", catalogue::numbered(items::kOwnFace, 1)).at(kFaceW / 2, kFaceH / 2);
    at(cat.node("earring"), kEarrings.at);
    at(cat.node("hair"), kHair.at);
    at(cat.sprite("toushi", "touming.png"), kHeadwear.at);
    at(cat.sprite("wanju", "touming.png"), kToy.at);
    pack.addLayout(scene);
}

const PartRegistration registration("dress", build);

}  // namespace
}  // namespace assetgen
