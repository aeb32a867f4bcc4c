// The makeup scene's layouts and the pictures they show. "3_bj.csb" is the dressing room: pink
// striped wallpaper, a big round mirror ringed with lights behind the cat's head, a dressing
// table with flowers and perfume. "3.csb" is the cat before the mirror: its tail ("maowei",
// the spa's tail picture), one body per cat in "shenzi" and one face per cat in "face", each
// tagged with its cat number; each face holds its pupils "tongkong" and the paint layers the
// brushes paint ("yanying", "yanxian", "yanjiemao", "zui"), and "mao" is a fur layer the scene
// keeps hidden. Only the first cat starts shown; the scene shows the chosen one.
// Also the pictures the painting uses: the pupils in every colour, every brush's sources and
// the layers' empty canvases.
#include <cmath>
#include <string>

#include "catalogue/CatCatalogue.h"
#include "catalogue/MakeupCatalogue.h"
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Cat.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"
#include "parts/makeup/MakeupColours.h"
#include "parts/makeup/MakeupFaceArt.h"
#include "parts/makeup/MakeupGeometry.h"

namespace assetgen {
namespace {

using namespace makeup;
namespace catalogue = velk::catalogue;
namespace items = velk::catalogue::makeup;

constexpr int kOff = 1;  // present for hit tests, unseen
constexpr int kCats = catalogue::cats::kCount;
constexpr int kW = 680, kH = 1024;
constexpr char32_t kBlossom = 0x1F338, kTulip = 0x1F337, kPerfume = 0x1F9F4, kRibbon = 0x1F380;

std::string numbered(std::string_view stem, int n) {
    return catalogue::numbered(stem, n);
}

std::string faceFile(int cat) {
    return numbered("3/st/lian", cat);
}
std::string bodyFile(int cat) {
    return numbered("3/st/shen", cat);
}
// The pupils each cat has before a colour is chosen: its own.
std::string ownPupilsFile(int cat) {
    return numbered("3/st/tongkong_mao", cat);
}

void addPaintPictures(Pack& pack) {
    for (int n = 1; n <= kCats; ++n) {
        pack.addPicture(faceFile(n), art::face(n));
        pack.addPicture(bodyFile(n), art::body(n));
        pack.addPicture(ownPupilsFile(n), art::pupils(cat::colours(n).iris));
    }
    for (int i = items::kPupils.first; i <= items::kPupils.last; ++i)
        pack.addPicture(numbered(items::kPupils.itemPicture, i), art::pupils(kPupilColours[i - 1]));
    for (int i = items::kEyeshadow.first; i <= items::kEyeshadow.last; ++i)
        pack.addPicture(numbered(items::kEyeshadow.itemPicture, i), art::eyeshadow(kEyeshadowColours[i - 1]));
    // Eyeliner 1 is the empty liner, and also the eyeliner layer's canvas.
    for (int i = items::kEyeliner.first; i <= items::kEyeliner.last; ++i)
        pack.addPicture(numbered(items::kEyeliner.itemPicture, i), art::eyeliner(kEyelinerColours[i - 1]));
    int kind = 1;
    for (const auto* list : {&items::kLashes1, &items::kLashes2, &items::kLashes3}) {
        for (int i = list->first; i <= list->last; ++i)
            pack.addPicture(numbered(list->itemPicture, i), art::lashes(kind, i));
        ++kind;
    }
    for (int i = 1; i <= items::kLipsticks; ++i)
        pack.addPicture(std::string(items::kLipPaintFolder) + std::string(items::kLipstickPrefix) +
                            std::to_string(i) + ".png",
                        art::lipstick(kLipstickColours[i - 1]));
    pack.addPicture(std::string(items::kEyeshadowLayer.canvas), art::emptyEyeLayer());
    pack.addPicture(std::string(items::kLashLayer.canvas), art::emptyEyeLayer());
    pack.addPicture(std::string(items::kLipLayer.canvas), art::emptyLipLayer());
}

LayoutNode& at(LayoutNode& node, Point p) {
    return node.at(p.x, p.y);
}

void catFace(LayoutNode& faces, int n) {
    auto& face = at(faces.sprite("lian" + std::to_string(n), faceFile(n)).tag(n), kFaceCentre);
    if (n > 1) face.opacity(kOff);
    at(face.sprite("tongkong", ownPupilsFile(n)), inFaceNode(kPupils.centre)).z(1);
    int z = 2;
    for (const auto& layer : items::kFaceLayers)
        at(face.sprite(std::string(layer.name), std::string(layer.canvas)),
           inFaceNode(layer.name == items::kLipLayer.name ? kLipLayer.centre : kEyeLayer.centre))
            .z(z++);
}

void scene(Pack& pack) {
    Layout ui("3.csb");
    at(ui.sprite("maowei", numbered(catalogue::cats::kTail, 1)), kTailRoot)
        .anchor(cat::kTailRootX, cat::kTailRootY)
        .scale(kTailScale);
    auto& bodies = ui.node("shenzi").z(1);
    for (int n = 1; n <= kCats; ++n) {
        auto& body = at(bodies.sprite("shen" + std::to_string(n), bodyFile(n)).tag(n), kBodyCentre);
        if (n > 1) body.opacity(kOff);
    }
    auto& faces = ui.node("face").z(2);
    for (int n = 1; n <= kCats; ++n) catFace(faces, n);
    ui.sprite("mao", "touming.png").at(kHeadInDesign.x, kHeadInDesign.y).size(kFaceW, kFaceH).z(3);
    pack.addLayout(ui);
}

// The dressing room.
Canvas room() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // Wallpaper: soft pink stripes with little hearts.
    cairo_rectangle(cr, 0, 0, kW, kH);
    Rgb::hex(0xFFE3EE).use(cr);
    cairo_fill(cr);
    for (double x = 0; x < kW; x += 68) {
        cairo_rectangle(cr, x, 0, 34, kH);
        Rgb::hex(0xFFD1E3).use(cr);
        cairo_fill(cr);
    }
    Random random(33);
    palette::white.withAlpha(0.55).use(cr);
    for (int i = 0; i < 26; ++i) {
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double size = random.between(12, 20), y = random.between(10, 700),
                     x = random.between(10, kW - 10);
        shape::heart(cr, x, y, size);
        cairo_fill(cr);
    }
    // The mirror behind the cat's head, ringed with lights.
    const Point mirror{kHeadInDesign.x, kH - kHeadInDesign.y + 20};
    const double mrx = 290, mry = 300;
    shape::softShadow(
        cr, [&] { shape::ellipse(cr, mirror.x, mirror.y, mrx + 26, mry + 26); }, 0, 8, 10);
    shape::ellipse(cr, mirror.x, mirror.y, mrx + 26, mry + 26);
    Gradient::linear(0, mirror.y - mry, 0, mirror.y + mry)
        .stop(0, Rgb::hex(0xFFE08A))
        .stop(0.5, Rgb::hex(0xF2C14E))
        .stop(1, Rgb::hex(0xC98F1E))
        .fill(cr);
    shape::ellipse(cr, mirror.x, mirror.y, mrx, mry);
    Gradient::linear(mirror.x - mrx, mirror.y - mry, mirror.x + mrx, mirror.y + mry)
        .stop(0, Rgb::hex(0xE7F5FF))
        .stop(0.6, Rgb::hex(0xC5E6FB))
        .stop(1, Rgb::hex(0x9CCFF0))
        .fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    palette::white.withAlpha(0.6).use(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_set_line_width(cr, 26 - i * 12);
        cairo_move_to(cr, mirror.x - mrx * 0.62 + i * 50, mirror.y - mry * 0.35);
        cairo_line_to(cr, mirror.x - mrx * 0.3 + i * 50, mirror.y - mry * 0.72);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        const double x = mirror.x + (mrx + 13) * std::cos(a), y = mirror.y + (mry + 13) * std::sin(a);
        shape::circle(cr, x, y, 11);
        Gradient::radial(x - 3, y - 3, 1, x, y, 11)
            .stop(0, palette::white)
            .stop(1, Rgb::hex(0xFFF3BF))
            .fill(cr);
    }
    // The dressing table.
    const double table = 760;
    shape::roundedRect(cr, -20, table, kW + 40, kH - table + 20, 24);
    Gradient::linear(0, table, 0, kH).stop(0, Rgb::hex(0xF7C59F)).stop(1, Rgb::hex(0xD9895B)).fill(cr);
    shape::roundedRect(cr, -20, table - 16, kW + 40, 30, 14);
    shape::fillSoft(cr, Rgb::hex(0xFFF4E0), table - 16, table + 14, 3);
    emoji::draw(cr, kTulip, 60, table - 60, 100);
    emoji::draw(cr, kPerfume, 628, table - 48, 80, 8);
    emoji::draw(cr, kBlossom, 40, 80, 60);
    emoji::draw(cr, kRibbon, 640, 70, 64);
    return c;
}

void background(Pack& pack) {
    pack.addPicture("3/bj.png", room());
    Layout bg("3_bj.csb");
    bg.sprite("bj", "3/bj.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(bg);
}

void build(Pack& pack) {
    addPaintPictures(pack);
    scene(pack);
    background(pack);
}

const PartRegistration registration("makeup/layout", build);

}  // namespace
}  // namespace assetgen
