#include "pack/PackArchive.h"

#include <zip.h>

#include "pack/PackError.h"

namespace assetgen {

namespace {
// 2000-01-01 00:00:00 in the DOS form zip entries carry: the date ((year - 1980) << 9 | month
// << 5 | day) and the time 0.
constexpr zip_uint16_t kDosDate = (2000 - 1980) << 9 | 1 << 5 | 1;
constexpr zip_uint16_t kDosTime = 0;
// A regular file, rw-r--r--, in the high half of the external attributes (Unix host).
constexpr zip_uint32_t kFileAttributes = 0100644u << 16;

std::string zipError(zip_t* zip) {
    return zip_strerror(zip);
}
}  // namespace

void writePackArchive(const std::filesystem::path& packDir, const std::set<std::string>& names,
                      const std::filesystem::path& archive) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw PackError("cannot write the archive " + archive.string() + ": " + why);
    }
    auto fail = [&](const std::string& what) {
        std::string why = what + ": " + zipError(zip);
        zip_discard(zip);
        throw PackError("archive " + archive.string() + ": " + why);
    };
    for (const std::string& name : names) {
        const std::string file = (packDir / name).string();
        zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
        if (!source) fail("cannot read " + file);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail("cannot add " + name);
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_file_set_dostime(zip, entry, kDosTime, kDosDate, 0) < 0 ||
            zip_file_set_external_attributes(zip, entry, 0, ZIP_OPSYS_UNIX, kFileAttributes) < 0 ||
            zip_set_file_compression(zip, entry, ZIP_CM_DEFLATE, 9) < 0)
            fail("cannot describe " + name);
    }
    // The archive is written, to a temporary file renamed into place, only here.
    if (zip_close(zip) < 0) fail("cannot finish");
}

}  // namespace assetgen
