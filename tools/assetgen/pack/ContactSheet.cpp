/*
 * Draws the PNG files of a written pack onto one grid and saves it as a PNG. writeContactSheet()
 * picks the names, sizes the sheet from their number, and fills each cell from the back:
 * checkerboard, picture, caption. The pictures are read back from the pack folder, so they must be
 * on disk before it runs. The names come from a set, so cells follow name order.
 */
#include "pack/ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "pack/PackError.h"
#include "paint/Canvas.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"

namespace assetgen {

namespace {
// A cell is a 180 square with a 30 high caption strip below it; the 150 picture area leaves a
// border of 15 on each side.
constexpr int kColumns = 8, kCell = 180, kPicture = 150, kCaption = 30;

void checkerboard(cairo_t* cr, double x, double y, double size) {
    constexpr double kSquare = 10;
    // Squares are drawn whole, so the size should be a multiple of 10 to keep the last row and
    // column from sticking out.
    for (int row = 0; row * kSquare < size; ++row)
        for (int col = 0; col * kSquare < size; ++col) {
            double v = (row + col) % 2 ? 0.86 : 0.96;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + col * kSquare, y + row * kSquare, kSquare, kSquare);
            cairo_fill(cr);
        }
}

void caption(cairo_t* cr, const std::string& name, double cx, double cy) {
    // The text shrinks in half steps until it fits 172, but not below 7; a name still too wide at
    // that size is drawn anyway.
    double size = 14;
    while (size > 7 && lettering::width(cr, name, size) > kCell - 8) size -= 0.5;
    lettering::draw(cr, name, cx, cy, {size, palette::ink, palette::ink, 0, false});
}
}  // namespace

void writeContactSheet(const std::filesystem::path& packDir, const std::set<std::string>& files,
                       const std::filesystem::path& out) {
    std::vector<std::string> pictures;
    for (const std::string& f : files)
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ".png") == 0) pictures.push_back(f);
    if (pictures.empty()) throw PackError("the pack holds no pictures for a contact sheet");

    // Rounds up, so a part-filled last row gets its space: 17 pictures give (17 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCell, rows * (kCell + kCaption));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCell;
        const double y = static_cast<double>(i / kColumns) * (kCell + kCaption);
        const double inset = (kCell - kPicture) / 2.0;
        checkerboard(cr, x + inset, y + inset, kPicture);
        Canvas picture(cairo_image_surface_create_from_png((packDir / pictures[i]).c_str()));
        // The tighter side decides, and enlargement stops at 2. A 300 x 100 picture gets min(0.5,
        // 1.5, 2) = 0.5, while a 20 x 20 one gets 2 instead of 7.5.
        const double scale = std::min({static_cast<double>(kPicture) / picture.width(),
                                       static_cast<double>(kPicture) / picture.height(), 2.0});
        cairo_save(cr);
        // The offset uses the scaled size because it is applied before the scaling; the restore
        // below keeps both from adding up over the cells.
        cairo_translate(cr, x + kCell / 2.0 - picture.width() * scale / 2,
                        y + kCell / 2.0 - picture.height() * scale / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        caption(cr,
                pictures[i] + " " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()),
                x + kCell / 2.0, y + kCell + kCaption / 2.0 - 8);
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const std::string bytes = sheet.png();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw PackError("cannot write the contact sheet " + out.string());
}

}  // namespace assetgen
