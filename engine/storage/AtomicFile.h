// Crash-safe replacement of a whole file: the bytes go to "<file>.tmp" in the same folder, are
// flushed to disk, and the temporary file is renamed over the old one (then the folder itself is
// flushed so the rename survives a power cut). A process killed at any moment leaves either the
// old file or the new one in place, never a mix; at worst a stale "<file>.tmp" stays behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Empty when the file now holds `bytes`; otherwise what failed, naming the file. On failure the
// old file is left as it was.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);
std::filesystem::path temporaryPathFor(const std::filesystem::path& file);

}  // namespace eng
