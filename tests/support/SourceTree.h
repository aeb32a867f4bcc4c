// Files of the source tree that tests read (fixtures, the engine's own sources), found from the
// tree's root, which the build passes in as VELK_SOURCE_DIR. __FILE__ cannot serve: the build
// writes source paths relative to the tree (so that builds at any path are the same, and ccache
// shares its results between checkouts), and tests run in folders of their own.
#pragma once

#include <filesystem>

inline std::filesystem::path sourceTree(const std::filesystem::path& relative) {
    return std::filesystem::path(VELK_SOURCE_DIR) / relative;
}
