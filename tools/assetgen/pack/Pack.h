// The pack being written: one output folder and the files the pack parts put into it. Every
// file goes in through here, so names are checked (relative, no "..", written once), every
// name a layout or a particle file refers to is recorded, and finish() proves that each of
// those resolves the way the engine will look it up (the name under the root, then under the
// search paths "common", "sound", "particle"). finish() also writes the list of files the
// pack holds and removes the files an earlier run wrote that this run no longer makes, so a
// renamed asset never lingers in the build's pack. Pictures larger than an atlas takes are
// stored without their transparent margins, listed with their laid-out size (PictureFrames).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pack/PackError.h"
#include "pack/PictureFrames.h"

namespace assetgen {

class Canvas;
class Emitter;
class Layout;
class Mp3Encoder;
class Sound;

class Pack {
public:
    // The list of files of the pack, kept in the output folder.
    static constexpr const char* kManifest = ".assetgen-files";
    // The engine's search paths under the pack root, in lookup order after the root itself.
    static const std::vector<std::string>& searchPaths();

    // The encoder may be null for packs that hold no sound (small test packs).
    Pack(std::filesystem::path outDir, const Mp3Encoder* encoder);
    ~Pack();
    Pack(const Pack&) = delete;
    Pack& operator=(const Pack&) = delete;

    void addFile(const std::string& name, const std::string& bytes);
    void copyFile(const std::string& name, const std::filesystem::path& from);
    // `density`: the canvas's pixels a point of the picture as laid out (above 1 for a picture
    // drawn finer because the game shows it enlarged). Large pictures are stored trimmed; see
    // PictureFrames.
    void addPicture(const std::string& name, const Canvas& canvas, double density = 1);
    // Whether `name` is stored unlike it is laid out (it then has a frame in the index).
    bool hasFrame(const std::string& name) const { return frames_.contains(name); }
    void addLayout(const Layout& layout);
    void addEmitter(const std::string& name, const Emitter& emitter);
    void addSound(const std::string& name, const Sound& sound);
    // Records that `user` (a pack file) needs the asset `name`; checked by finish().
    void refer(const std::string& name, const std::string& user);

    // The pack file that `name` finds through the search paths, if any.
    std::optional<std::string> resolve(const std::string& name) const;
    const std::set<std::string>& files() const { return files_; }
    const std::filesystem::path& outDir() const { return outDir_; }

    // Fails naming every unresolved reference; otherwise writes the manifest and drops stale files.
    void finish();

private:
    std::filesystem::path pathFor(const std::string& name) const;
    void removeStaleFiles() const;

    std::filesystem::path outDir_;
    const Mp3Encoder* encoder_;
    std::set<std::string> files_;
    std::map<std::string, std::set<std::string>> references_;  // asset -> users
    PictureFrames frames_;
};

// Throws PackError when `name` is not a plain relative pack path ("a/b.png").
void checkPackName(const std::string& name);

}  // namespace assetgen
