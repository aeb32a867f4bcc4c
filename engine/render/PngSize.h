// The size of a PNG file read from its header, without decoding it, so that a picture can be
// laid out at load and decoded only when it is first drawn. Checks as much as can be checked
// cheaply: the signature, the header chunk first, and the end chunk last (a cut-off file).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

struct PngSize {
    int width = 0, height = 0;
};

// Nullopt when the file cannot be read or does not look like a whole PNG. Reads only the first
// and last bytes of a file on disk.
std::optional<PngSize> readPngSize(const std::filesystem::path& path);
// The same for a file's bytes (one inside an archive).
std::optional<PngSize> pngSizeOf(std::string_view bytes);

}  // namespace eng
