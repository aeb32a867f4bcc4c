/*
 * Replaces a file so that readers see either the old content or the complete new one. The bytes go
 * to a temporary neighbour, are synced to disk, and only then renamed over the target.
 */
#include "storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

// Reads errno, so call it right after the failing call.
std::string failure(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part: if 4096 of 10000 bytes go out, the loop continues with 5904.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Some file systems refuse fsync on a folder; the rename has happened by then, so that is no failure.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Staying in the same folder lets rename replace the file in one step.
std::filesystem::path temporaryPathFor(const std::filesystem::path& file) {
    auto tmp = file;
    tmp += ".tmp";
    return tmp;
}

std::string writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const auto tmp = temporaryPathFor(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot create", tmp);
    std::string error;
    // Syncing precedes the rename, or a power cut could leave the new name on unwritten data.
    if (!writeAll(fd, bytes)) {
        error = failure("cannot write", tmp);
    } else if (::fsync(fd) != 0) {
        error = failure("cannot flush", tmp);
    }
    // Closes even after an error, keeping the first message.
    if (::close(fd) != 0 && error.empty()) error = failure("cannot close", tmp);
    if (error.empty() && std::rename(tmp.c_str(), file.c_str()) != 0) error = failure("cannot replace", file);
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    syncFolder(file.parent_path());
    return {};
}

}  // namespace eng
