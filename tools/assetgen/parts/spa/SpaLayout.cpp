// The spa scene's layout "1.csb" and the pictures it shows: the choice screen (a title ribbon
// whose two words take turns, three cats on a cushion, each with a wiggling head, blinking eyes
// and a wagging tail) and the cat being groomed, with every state the tools move it through —
// leaves and muddy tangles for the comb, dust for the shower, foam areas, water drops, the
// dryer's blown and then dried fluffy fur, the face mask and fruit slices, dirty ears with
// their close-ups, long claws in the paw and nail close-ups, the sparkle powder on the coat —
// and the hint hands that point at what to tap next.
// Everything the child must hit sits on the points of SpaGeometry.h, which the cat is painted
// around. Nodes the scene switches off start at opacity 1 (present for hit tests, unseen).
#include <cmath>
#include <string>

#include "catalogue/CatCatalogue.h"
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Cat.h"
#include "parts/spa/SpaGeometry.h"
#include "parts/spa/SpaGroomingArt.h"

namespace assetgen {
namespace {

using namespace spa;

constexpr int kOff = 1;  // opacity of a node that is present but switched off
constexpr int kCats = velk::catalogue::cats::kCount;
// The pictures the game sets per cat.
const std::string kBodyStem(velk::catalogue::cats::kBody), kTailStem(velk::catalogue::cats::kTail);

std::string numbered(const std::string& stem, int n, const std::string& tail = ".png") {
    return stem + std::to_string(n) + tail;
}

// The groomed cat: body and head in one picture, without eyes.
Canvas wholeCat(int n) {
    Canvas c(static_cast<int>(kCatW), static_cast<int>(kCatH));
    cat::body(c.cr(), kHead, kHeadR, cat::colours(n));
    cat::head(c.cr(), kHead, kHeadR, cat::colours(n));
    return c;
}

Canvas bodyOnly(int n) {
    Canvas c(static_cast<int>(kCatW), static_cast<int>(kCatH));
    cat::body(c.cr(), kHead, kHeadR, cat::colours(n));
    return c;
}

Canvas headOnly(int n) {
    Canvas c(static_cast<int>(kTouW), static_cast<int>(kTouH));
    cat::head(c.cr(), kTouHead, kHeadR, cat::colours(n));
    return c;
}

Canvas tail(int n) {
    Canvas c(static_cast<int>(kTailW), static_cast<int>(kTailH));
    cat::tail(c.cr(), kTailW, kTailH, cat::colours(n));
    return c;
}

Canvas eyes(bool open) {
    Canvas c(static_cast<int>(kEyesW), static_cast<int>(kEyesH));
    cat::eyes(c.cr(), {kEyesW / 2, kEyesH / 2}, kHeadR, open ? cat::Eyes::Open : cat::Eyes::Closed);
    return c;
}

Canvas ear(int n, bool right) {
    Canvas c(static_cast<int>(kEarW), static_cast<int>(kEarH));
    const cat::Colours& colours = cat::colours(n);
    if (right) {
        cairo_translate(c.cr(), kEarW, 0);
        cairo_scale(c.cr(), -1, 1);
    }
    // Only the patched cat's left ear is ginger, as on its head.
    cat::bigEar(c.cr(), kEarW, kEarH, kEarLens, colours, colours.coat == cat::Coat::Patches && !right);
    return c;
}

Canvas frontPaws(int n) {
    Canvas c(static_cast<int>(kPawsW), static_cast<int>(kPawsH));
    const cat::Colours& colours = cat::colours(n);
    for (double side : {-1.0, 1.0})
        cat::bigPaw(c.cr(), kPawsW / 2 + side * kPawCentreDx, 0, kPawW, kToeBottom, kToeDx, 4, colours);
    return c;
}

Canvas nailPaw(int n) {
    Canvas c(static_cast<int>(kNailPawW), static_cast<int>(kNailPawH));
    cat::bigPaw(c.cr(), kNailPawW / 2, 0, kNailPawSpan, kNailToeBottom, kNailToeDx, 3, cat::colours(n));
    return c;
}

Canvas claw(double w, double h) {
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    grooming::claw(c.cr(), w, h);
    return c;
}

void addPictures(Pack& pack) {
    for (int n = 1; n <= kCats; ++n) {
        pack.addPicture(numbered(kBodyStem, n), wholeCat(n));
        pack.addPicture(numbered(kTailStem, n), tail(n));
        pack.addPicture(numbered("1hl/xuanmao/shen", n), bodyOnly(n));
        pack.addPicture(numbered("1hl/xuanmao/tou", n), headOnly(n));
        pack.addPicture(numbered("1hl/3/zuoer", n), ear(n, false));
        pack.addPicture(numbered("1hl/3/youer", n), ear(n, true));
        pack.addPicture(numbered("1hl/3/zhua", n), frontPaws(n));
        pack.addPicture(numbered("1hl/3/qianzhuan", n), nailPaw(n));
    }
    pack.addPicture("1hl/MAO/yanjing.png", eyes(true));
    pack.addPicture("1hl/MAO/biyan.png", eyes(false));

    pack.addPicture("1hl/xuanmao/title.png", grooming::ribbon());
    pack.addPicture("1hl/xuanmao/ti1.png", grooming::titleWords("Pick a Kitty!", palette::white));
    pack.addPicture("1hl/xuanmao/ti2.png", grooming::titleWords("Spa Time!", Rgb::hex(0xFFF3A8)));
    pack.addPicture("1hl/xuanmao/dengzi.png", grooming::cushion());

    pack.addPicture("1hl/1/shuye1.png", grooming::leaf(grooming::Leaf::Maple));
    pack.addPicture("1hl/1/shuye2.png", grooming::leaf(grooming::Leaf::Autumn));
    pack.addPicture("1hl/1/shuye3.png", grooming::leaf(grooming::Leaf::Sprig));
    pack.addPicture("1hl/1/wuni1.png", grooming::mud(1));
    pack.addPicture("1hl/1/wuni2.png", grooming::mud(2));
    pack.addPicture("1hl/1/hui.png", grooming::dust());
    pack.addPicture("1hl/1/ershi.png", grooming::earDirt(false));
    pack.addPicture("1hl/1/fengchui.png", grooming::blownFur());
    pack.addPicture("1hl/1/pengsong.png", grooming::dryFur());
    pack.addPicture("1hl/1/shanguang.png", grooming::glitter());

    // The pink shampoo ("xifaye1") lathers pink, the blue one ("xifaye2") blue.
    pack.addPicture("1hl/2/paopao1.png", grooming::foam(Rgb::hex(0x8FD3FF), 3));
    pack.addPicture("1hl/2/paopao2.png", grooming::foam(Rgb::hex(0xFFA8D0), 4));
    pack.addPicture("1hl/2/shuizhu.png", grooming::waterDrop(84));
    pack.addPicture("1hl/2/lianshi.png", grooming::waterDrop(40));

    pack.addPicture("1hl/3/kuang.png", grooming::roundFrame());
    pack.addPicture("1hl/3/kuang_zhua.png", grooming::pawFrame());
    pack.addPicture("1hl/3/erni.png", grooming::earDirt(true));
    pack.addPicture("1hl/3/chang.png", claw(kClawW, kClawH));
    pack.addPicture("1hl/3/changzhijia.png", claw(kNailW, kNailH));
    pack.addPicture("1hl/3/quan.png", grooming::earMarker());

    // The mask and the slices are both laid on the face and carried by the finger.
    pack.addPicture("1hl/4/mianmo.png", grooming::faceMask());
    pack.addPicture("1hl/4/shuiguo1.png", grooming::slice(grooming::Fruit::Banana));
    pack.addPicture("1hl/4/shuiguo2.png", grooming::slice(grooming::Fruit::Orange));
    pack.addPicture("1hl/4/shuiguo3.png", grooming::slice(grooming::Fruit::StrawberryRight));
    pack.addPicture("1hl/4/shuiguo4.png", grooming::slice(grooming::Fruit::StrawberryLeft));
}

LayoutNode& at(LayoutNode& node, Point p) {
    return node.at(p.x, p.y);
}

// A point of the body picture in the choice cat's own space (its origin is the picture's middle).
Point onChoiceCat(Point picture) {
    return {picture.x - kCatW / 2, kCatH / 2 - picture.y};
}

void choiceScreen(Layout& spa) {
    spa.sprite("dengzi2_8", "1hl/xuanmao/dengzi.png").at(340, 246);
    auto& choice = spa.node("xuanmao");
    // The ribbon stands right of the middle so that the settings column, open on a tall
    // screen, leaves it whole.
    auto& title = choice.sprite("title", "1hl/xuanmao/title.png").at(396, 900).scale(0.82).z(1);
    // The words take turns on the ribbon: the first shows at once, the second fades in later.
    title.sprite("ti1", "1hl/xuanmao/ti1.png").at(270, 94);
    title.sprite("ti2", "1hl/xuanmao/ti2.png").at(270, 94).opacity(0);

    // The head's picture holds the body picture's head; its anchor is the neck, where it wiggles.
    const Point headMiddle = onChoiceCat(kHead);
    constexpr double kNeck = 0.12;
    const Point neck{headMiddle.x, headMiddle.y - (kTouH - kTouHead.y) + kNeck * kTouH};
    for (int n = 1; n <= kCats; ++n) {
        auto& cat = choice.node(numbered("cat", n, "")).tag(n).at(340, 505).scale(0.8);
        if (n > 1) cat.opacity(kOff);
        at(cat.sprite("CatWeiBa", numbered(kTailStem, n)), onChoiceCat(kTailRoot))
            .anchor(kTailRootX, kTailRootY);
        cat.sprite("CatShen", numbered("1hl/xuanmao/shen", n));
        auto& head = at(cat.sprite("CatTou", numbered("1hl/xuanmao/tou", n)), neck).anchor(0.5, kNeck);
        const Point eyes{kTouHead.x, kTouH - kTouHead.y - kEyeDy};
        at(head.sprite("CatBiYan", "1hl/MAO/biyan.png"), eyes).visible(false);
        at(head.sprite("CatEye", "1hl/MAO/yanjing.png"), eyes);
    }
}

void face(LayoutNode& cat) {
    auto& face = cat.node("lian");
    at(face.sprite("yanjing", "1hl/MAO/yanjing.png"), kEyesMiddle);
    at(face.sprite("biyan", "1hl/MAO/biyan.png"), kEyesMiddle).visible(false);
    at(face.sprite("mianmo", "1hl/4/mianmo.png"), kMaskCentre).opacity(kOff);
    // The slices hold a picture from the start so that an empty slice has a size to drop on.
    at(face.sprite("shuiguoleft", "1hl/4/shuiguo1.png"), kLeftEye).opacity(kOff);
    at(face.sprite("shuiguoright", "1hl/4/shuiguo1.png"), kRightEye).opacity(kOff);
}

void dirt(LayoutNode& cat) {
    auto& fur = cat.node("zaluan");
    fur.sprite("hui", "1hl/1/hui.png").at(340, 432);
    struct Piece {
        const char* picture;
        double x, y, turn;
    };
    const Piece kMud[] = {{"1hl/1/wuni1.png", 250, 362, 0},
                          {"1hl/1/wuni2.png", 418, 470, 20},
                          {"1hl/1/wuni1.png", 350, 312, -30},
                          {"1hl/1/wuni2.png", 470, 360, 40},
                          {"1hl/1/wuni2.png", 206, 548, -15}};
    auto& mud = fur.node("wuni");
    for (const Piece& p : kMud) mud.sprite("wuni", p.picture).at(p.x, p.y).rotation(p.turn);
    const Piece kLeaves[] = {{"1hl/1/shuye1.png", 300, 812, -20}, {"1hl/1/shuye2.png", 462, 572, 10},
                             {"1hl/1/shuye3.png", 216, 458, 30},  {"1hl/1/shuye1.png", 318, 420, 60},
                             {"1hl/1/shuye3.png", 506, 318, -40}, {"1hl/1/shuye2.png", 172, 312, -10}};
    auto& leaves = fur.node("shuye");
    for (const Piece& p : kLeaves) leaves.sprite("shuye", p.picture).at(p.x, p.y).rotation(p.turn);
    at(fur.sprite("left_ershi", "1hl/1/ershi.png"), kLeftInnerEar);
    at(fur.sprite("right_ershi", "1hl/1/ershi.png"), kRightInnerEar).flip(true, false);
    at(fur.sprite("fengchui1_50", "1hl/1/fengchui.png"), kCatCentre).visible(false);
}

void foamAndWater(LayoutNode& cat) {
    // Invisible areas that take foam: the head and the body.
    auto& foam = cat.node("paopao");
    foam.sprite("paopao", "common/touming.png").at(340, 700).size(330, 240);
    foam.sprite("paopao", "common/touming.png").at(340, 420).size(400, 300);

    auto& water = cat.node("shuizhu");
    const Point kBody[] = {{232, 520}, {300, 566}, {392, 548}, {452, 500}, {254, 440}, {340, 478},
                           {428, 420}, {198, 382}, {292, 380}, {388, 356}, {476, 352}, {240, 306},
                           {330, 292}, {424, 298}, {270, 800}, {410, 800}};
    for (const Point& p : kBody) at(water.sprite("shuizhu", "1hl/2/shuizhu.png"), p).opacity(kOff);
    // Drops on the face drip down the cheeks.
    const Point kFace[] = {headPoint(-0.72, 0.3), headPoint(0.72, 0.3), headPoint(0, -0.5),
                           headPoint(0, 0.68)};
    for (const Point& p : kFace) at(water.sprite("lianshi", "1hl/2/shuizhu.png"), p).opacity(kOff);
}

void closeUps(LayoutNode& cat) {
    at(cat.sprite("tishi_Leftershi", "1hl/3/quan.png"), kLeftInnerEar).opacity(kOff);
    at(cat.sprite("tishi_Rightershi", "1hl/3/quan.png"), kRightInnerEar).opacity(kOff);

    // One ear at a time, both in the same round frame.
    auto& ears = cat.node("erduo").opacity(kOff);
    for (bool right : {false, true}) {
        const std::string side = right ? "right" : "left";
        at(ears.sprite(side + "_kuang", "1hl/3/kuang.png"), kCloseUpCentre).opacity(kOff);
        for (int n = 1; n <= kCats; ++n)
            at(ears.sprite(numbered(right ? "youer" : "zuoer", n, ""),
                           numbered(right ? "1hl/3/youer" : "1hl/3/zuoer", n)),
               kCloseUpCentre)
                .opacity(kOff);
        const Point dirt{right ? 2 * kCloseUpCentre.x - kEarDirt.x : kEarDirt.x, kEarDirt.y};
        at(ears.sprite(side + "_ni", "1hl/3/erni.png"), dirt).opacity(kOff).flip(right, false);
    }

    auto& paws = cat.node("zhuazi").opacity(kOff);
    at(paws.sprite("kuang", "1hl/3/kuang_zhua.png"), kPawFrameCentre);
    for (int n = 1; n <= kCats; ++n)
        at(paws.sprite(numbered("zhua", n, ""), numbered("1hl/3/zhua", n)), kPawsCentre).opacity(kOff);
    // A long claw under every toe, leaning out with its toe.
    for (double side : {-1.0, 1.0})
        for (double toe : kToeDx) {
            const double dx = side * kPawCentreDx + toe * kPawW;
            paws.sprite("chang", "1hl/3/chang.png")
                .at(kPawsCentre.x + dx, kPawsCentre.y + kPawsH / 2 - kToeBottom + 12)
                .anchor(0.5, 1)
                .rotation(-(dx - side * kPawCentreDx) / kPawW * 30);
        }

    for (const char* name : {"zhijia", "zhijia_0"}) {
        const bool mirrored = std::string(name) == "zhijia_0";
        auto& nails = cat.node(name).opacity(kOff);
        at(nails.sprite("kuang", "1hl/3/kuang_zhua.png"), kPawFrameCentre);
        for (int n = 1; n <= kCats; ++n)
            at(nails.sprite(numbered("qianzhuan", n, ""), numbered("1hl/3/qianzhuan", n)), kNailPawCentre)
                .opacity(kOff)
                .flip(mirrored, false);
        for (double toe : kNailToeDx)
            nails.sprite("changzhijia", "1hl/3/changzhijia.png")
                .at(kNailPawCentre.x + toe * kNailPawSpan,
                    kNailPawCentre.y + kNailPawH / 2 - kNailToeBottom + 14)
                .anchor(0.5, 1)
                .rotation(-toe * 40)
                .flip(mirrored, false);
    }
}

// The hint hands point with their fingertip, 51 points above the picture's middle; a hand
// turned by `turn` degrees (clockwise) is placed so its fingertip lands on `tip`.
void hintHand(LayoutNode& cat, const char* name, Point tip, double turn) {
    constexpr double kTip = 51, kRad = M_PI / 180;
    cat.sprite(name, "common/tishi1_gongju.png")
        .at(tip.x - kTip * std::sin(turn * kRad), tip.y - kTip * std::cos(turn * kRad))
        .rotation(turn)
        .visible(false);
}

void groomedCat(Layout& spa) {
    auto& cat = spa.node("Cat").visible(false);
    const Point root = catToDesign(kTailRoot);
    cat.sprite("maowei", numbered(kTailStem, 1)).at(root.x, root.y).anchor(kTailRootX, kTailRootY);
    at(cat.sprite("mao", numbered(kBodyStem, 1)), kCatCentre).tag(1);
    // What the dryer and the powder leave on the coat, shown once they have done their work.
    at(cat.sprite("pengsong", "1hl/1/pengsong.png"), kCatCentre).opacity(kOff);
    face(cat);
    at(cat.sprite("shanguang", "1hl/1/shanguang.png"), kCatCentre).opacity(kOff);
    dirt(cat);
    foamAndWater(cat);
    closeUps(cat);
    const Point slicesTip{kLeftEye.x, kLeftEye.y - kSliceSize / 2 + 6};
    const Point earTip{kLeftInnerEar.x, kLeftInnerEar.y - 40};
    const Point pawsTip{340, kLeftFrontPaw.y + 22};
    hintHand(cat, "tishi1", slicesTip, 0);
    hintHand(cat, "tishi2", earTip, 25);
    hintHand(cat, "tishi3", pawsTip, 180);
    hintHand(cat, "tishi4", pawsTip, 180);
    hintHand(cat, "tishi5", {kLeftHindFoot.x, kLeftHindFoot.y + 18}, 180);
    hintHand(cat, "tishi6", {kRightHindFoot.x, kRightHindFoot.y + 18}, 180);

    // A wider place to tap for the left ear: its marker and the hint hand pointing at it.
    spa.sprite("tishi2", "common/touming.png").at(earTip.x - 12, earTip.y - 10).size(180, 210);
}

void build(Pack& pack) {
    addPictures(pack);
    Layout spa("1.csb");
    choiceScreen(spa);
    groomedCat(spa);
    pack.addLayout(spa);
}

const PartRegistration registration("spa", build);

}  // namespace
}  // namespace assetgen
