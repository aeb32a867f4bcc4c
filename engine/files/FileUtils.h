// Asset lookup: an asset root and ordered search paths under it. A name is tried as given under
// the root first, then under each search path in the order they were appended, so "hui.png"
// and "common/hui.png" both find the picture in "common".
// Names are UTF-8 bytes passed straight to the file system, so non-ASCII names work as given.
// The root is a folder, or a zip archive ("pack.zip"), or a folder inside one ("app.apk/assets"),
// or a zip archive opened from a file descriptor (AssetArchive::openDescriptor):
// then found paths name files inside the archive ("pack.zip/common/hui.png"), and their bytes
// come from readFile or readPath; lookups and reports are the same either way.
//
// Names resolve only inside the root: a relative name whose ".." parts climb out of it
// ("../../etc/passwd", "common/../../x") finds nothing and is reported as refused. Absolute paths
// are used as they are, for the engine's own files (a system font, a path found before); a name
// that a file of the game's content gives (a layout's picture, a particle file's texture) must be
// relative, and its reader refuses it otherwise (refusalOf). Every read has a size limit, checked
// before a byte is read (a file's size on disk, a member's size in the archive): kMaxAssetBytes
// unless the reader asks for a smaller one.
#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/AssetArchive.h"

namespace eng {

class FileUtils {
public:
    // No asset the game reads is larger; readers of small files ask for less.
    static constexpr size_t kMaxAssetBytes = 64u << 20;

    static FileUtils& instance();

    // Default root: $VELK_ASSETS if set, else empty (names are then looked up from the current folder).
    // An archive that cannot be opened is reported (naming it and what is wrong) and answers
    // false; nothing is found under it then.
    bool setAssetRoot(const std::filesystem::path& root);
    // The root is an archive opened elsewhere (a pack zip read through a file descriptor): found
    // paths lie under its name for reports, and their bytes come from it.
    void setAssetArchive(std::unique_ptr<AssetArchive> archive);
    const std::filesystem::path& getAssetRoot() const { return root_; }
    // Whether the root is there to read: an archive that opened, or a folder whose entries can
    // be listed (an empty root: the current folder).
    bool isReadableRoot() const;
    // Appends a search path (relative to the root, or absolute); a path already present is kept once.
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Full path of the first match, or an empty path (also, silently, for a relative name that
    // climbs out of the root).
    std::filesystem::path fullPathFor(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPathFor(name).empty(); }
    // As fullPathFor, but a name not found is reported once as missing, naming what was asked
    // for ("sound", "picture"...) and every place looked in; a name climbing out of the root is
    // reported as refused.
    std::filesystem::path find(std::string_view name, std::string_view kind = "file") const;
    // The file's bytes; nullopt with one report when it cannot be found or read, or is larger
    // than `maxBytes` (then nothing of it is read).
    std::optional<std::string> readFile(std::string_view name, size_t maxBytes = kMaxAssetBytes) const;
    // The bytes of a path fullPathFor found (in the archive, or on disk); nullopt with one
    // report when it cannot be read, or is larger than `maxBytes` (then not read past that).
    std::optional<std::string> readPath(const std::filesystem::path& path,
                                        size_t maxBytes = kMaxAssetBytes) const;
    // Whether `name` stays inside the asset root: relative, and no ".." that climbs out of it.
    static bool isInsideRoot(std::string_view name);
    // For an asset name that content gives: "" when it stays inside the root, else the report's
    // text saying why it is refused (quoting the start of the name).
    static std::string refusalOf(std::string_view name, std::string_view kind = "file");
    // The bytes of the file at `path` on disk, nullopt when it cannot be opened or read; no report.
    static std::optional<std::string> readBytes(const std::filesystem::path& path);
    // As readBytes, but reads no more than `maxBytes`: a longer file, or an endless one such as
    // /dev/zero, gives no bytes and `tooLarge`, without reading the rest.
    struct LimitedRead {
        std::optional<std::string> bytes;
        bool tooLarge = false;
    };
    static LimitedRead readBytesUpTo(const std::filesystem::path& path, size_t maxBytes);
    // Back to the default root and no search paths.
    void reset();

private:
    FileUtils();
    // Whether `candidate` (a path under the root) is an asset file.
    bool isAsset(const std::filesystem::path& candidate) const;
    // The name inside the archive of a path under an archive root, or "".
    std::string archiveName(const std::filesystem::path& path) const;

    std::filesystem::path root_;
    std::unique_ptr<AssetArchive> archive_;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
