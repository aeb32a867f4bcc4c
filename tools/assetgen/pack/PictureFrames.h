// How the pack stores its larger pictures: with their transparent margins cut away (all but a
// pixel, so that filtering at the cut edge samples the transparency the whole picture has there),
// and, for a picture drawn at a higher density than it is laid out with, at that density. Each
// picture stored so gets a frame in "atlas/frames.json" ({"frames": {"ditu/lu.png": {"size":
// [680, 1024], "at": [84, 203], "density": 1}}}: its laid-out size and where its stored pixels
// begin in it, both in points), which the engine reads to lay it out and draw it as a whole.
//
// Small pictures are left whole (most go into atlases, and their margins are little), as are
// particle pictures (particles stretch the whole stored picture over each quad), atlas pages
// (their index gives pixel places in the page as written) and pictures whose margins are too
// thin to be worth a frame.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "paint/Canvas.h"

namespace assetgen {

struct PictureFrame {
    double width = 0, height = 0;  // laid out, in points
    double x = 0, y = 0;           // the stored pixels' top-left corner in it, in points
    double density = 1;            // stored pixels a point
};

class PictureFrames {
public:
    static constexpr const char* kIndex = "atlas/frames.json";
    // Pictures larger than this on a side may be trimmed.
    static constexpr int kTrimFrom = 128;

    // The pixels to store for the picture `name`, when it is stored unlike it is drawn (its
    // frame is then remembered for the index); nullopt when the canvas is stored as it is.
    std::optional<Canvas> store(const std::string& name, const Canvas& canvas, double density);
    bool contains(const std::string& name) const { return frames_.count(name) != 0; }
    bool empty() const { return frames_.empty(); }
    // The index file's text.
    std::string index() const;

private:
    std::map<std::string, PictureFrame> frames_;
};

}  // namespace assetgen
