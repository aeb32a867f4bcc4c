/*
 * Writes assets into the output folder under checked names and keeps account of which names other
 * assets need. The add functions all end in addFile(), which enters the name in files_, the set
 * that resolve() and finish() work from. A reference may be recorded before its asset is added,
 * since it is looked up only in finish(). That call belongs last: it settles the references, adds
 * the frame index, clears stale files and then replaces the manifest.
 */
#include "pack/Pack.h"

#include <fstream>
#include <sstream>

#include "layout/Layout.h"
#include "paint/Canvas.h"
#include "particle/Emitter.h"
#include "sound/Mp3Encoder.h"
#include "sound/Sound.h"

namespace assetgen {

namespace fs = std::filesystem;

const std::vector<std::string>& Pack::searchPaths() {
    static const std::vector<std::string> paths{"common", "sound", "particle"};
    return paths;
}

void checkPackName(const std::string& name) {
    if (name.empty()) throw PackError("an asset name is empty");
    // A trailing slash has to be caught here, because getline() below yields no empty last part
    // for "a/".
    if (name.front() == '/' || name.back() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        throw PackError("asset name \"" + name + "\" is not a plain relative path");
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part.empty() || part == "." || part == "..")
            throw PackError("asset name \"" + name + "\" has an empty, \".\" or \"..\" component");
    }
}

Pack::Pack(fs::path outDir, const Mp3Encoder* encoder) : outDir_(std::move(outDir)), encoder_(encoder) {
    std::error_code ec;
    fs::create_directories(outDir_, ec);
    if (ec) throw PackError("cannot create the pack folder " + outDir_.string() + ": " + ec.message());
}

Pack::~Pack() = default;

fs::path Pack::pathFor(const std::string& name) const {
    // Joining an absolute path would replace outDir_ altogether, so names must have passed
    // checkPackName() first.
    return outDir_ / fs::path(name);
}

void Pack::addFile(const std::string& name, const std::string& bytes) {
    checkPackName(name);
    if (name == kManifest) throw PackError("asset name \"" + name + "\" is reserved for the file list");
    // Entering the name before touching the disk means a duplicate throws while the first file is
    // still intact.
    if (!files_.insert(name).second) throw PackError("asset \"" + name + "\" is written twice");
    const fs::path path = pathFor(name);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw PackError("cannot create the folder of " + path.string() + ": " + ec.message());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure on the last bytes also shows in the test below.
    out.close();
    if (!out) throw PackError("cannot write " + path.string());
}

void Pack::copyFile(const std::string& name, const fs::path& from) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw PackError("cannot read " + from.string() + " (needed for \"" + name + "\")");
    std::ostringstream bytes;
    // An empty source sets the fail state of the string stream, but str() still returns an empty
    // string, so an empty file is copied as one.
    bytes << in.rdbuf();
    addFile(name, bytes.str());
}

void Pack::addPicture(const std::string& name, const Canvas& canvas, double density) {
    // An empty result means the canvas is stored as it is and has no frame.
    if (auto stored = frames_.store(name, canvas, density)) {
        addFile(name, stored->png());
        return;
    }
    addFile(name, canvas.png());
}

void Pack::addLayout(const Layout& layout) {
    addFile(layout.fileName(), layout.document());
    for (const std::string& ref : layout.references()) refer(ref, layout.fileName());
}

void Pack::addEmitter(const std::string& name, const Emitter& emitter) {
    addFile(name, emitter.plist());
    refer(emitter.textureFileName, name);
}

void Pack::addSound(const std::string& name, const Sound& sound) {
    // A missing encoder is an error only once a sound is added.
    if (!encoder_) throw PackError("sound \"" + name + "\" needs an encoder, and this pack has none");
    addFile(name, encoder_->encode(sound, outDir_ / ".assetgen-encoding"));
}

void Pack::refer(const std::string& name, const std::string& user) {
    references_[name].insert(user);
}

std::optional<std::string> Pack::resolve(const std::string& name) const {
    // The exact name wins over the search paths, and among those the first match does: "a.png"
    // gives "common/a.png" even if "particle/a.png" exists too.
    if (files_.count(name)) return name;
    for (const std::string& dir : searchPaths()) {
        std::string candidate = dir + "/" + name;
        if (files_.count(candidate)) return candidate;
    }
    return std::nullopt;
}

void Pack::finish() {
    // All missing names are gathered into one error, thrown before any stale file is removed or
    // the manifest is rewritten.
    std::string missing;
    for (const auto& [name, users] : references_) {
        if (resolve(name)) continue;
        missing += "\n  \"" + name + "\", used by";
        for (const std::string& user : users) missing += " \"" + user + "\"";
    }
    if (!missing.empty()) throw PackError("the pack lacks assets that its files use:" + missing);
    // The index must join files_ before the cleanup and the listing, so that it is kept and
    // listed. When no picture has a frame, an index listed by an earlier run is removed as stale.
    if (!frames_.empty()) addFile(PictureFrames::kIndex, frames_.index());
    // This reads the earlier run's manifest, so it must come before the new one overwrites it.
    removeStaleFiles();
    std::string list;
    for (const std::string& name : files_) list += name + "\n";
    std::ofstream out(pathFor(kManifest), std::ios::binary | std::ios::trunc);
    out << list;
    out.close();
    if (!out) throw PackError("cannot write " + pathFor(kManifest).string());
}

// Only names an earlier run listed are ever removed, so an output folder shared with other
// files (or a mistyped --out) never loses anything the generator did not make.
void Pack::removeStaleFiles() const {
    // Without a manifest, as on a first run, the stream fails and the loop removes nothing.
    std::ifstream in(pathFor(kManifest));
    for (std::string name; std::getline(in, name);) {
        if (files_.count(name)) continue;
        // The manifest is a file on disk that may have been changed; a line such as "../x" is
        // skipped, so nothing outside the folder is deleted.
        try {
            checkPackName(name);
        } catch (const PackError&) {
            continue;
        }
        std::error_code ec;
        // The error code is ignored, so a file that is already gone or cannot be deleted does not
        // stop the run.
        fs::remove(pathFor(name), ec);
    }
}

}  // namespace assetgen
