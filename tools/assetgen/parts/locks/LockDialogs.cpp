// The reward-video dialogs of the locks: the waiting spinner "ministore/video_loading.png" (a
// ring of paw prints fading round, which the game turns while the video plays) and the "no
// video right now" dialog "ministore/videofail.csb" — a card with a sleepy cat beside a dark
// television, a short message, and its "ok" button.
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Cartoon.h"
#include "paint/Cat.h"
#include "paint/Emoji.h"
#include "paint/Icons.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr char32_t kTelevision = 0x1F4FA;
constexpr int kSpinnerSize = 240;
constexpr int kCardW = 540, kCardH = 440;

// Twelve paws round a ring, each fainter than the one before, so the turning ring reads as
// "something is coming".
Canvas spinner() {
    Canvas c(kSpinnerSize, kSpinnerSize);
    cairo_t* cr = c.cr();
    const double middle = kSpinnerSize / 2.0, ring = kSpinnerSize * 0.36;
    shape::circle(cr, middle, middle, middle - 4);
    palette::white.withAlpha(0.85).use(cr);
    cairo_fill(cr);
    const Rgb colours[] = {palette::pink,  palette::orange, palette::yellow,
                           palette::green, palette::blue,   palette::purple};
    constexpr int kPaws = 12;
    for (int i = 0; i < kPaws; ++i) {
        double angle = 2 * M_PI * i / kPaws;
        double fade = 1.0 - 0.07 * i;
        cartoon::pawPrint(cr, middle + ring * std::sin(angle), middle - ring * std::cos(angle), 38,
                          colours[i % 6].withAlpha(fade), angle * 180 / M_PI);
    }
    cat::portrait(cr, {middle, middle + 6}, 30, cat::colours(1), cat::Eyes::Happy);
    return c;
}

Canvas failCard() {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    shape::dialogCard(cr, kCardW, kCardH, 48, palette::orange, 8);
    lettering::heading(cr, "No video right now", kCardW / 2.0, 78,
                       {48, palette::dialogTitle, palette::white, 10, true});
    shape::ellipse(cr, 200, 300, 96, 14);
    palette::ink.withAlpha(0.12).use(cr);
    cairo_fill(cr);
    cat::sitting(cr, 200, 300, 170, cat::colours(1), cat::Eyes::Closed);
    emoji::draw(cr, kTelevision, 380, 230, 130);
    lettering::draw(cr, "z", 262, 150, {34, palette::blue.darker(0.4), palette::white, 6, false});
    lettering::draw(cr, "z", 286, 124, {26, palette::blue.darker(0.4), palette::white, 5, false});
    lettering::draw(cr, "Please try again soon!", kCardW / 2.0, 372,
                    {36, palette::dialogText, palette::white, 8, true});
    return c;
}

Canvas okButton() {
    return button::face(130, palette::green,
                        [](cairo_t* cr, double cx, double cy, double s) { icon::tick(cr, cx, cy, s); });
}

void build(Pack& pack) {
    pack.addPicture("ministore/video_loading.png", spinner());
    pack.addPicture("ministore/videofail_bg.png", failCard());
    pack.addPicture("ministore/videofail_ok.png", okButton());

    Layout dialog("ministore/videofail.csb");
    dialog.sprite("bg", "ministore/videofail_bg.png").at(340, 560);
    dialog.sprite("ok", "ministore/videofail_ok.png").at(340, 290).z(1);
    pack.addLayout(dialog);
}

const PartRegistration registration("locks", build);

}  // namespace
}  // namespace assetgen
