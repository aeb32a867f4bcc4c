// Texture atlases, one set per scene folder of the pack ("1hl" the spa, "ditu" the map, ...,
// and "common" for what every scene shows): the folder's small pictures packed side by side into
// "atlas/<folder>-<n>.png", and "atlas/index.json" saying where each picture lies
// ({"pictures": {"1hl/1/wuni1.png": ["atlas/1hl-0.png", x, y, width, height]}}). The engine
// draws a listed picture from its atlas, so a scene's pictures drawn one after another share a
// draw call; every picture keeps its own file as well, so a name still names a picture.
//
// Left out: pictures larger than an eighth of an atlas side (128 pixels): the many small ones
// (mud, leaves, tools, buttons, page dots) are what switches textures most, while an atlas of
// the large ones (a cat's parts in all three colours) costs memory for what a scene never
// shows; and pictures fully opaque or fully transparent, which the engine draws without
// blending or not at all when they stand alone; and pictures the pack stores unlike they are
// laid out (trimmed or denser), which keep their own frame. Each picture gets a 2-pixel gutter whose inner
// pixel repeats its edge, so filtering at its border samples its own edge as it would standing alone.
//
// The part runs after every other ("~" sorts after any letter), on the pictures they wrote.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"

namespace assetgen {
namespace {

constexpr int kAtlasSide = 1024;
constexpr int kLargestPicture = kAtlasSide / 8;
constexpr int kGutter = 2;
const std::vector<std::string> kScenelessFolders = {"atlas", "fonts", "particle", "sound"};

struct Picture {
    std::string name;
    std::shared_ptr<cairo_surface_t> surface;
    int width = 0, height = 0;
};

struct Placed {
    const Picture* picture;
    int x, y;
};

std::string folderOf(const std::string& name) {
    const auto slash = name.find('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

// Alpha of a premultiplied ARGB32 surface: whether some pixel is below 255, some above 0.
void alphaSpan(cairo_surface_t* s, bool& translucent, bool& visible) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    translucent = visible = false;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            const uint32_t a = row[x] >> 24;
            translucent |= a != 255;
            visible |= a != 0;
        }
    }
}

std::vector<Picture> picturesOf(const Pack& pack, const std::string& folder) {
    std::vector<Picture> out;
    for (const std::string& name : pack.files()) {
        if (folderOf(name) != folder || name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0 ||
            pack.hasFrame(name))
            continue;
        cairo_surface_t* s = cairo_image_surface_create_from_png((pack.outDir() / name).string().c_str());
        std::shared_ptr<cairo_surface_t> owned(s, cairo_surface_destroy);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw PackError("cannot read back " + name);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        if (w > kLargestPicture || h > kLargestPicture) continue;
        bool translucent = false, visible = false;
        alphaSpan(s, translucent, visible);
        if (!translucent || !visible) continue;
        out.push_back({name, owned, w, h});
    }
    return out;
}

// Shelves, tallest pictures first (then by name, so the same pack always packs the same way);
// one list of placements per atlas.
std::vector<std::vector<Placed>> packShelves(std::vector<Picture>& pictures) {
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.height != b.height ? a.height > b.height : a.name < b.name;
    });
    std::vector<std::vector<Placed>> atlases(1);
    int x = 0, y = 0, shelf = 0;
    for (const Picture& p : pictures) {
        const int w = p.width + 2 * kGutter, h = p.height + 2 * kGutter;
        if (x + w > kAtlasSide) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > kAtlasSide) {
            atlases.emplace_back();
            x = y = shelf = 0;
        }
        atlases.back().push_back({&p, x + kGutter, y + kGutter});
        x += w;
        shelf = std::max(shelf, h);
    }
    return atlases;
}

// Replaces the pixels under the picture put at (x, y), and only those.
void paintAt(cairo_t* cr, const Picture& picture, double x, double y) {
    cairo_set_source_surface(cr, picture.surface.get(), x, y);
    cairo_rectangle(cr, x, y, picture.width, picture.height);
    cairo_fill(cr);
}

void build(Pack& pack) {
    std::vector<std::string> folders;
    for (const std::string& name : pack.files()) {
        const std::string folder = folderOf(name);
        if (!folder.empty() &&
            std::find(kScenelessFolders.begin(), kScenelessFolders.end(), folder) ==
                kScenelessFolders.end() &&
            std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    nlohmann::json index = nlohmann::json::object();
    for (const std::string& folder : folders) {
        auto pictures = picturesOf(pack, folder);
        if (pictures.size() < 2) continue;
        const auto atlases = packShelves(pictures);
        for (size_t n = 0; n < atlases.size(); ++n) {
            int width = 0, height = 0;
            for (const Placed& p : atlases[n]) {
                width = std::max(width, p.x + p.picture->width + kGutter);
                height = std::max(height, p.y + p.picture->height + kGutter);
            }
            Canvas atlas(width, height);
            cairo_t* cr = atlas.cr();
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            for (const Placed& p : atlases[n]) {
                // The edge pixels repeated into the gutter, then the picture over them.
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                    paintAt(cr, *p.picture, p.x + dx, p.y + dy);
                paintAt(cr, *p.picture, p.x, p.y);
            }
            const std::string name = "atlas/" + folder + "-" + std::to_string(n) + ".png";
            pack.addPicture(name, atlas);
            for (const Placed& p : atlases[n])
                index["pictures"][p.picture->name] = {name, p.x, p.y, p.picture->width, p.picture->height};
        }
    }
    if (!index.empty()) pack.addFile("atlas/index.json", index.dump(1) + "\n");
}

const PartRegistration registration("~atlases", build);

}  // namespace
}  // namespace assetgen
