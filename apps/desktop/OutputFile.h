// Files the runner writes on request (screenshots, dumps, the host log): a relative path is
// taken from the current folder, and missing parent folders are made first.
#pragma once

#include <filesystem>
#include <string>

namespace velkcat {

// Makes the parent folders of `path`; returns what went wrong (naming the folder), or "".
std::string prepareOutput(const std::filesystem::path& path);
// Writes `text` to `path` whole; returns what went wrong (naming the file), or "".
std::string writeOutput(const std::filesystem::path& path, const std::string& text);
// What a failed write to `path` says: the file and the system's reason ("No space left on device").
std::string writeFailure(const std::filesystem::path& path);

}  // namespace velkcat
