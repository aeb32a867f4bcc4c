// A zip archive read as (part of) the asset root, through libzip: an asset pack zipped whole,
// or an app package whose assets lie in one of its folders, or a pack zip that lies inside
// another file open for the game (an app package's stored asset, as Android's
// AssetFileDescriptor gives it: a descriptor, an offset and a length). Opening reads the archive's
// directory (a truncated archive or a damaged directory is refused, naming the archive and what
// is wrong); reading a file checks its bytes against the archive's checksum. Local headers
// written without sizes (streamed archives, data descriptors) are fine.
#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

typedef struct zip zip_t;

namespace eng {

// The bytes of a pack zip inside an open file: `length` bytes from `offset` (-1: to its end).
struct PackDescriptor {
    int fd = -1;
    long long offset = 0;
    long long length = -1;
};

class AssetArchive {
public:
    // The archive at `file`, whose assets lie under its folder `inner` ("" for its top, else
    // "assets" for "assets/…"). Null, with `error` set, when it cannot be opened as a zip.
    static std::unique_ptr<AssetArchive> open(const std::filesystem::path& file, const std::string& inner,
                                              std::string& error);
    // The pack zip in the file `pack.fd` is open on, read through a duplicate of the descriptor
    // (the caller may close its own afterwards, and must not read from it in between). Null,
    // with `error` naming what is wrong, for a descriptor that is not an open file, bytes that
    // lie beyond its end, or bytes that are not a zip archive.
    static std::unique_ptr<AssetArchive> openDescriptor(const PackDescriptor& pack, std::string& error);
    ~AssetArchive();
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    // The archive's file, or for a descriptor a name for reports ("pack zip at descriptor 7…").
    const std::filesystem::path& file() const { return file_; }
    // `name` is relative to the inner folder, with '/' between folders ("common/hui.png").
    bool contains(const std::string& name) const;
    // The file's bytes; nullopt with `error` (naming the archive and the file) when it is not
    // there, cannot be read whole and intact, or is larger than `maxBytes` (nothing of it is
    // then read, whatever size the archive claims for it).
    std::optional<std::string> read(const std::string& name, std::string& error,
                                    size_t maxBytes = std::numeric_limits<size_t>::max()) const;

private:
    AssetArchive(zip_t* zip, std::filesystem::path file) : zip_(zip), file_(std::move(file)) {}
    // Takes `zip` (opened from `file`) and lists its assets under `inner`.
    static std::unique_ptr<AssetArchive> list(zip_t* zip, const std::filesystem::path& file,
                                              const std::string& inner, std::string& error);

    zip_t* zip_;
    std::filesystem::path file_;
    std::unordered_map<std::string, unsigned long long> entries_;  // name under the inner folder -> index
};

}  // namespace eng
