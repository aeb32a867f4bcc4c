// The feeding scene's layouts: "2.csb", the cat sitting in the room with its mouth, face and
// blinking eyes (the spa's cat pictures, a little smaller), the bowl at its feet with the food
// and water levels of each bowl inside it, the spots where the bowl sits at the mouth and where
// food is poured, the crumbs and drops that fall while it eats and drinks, the crumbs and the
// water stain a meal leaves on the floor, the ball, and the hint hand; and "2_bj.csb", the cosy
// room behind it. Nodes the scene switches on later start at opacity 1 (present for hit tests,
// unseen); every point comes from FeedingGeometry.h, which the pictures are painted to.
#include <string>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "parts/feeding/FeedingArt.h"
#include "parts/feeding/FeedingGeometry.h"

namespace assetgen {
namespace {

using namespace feeding;

constexpr int kOff = 1;
constexpr int kBowls = 3;
// The hint hand's fingertip is 51 points above its middle.
constexpr double kHandTip = 51;

std::string numbered(const std::string& stem, int n, const std::string& tail = ".png") {
    return stem + std::to_string(n) + tail;
}

LayoutNode& at(LayoutNode& node, Point p) {
    return node.at(p.x, p.y);
}

void addPictures(Pack& pack) {
    pack.addPicture("1hl/1/ZUI1.png", art::mouth(cat::Mouth::Smile));
    pack.addPicture("1hl/1/ZUI2.png", art::mouth(cat::Mouth::Chewing));
    pack.addPicture("1hl/1/ZUI3.png", art::mouth(cat::Mouth::Drinking));
    pack.addPicture("1hl/1/ZUI5.png", art::mouth(cat::Mouth::Satisfied));
    for (int n = 1; n <= kBowls; ++n) pack.addPicture(numbered("2HD/1/gongju", 11 + n), art::bowl(n));
    pack.addPicture("2HD/3/liang.png", art::foodLevel());
    pack.addPicture("2HD/3/shui.png", art::waterLevel());
    pack.addPicture("2HD/3/canzha.png", art::crumb());
    pack.addPicture("2HD/3/shuidi.png", art::drop());
    pack.addPicture("2HD/3/canzha_di.png", art::floorCrumbs());
    pack.addPicture("2HD/3/shuizi.png", art::stain());
    pack.addPicture("2HD/1/dh4.png", art::ball());
    pack.addPicture("2HD/bj/beijing.png", art::room());
}

void cat(Layout& scene) {
    at(scene.sprite("maowei", "1hl/MAO/maowei1.png"), kTailRoot)
        .anchor(spa::kTailRootX, spa::kTailRootY)
        .scale(kCatScale);
    at(scene.sprite("mao", "1hl/MAO/mao_1.png"), kCatAt).scale(kCatScale);
    at(scene.sprite("yanjing", "1hl/MAO/yanjing.png"), kEyes).scale(kCatScale);
    at(scene.sprite("biyan", "1hl/MAO/biyan.png"), kEyes).scale(kCatScale).visible(false);
    at(scene.sprite("ZUI1", "1hl/1/ZUI1.png"), kMouth);
    // The face answers to the kiss; the kiss lands on the mouth.
    at(scene.sprite("maolian", "common/touming.png"), kFace).size(2 * kHeadR, 1.7 * kHeadR).opacity(kOff);
    at(scene.node("qinqin"), kKissMark);
    scene.node("heart");
}

void floorThings(Layout& scene) {
    at(scene.sprite("shuizi", "2HD/3/shuizi.png"), kStainAt).opacity(kOff);
    at(scene.sprite("canzha_0", "2HD/3/canzha_di.png"), kCrumbsAt).opacity(kOff);
    at(scene.sprite("qiu", "2HD/1/dh4.png"), kBallAt).opacity(kOff);
    // Meals leave crumbs on the floor while this switch is at full opacity.
    scene.node("shiwu");
}

void bowl(Layout& scene) {
    auto& wan = at(scene.sprite("wan", "2HD/1/gongju13.png"), kBowlHome).z(2);
    // The levels grow from the opening's front edge.
    const double frontX = kBowlW / 2, frontY = kBowlH - kRimY - kRimRy;
    auto& food = wan.node("maoliang");
    auto& water = wan.node("shui");
    for (int n = 1; n <= kBowls; ++n) {
        food.sprite(numbered("maoliang", n, ""), "2HD/3/liang.png")
            .at(frontX, frontY)
            .anchor(0.5, 0)
            .tag(n)
            .opacity(kOff);
        water.sprite(numbered("shui", n, ""), "2HD/3/shui.png")
            .at(frontX, frontY)
            .anchor(0.5, 0)
            .tag(n)
            .opacity(kOff);
    }
    at(scene.node("wan_"), kBowlAtMouth);
    at(scene.node("maoliang_"), kPourAt);
}

// Crumbs and drops start at the chin and fall to their group's origin, into the bowl. Every bit
// falls and fades away, so nothing stays stuck on the cat's chin after the meal.
void falling(Layout& scene) {
    struct Bit {
        int number;
        double x, y;
    };
    const double chin = kMouth.y - kFallToY;
    auto& crumbs = scene.node("canzha").at(0, kFallToY).z(3);
    for (const Bit& b :
         {Bit{2, 322, chin - 30}, Bit{4, 336, chin - 36}, Bit{5, 352, chin - 30}, Bit{6, 366, chin - 38}})
        crumbs.sprite(numbered("caizhan", b.number, ""), "2HD/3/canzha.png").at(b.x, b.y).opacity(kOff);
    auto& drops = scene.node("shuidi").at(0, kFallToY).z(3);
    for (const Bit& b :
         {Bit{2, 334, chin - 42}, Bit{3, 342, chin - 48}, Bit{4, 350, chin - 44}, Bit{5, 338, chin - 52}})
        drops.sprite(numbered("shuidi", b.number, ""), "2HD/3/shuidi.png").at(b.x, b.y).opacity(kOff);
}

void build(Pack& pack) {
    addPictures(pack);

    Layout scene("2.csb");
    cat(scene);
    floorThings(scene);
    bowl(scene);
    falling(scene);
    // The hand points at the bowl at home; the scene slides it up to the mouth.
    scene.sprite("tishi", "common/tishi1_gongju.png")
        .at(kBowlHome.x, kBowlHome.y - kHandTip)
        .visible(false)
        .z(4);
    pack.addLayout(scene);

    Layout background("2_bj.csb");
    background.sprite("beijing", "2HD/bj/beijing.png")
        .at(Layout::kDesignWidth / 2, Layout::kDesignHeight / 2);
    pack.addLayout(background);
}

const PartRegistration registration("feeding", build);

}  // namespace
}  // namespace assetgen
