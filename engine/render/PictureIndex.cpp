#include "render/PictureIndex.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
namespace {

// Far above the index of any pack (the game's is some tens of kilobytes).
constexpr size_t kMaxIndexBytes = 8u << 20;

// The parsed file, or nullopt when it is missing (silently), too large or broken (said once).
std::optional<nlohmann::json> readIndex(const char* name, const char* what) {
    const auto file = FileUtils::instance().fullPathFor(name);
    if (file.empty()) return std::nullopt;
    const auto bytes = FileUtils::instance().readPath(file, kMaxIndexBytes);
    if (!bytes) return std::nullopt;
    try {
        return nlohmann::json::parse(*bytes);
    } catch (const std::exception& e) {
        reportProblem(ProblemKind::BrokenFile,
                      std::string(what) + " " + file.string() + " is broken (" + e.what() + ")");
        return std::nullopt;
    }
}

// Infinity would pass a plain v > 0, so it is ruled out separately; NaN fails too. A zero density
// would make Frame::drawn() divide by zero.
bool finitePositive(float v) {
    return std::isfinite(v) && v > 0;
}

}  // namespace

PictureIndex& PictureIndex::instance() {
    // Never destroyed, like the texture cache that asks it.
    static PictureIndex* index = new PictureIndex();
    return *index;
}

bool PictureIndex::Frame::holds(int width, int height) const {
    // Slack for the rounding of points that are fractions of a pixel at a higher density.
    constexpr float kSlack = 0.01f;
    // With content 680 x 1024 at (84, 203) and density 1, 596 x 821 stored pixels end exactly at
    // (680, 1024) and fit, while a width of 597 ends at 681 and does not. Only the far edges are
    // compared, because read() refuses a negative place.
    const Rect r = drawn(width, height);
    return r.maxX() <= content.width + kSlack && r.maxY() <= content.height + kSlack;
}

const PictureIndex::AtlasPlace* PictureIndex::atlasPlace(std::string_view fileName) {
    const std::string name = packName(fileName);
    auto it = atlas_.find(name);
    return it == atlas_.end() ? nullptr : &it->second;
}

const PictureIndex::Frame* PictureIndex::frame(std::string_view fileName) {
    const std::string name = packName(fileName);
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void PictureIndex::forget() {
    read_ = false;
    root_.clear();
    atlas_.clear();
    frames_.clear();
}

std::string PictureIndex::packName(std::string_view fileName) {
    const auto& files = FileUtils::instance();
    // This comes before the path is resolved, so entries read under an earlier root are gone
    // before the caller searches the maps.
    if (!read_ || files.getAssetRoot() != root_) read();
    // An empty name would find the asset root itself.
    if (fileName.empty() || root_.empty()) return {};
    const auto path = files.fullPathFor(fileName);
    // Keys use forward slashes on every platform, hence the generic form: root "/a" and file
    // "/a/ditu/lu.png" give "ditu/lu.png".
    return path.empty() ? std::string() : path.lexically_relative(root_).generic_string();
}

void PictureIndex::read() {
    forget();
    // Set after forget(), which clears it, and before any reading, so a missing or broken file is
    // not tried again at each lookup.
    read_ = true;
    root_ = FileUtils::instance().getAssetRoot();
    if (root_.empty()) return;
    if (auto index = readIndex(kAtlasIndex, "atlas index")) {
        try {
            // A missing element or a wrong type throws, perhaps after some entries were stored;
            // the catch therefore empties the map. The frame index below is still read.
            for (const auto& [name, place] : index->at("pictures").items())
                atlas_[name] = {place.at(0).get<std::string>(), place.at(1).get<int>(),
                                place.at(2).get<int>(), place.at(3).get<int>(), place.at(4).get<int>()};
        } catch (const std::exception& e) {
            // Without the index every picture still loads from its own file.
            atlas_.clear();
            reportProblem(ProblemKind::BrokenFile, std::string("atlas index is broken (") + e.what() +
                                                       "); pictures are loaded one by one");
        }
    }
    if (auto index = readIndex(kFrameIndex, "picture frame index")) {
        // find() also gives end() when the top level is not an object, so such a file takes the
        // same way out.
        const auto frames = index->find("frames");
        if (frames == index->end() || !frames->is_object()) {
            reportProblem(ProblemKind::BrokenFile, "picture frame index has no \"frames\"");
            return;
        }
        for (const auto& [name, entry] : frames->items()) {
            try {
                // Size and place must be present, while a missing density counts as 1.
                Frame f{{entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()},
                        {entry.at("at").at(0).get<float>(), entry.at("at").at(1).get<float>()},
                        entry.value("density", 1.0f)};
                // Image::loadAsset uses the place as an offset into the pixels it writes, so a
                // negative one must not get into the map.
                if (!finitePositive(f.content.width) || !finitePositive(f.content.height) ||
                    !finitePositive(f.density) || !std::isfinite(f.at.x) || !std::isfinite(f.at.y) ||
                    f.at.x < 0 || f.at.y < 0)
                    throw std::invalid_argument("size, place or density out of range");
                frames_[name] = f;
            } catch (const std::exception& e) {
                // The picture then shows as its file is stored.
                reportProblem(ProblemKind::BrokenFile,
                              "picture frame of " + name + " is broken (" + e.what() + "); ignored");
            }
        }
    }
}

}  // namespace eng
