#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace velkcat {

std::string prepareOutput(const std::filesystem::path& path) {
    auto parent = path.parent_path();
    // A bare file name has no parent to create.
    if (parent.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return "cannot create folder '" + parent.string() + "': " + ec.message();
    return {};
}

std::string writeOutput(const std::filesystem::path& path, const std::string& text) {
    if (auto error = prepareOutput(path); !error.empty()) return error;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return writeFailure(path);
    return {};
}

std::string writeFailure(const std::filesystem::path& path) {
    std::string reason = errno ? std::strerror(errno) : "";
    return "cannot write '" + path.string() + "'" + (reason.empty() ? "" : ": " + reason);
}

}  // namespace velkcat
