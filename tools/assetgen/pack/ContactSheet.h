// A contact sheet: every picture of a pack on one PNG, each scaled to fit its cell over a
// checkerboard (so transparency shows) with its file name under it. It is how a person checks
// the art: each picture must be recognisable at a glance.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace assetgen {

// Writes the sheet of the pictures among `files` (pack names under `packDir`) to `out`.
void writeContactSheet(const std::filesystem::path& packDir, const std::set<std::string>& files,
                       const std::filesystem::path& out);

}  // namespace assetgen
