// The pack as one zip archive, which the engine reads as an asset root just as it reads the
// folder (the way a phone app reads assets from inside its package). The archive depends on the
// files' bytes alone: entries in the order given, each dated 2000-01-01 00:00 with plain file
// permissions and no extra fields (no access or change times, no owner), deflated by zlib at
// one level, so two builds of the same pack give the same archive byte for byte.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace assetgen {

// Writes `archive` (replacing any earlier one whole, or leaving it as it was on failure) from
// the files `names` under `packDir`; throws PackError naming what failed.
void writePackArchive(const std::filesystem::path& packDir, const std::set<std::string>& names,
                      const std::filesystem::path& archive);

}  // namespace assetgen
