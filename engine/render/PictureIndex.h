// What the asset pack says about how its picture files are stored, read once per asset root.
// "atlas/index.json" lists the small pictures packed into atlases ({"pictures": {"1hl/1/a.png":
// ["atlas/1hl-0.png", x, y, width, height]}}); "atlas/frames.json" lists the pictures stored
// unlike they are laid out ({"frames": {"ditu/lu.png": {"size": [680, 1024], "at": [84, 203],
// "density": 1}}}): their laid-out size in points, where their stored pixels begin in it, and
// how many stored pixels make a point. Names are pack names (the path under the asset root);
// a picture asked for through a search path is found under the file it resolves to.
//
// Either file may be missing (every picture is then its own file, as stored). A broken file is
// reported once and ignored as a whole; a broken entry is reported and ignored alone.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/Math.h"

namespace eng {

class PictureIndex {
public:
    struct AtlasPlace {
        std::string atlas;
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Frame {
        Size content;   // laid out, in points
        Vec2 at;        // the stored pixels' top-left corner in the laid-out picture, in points
        float density;  // stored pixels a point
        // Where `width` x `height` stored pixels lie in the laid-out picture, top row first.
        Rect drawn(int width, int height) const {
            return {at, {static_cast<float>(width) / density, static_cast<float>(height) / density}};
        }
        // Whether such pixels fit inside the laid-out picture.
        bool holds(int width, int height) const;
    };

    static constexpr const char* kAtlasIndex = "atlas/index.json";
    static constexpr const char* kFrameIndex = "atlas/frames.json";

    static PictureIndex& instance();

    // Null when the picture is not in an atlas / stored as laid out.
    const AtlasPlace* atlasPlace(std::string_view fileName);
    const Frame* frame(std::string_view fileName);
    // Reads both files again on next use.
    void forget();

private:
    PictureIndex() = default;
    // The pack name `fileName` resolves to under the current root ("" if none), reading the
    // indexes again when the root has changed.
    std::string packName(std::string_view fileName);
    void read();

    std::filesystem::path root_;
    bool read_ = false;
    std::map<std::string, AtlasPlace, std::less<>> atlas_;
    std::map<std::string, Frame, std::less<>> frames_;
};

}  // namespace eng
