#include "paint/Lettering.h"

#include <string>

#include "pack/PackError.h"
#include "paint/Fonts.h"
#include "paint/Shapes.h"

namespace assetgen::lettering {

namespace {
cairo_text_extents_t select(cairo_t* cr, const std::string& text, double size) {
    cairo_set_font_face(cr, Fonts::instance().lettering());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents;
}
}  // namespace

void draw(cairo_t* cr, const std::string& text, double cx, double cy, const Style& style) {
    cairo_save(cr);
    cairo_text_extents_t e = select(cr, text, style.size);
    // The bearings lead from the text origin to the ink box's corner: cx 200, width 100 and
    // bearing 4 give x = 146.
    const double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    auto path = [&] {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
    };
    if (style.shadow)
        shape::softShadow(cr, path, 0, style.size * 0.06, style.outlineWidth / 2 + style.size * 0.04);
    path();
    shape::fillOutlined(cr, style.outline, style.outline, style.outlineWidth);
    // fillOutlined cleared the path; this second fill covers the inner half of the outline.
    path();
    style.fill.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void heading(cairo_t* cr, const std::string& text, double cx, double cy, const Style& style) {
    const double ratio = contrast(style.fill, style.outline);
    if (style.outlineWidth <= 0 || ratio < kHeadingContrast)
        throw PackError("the heading \"" + text + "\" reads at " + std::to_string(ratio) +
                        ":1 against its outline, under the " + std::to_string(kHeadingContrast) +
                        ":1 a child needs" + (style.outlineWidth <= 0 ? " (and has no outline)" : ""));
    draw(cr, text, cx, cy, style);
}

double width(cairo_t* cr, const std::string& text, double size) {
    cairo_save(cr);
    double w = select(cr, text, size).width;
    cairo_restore(cr);
    return w;
}

}  // namespace assetgen::lettering
