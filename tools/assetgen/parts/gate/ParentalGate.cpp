// The grown-ups' gate "gate/gate.csb": a card with a grown-up holding a child's hand (this is for
// the grown-up), a line for the sum the game writes ("sum"), four big blank number buttons
// "choice1".."choice4" each with the label "number" the game fills, and a red "close" cross at
// the card's top right corner.
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Icons.h"
#include "paint/Lettering.h"
#include "paint/Pictograms.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kCardW = 580, kCardH = 640;
constexpr int kNumberSize = 128;  // the button's face; its picture is a tenth taller
constexpr double kCardY = 540;
constexpr double kChoicesY = 400, kChoiceStep = 138;

Canvas card() {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    shape::dialogCard(cr, kCardW, kCardH, 48, palette::blue, 8);
    pictogram::grownUpAndChild(cr, 110, 110, 120);
    lettering::heading(cr, "For grown-ups", kCardW / 2.0 + 50, 96,
                       {48, palette::dialogTitle, palette::white, 10, true});
    lettering::draw(cr, "Tap the answer", kCardW / 2.0, kCardH - 70,
                    {36, palette::dialogText, palette::white, 8, true});
    return c;
}

Canvas numberButton() {
    return button::face(kNumberSize, palette::blue.darker(0.3), [](cairo_t*, double, double, double) {});
}

Canvas closeButton() {
    return button::face(100, palette::red,
                        [](cairo_t* cr, double cx, double cy, double s) { icon::cross(cr, cx, cy, s); });
}

void build(Pack& pack) {
    pack.addPicture("gate/card.png", card());
    pack.addPicture("gate/number.png", numberButton());
    pack.addPicture("gate/close.png", closeButton());

    Layout gate("gate/gate.csb");
    gate.sprite("card", "gate/card.png").at(340, kCardY);
    gate.label("sum", "? + ? = ?").at(340, 610).fontSize(96).textColor(74, 59, 82).z(1);
    for (int i = 0; i < 4; ++i) {
        auto& choice = gate.sprite("choice" + std::to_string(i + 1), "gate/number.png")
                           .at(340 + (i - 1.5) * kChoiceStep, kChoicesY)
                           .z(1);
        // The face's centre, in the picture's own space (y up from its bottom edge).
        choice.label("number", "0")
            .at(kNumberSize / 2.0, kNumberSize + kNumberSize / 10 - kNumberSize / 2.0)
            .fontSize(64)
            .textColor(255, 255, 255);
    }
    gate.sprite("close", "gate/close.png").at(340 + kCardW / 2.0 - 40, kCardY + kCardH / 2.0 - 30).z(2);
    pack.addLayout(gate);
}

const PartRegistration registration("gate", build);

}  // namespace
}  // namespace assetgen
