/*
 * Prepares a lash brush's stroke picture from the shared lash layer. lashListOf finds the lash
 * list a brush paints, and keepOtherLashes marks which pixels that list and the other lists can
 * paint, then fills the picture's clear pixels by those marks.
 */
#include "scenes/makeup/LashLayer.h"

#include <string>
#include <vector>

namespace velk {
namespace {

namespace makeup = catalogue::makeup;

constexpr const catalogue::ItemList* kLashLists[] = {&makeup::kLashes1, &makeup::kLashes2, &makeup::kLashes3};

// Marks every pixel that some style of `lashes` paints.
void markStyles(std::vector<bool>& marks, const catalogue::ItemList& lashes, int width, int height) {
    for (int n = lashes.first; n <= lashes.last; ++n) {
        auto picture = eng::Image::loadAsset(std::string(lashes.itemPicture) + std::to_string(n) + ".png");
        // A style that fails to load or has another size leaves no marks.
        if (!picture || picture->width() != width || picture->height() != height) continue;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (picture->pixel(x, y).a > 0) marks[static_cast<size_t>(y) * width + x] = true;
    }
}

}  // namespace

const catalogue::ItemList* lashListOf(const makeup::Brush& brush) {
    // Lists are matched by address, so a copy with equal contents would not be found.
    for (const auto* lashes : kLashLists)
        if (brush.list == lashes) return lashes;
    return nullptr;
}

void keepOtherLashes(eng::Image& source, const eng::Image& canvas, const catalogue::ItemList& lashes) {
    const int width = canvas.width(), height = canvas.height();
    if (source.width() != width || source.height() != height) return;
    const size_t pixels = static_cast<size_t>(width) * height;
    std::vector<bool> own(pixels), others(pixels);
    for (const auto* list : kLashLists) markStyles(list == &lashes ? own : others, *list, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            // A clear pixel that only this list paints stays clear and wipes the old style; one
            // painted by both kinds, or by neither, takes the layer's pixel.
            if (source.pixel(x, y).a > 0 || (own[at] && !others[at])) continue;
            source.setPixel(x, y, canvas.pixel(x, y));
        }
}

}  // namespace velk
