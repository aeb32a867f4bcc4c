#include "files/AssetArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

// A failed zip_open leaves only a code and no handle to ask, so a temporary error object turns the
// code into text. The text is copied before zip_error_fini, which may free it.
std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::unique_ptr<AssetArchive> AssetArchive::open(const std::filesystem::path& file, const std::string& inner,
                                                 std::string& error) {
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        error = "the asset archive '" + file.string() + "' cannot be opened: " + describe(code);
        return nullptr;
    }
    return list(zip, file, inner, error);
}

std::unique_ptr<AssetArchive> AssetArchive::openDescriptor(const PackDescriptor& pack, std::string& error) {
    const std::string at = "file descriptor " + std::to_string(pack.fd);
    auto refuse = [&](const std::string& why) {
        error = "the asset pack at " + at + " cannot be read: " + why;
        return nullptr;
    };
    struct stat info {};
    if (pack.fd < 0 || fstat(pack.fd, &info) != 0)
        return refuse(pack.fd < 0 ? "no descriptor was given" : std::string(std::strerror(errno)));
    if (!S_ISREG(info.st_mode)) return refuse("it is not open on a file");
    const long long size = info.st_size;
    if (pack.offset < 0 || pack.length < -1)
        return refuse("offset " + std::to_string(pack.offset) + " and length " + std::to_string(pack.length) +
                      " do not name bytes of a file");
    const long long length = pack.length == -1 ? size - pack.offset : pack.length;
    if (pack.offset > size || length > size - pack.offset)
        return refuse("bytes " + std::to_string(pack.offset) + " to " + std::to_string(pack.offset + length) +
                      " lie beyond the end of the file (" + std::to_string(size) + " bytes)");
    const std::string label = "pack zip at " + at + " (" + std::to_string(length) + " bytes from byte " +
                              std::to_string(pack.offset) + ")";

    // A duplicate of our own, so that the caller's descriptor may close; libzip closes the duplicate.
    const int own = fcntl(pack.fd, F_DUPFD_CLOEXEC, 0);
    FILE* file = own < 0 ? nullptr : fdopen(own, "rb");
    if (!file) {
        const std::string why = std::strerror(errno);
        if (own >= 0) close(own);
        return refuse(why);
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_filep_create(file, static_cast<zip_uint64_t>(pack.offset), length, &zipError);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!zip) {
        const std::string why = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        if (source)
            zip_source_free(source);  // closes the file
        else
            fclose(file);
        error = "the asset " + label + " cannot be opened: " + why;
        return nullptr;
    }
    zip_error_fini(&zipError);
    return list(zip, label, "", error);
}

std::unique_ptr<AssetArchive> AssetArchive::list(zip_t* zip, const std::filesystem::path& file,
                                                 const std::string& inner, std::string& error) {
    std::unique_ptr<AssetArchive> archive(new AssetArchive(zip, file));
    std::string prefix = inner.empty() ? std::string() : inner + "/";
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        if (!raw) continue;
        std::string name = raw;
        if (name.starts_with("./")) name.erase(0, 2);
        // Folders are entries ending in '/'; they hold no asset.
        if (name.empty() || name.back() == '/' || !name.starts_with(prefix)) continue;
        archive->entries_.emplace(name.substr(prefix.size()), static_cast<unsigned long long>(i));
    }
    if (!inner.empty() && archive->entries_.empty()) {
        error = "the asset archive '" + file.string() + "' has no folder '" + inner + "'";
        return nullptr;
    }
    return archive;
}

AssetArchive::~AssetArchive() {
    zip_discard(zip_);
}

bool AssetArchive::contains(const std::string& name) const {
    return entries_.contains(name);
}

std::optional<std::string> AssetArchive::read(const std::string& name, std::string& error,
                                              size_t maxBytes) const {
    auto entry = entries_.find(name);
    if (entry == entries_.end()) {
        error = "'" + name + "' is not in the asset archive '" + file_.string() + "'";
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) {
        error = "'" + name + "' in the asset archive '" + file_.string() + "' cannot be read: " + why;
        return std::nullopt;
    };
    zip_stat_t stat;
    if (zip_stat_index(zip_, entry->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return fail(zip_strerror(zip_));
    // Compared before the buffer is allocated, because the size is only what the archive claims.
    if (stat.size > maxBytes) return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    zip_file_t* member = zip_fopen_index(zip_, entry->second, 0);
    if (!member) return fail(zip_strerror(zip_));
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    // An empty file skips this read, but the one-byte read below still runs for it.
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(member, bytes.data(), bytes.size());
    // Reading to the end is what checks the checksum: one byte more must find nothing.
    char beyond;
    zip_int64_t extra = got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(member, &beyond, 1) : 0;
    // The message belongs to the open member, so it is copied before zip_fclose.
    std::string why = got < 0 || extra < 0 ? zip_file_strerror(member) : std::string();
    zip_fclose(member);
    if (!why.empty()) return fail(why);
    // If 100 bytes are promised and 60 come out, extra stays 0 and the report says "60 of 100".
    // One byte too many gives "101 of 100".
    if (got != static_cast<zip_int64_t>(bytes.size()) || extra != 0)
        return fail("its data is damaged (" + std::to_string(got + extra) + " of " +
                    std::to_string(bytes.size()) + " bytes came out)");
    return bytes;
}

}  // namespace eng
