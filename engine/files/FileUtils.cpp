#include "files/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "core/Diagnostics.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset.
std::filesystem::path defaultRoot() {
    const char* env = std::getenv("VELK_ASSETS");
    return env && *env ? fs::path(env) : fs::path();
}

// Only regular files (or links to them) count: a folder that shares a picture's name must not
// shadow the picture further down the search order.
bool isFile(const fs::path& path) {
    // With an error code, a path that cannot be examined answers false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string utf8(const fs::path& path) {
    auto s = path.u8string();
    return {s.begin(), s.end()};
}

// The archive file a root lies in, and the folder inside it: the root itself when it is a file,
// else its nearest parent that is a file ("app.apk" of "app.apk/assets"). Nothing for a folder.
std::optional<std::pair<fs::path, std::string>> archiveOf(const fs::path& root) {
    std::error_code ec;
    if (root.empty() || fs::is_directory(root, ec)) return std::nullopt;
    fs::path inner;
    // For "app.apk/assets" the first step finds nothing on disk and sets inner to "assets/", then
    // "app.apk" is a file and the pair is returned. A relative path ends the loop when it becomes
    // empty, an absolute one at "/", which is its own parent.
    for (fs::path at = root; !at.empty() && at != at.parent_path(); at = at.parent_path()) {
        if (fs::is_regular_file(at, ec)) return std::make_pair(at, inner.generic_string());
        if (fs::exists(at, ec)) return std::nullopt;  // a folder (or device) above: not in an archive
        inner = at.filename() / inner;
    }
    return std::nullopt;
}

// A name as reports quote it: its first bytes only, however long it is.
std::string quotedName(std::string_view name) {
    constexpr size_t kShown = 120;
    if (name.size() <= kShown) return "\"" + std::string(name) + "\"";
    size_t cut = kShown;  // not inside a UTF-8 character
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(name.substr(0, cut)) + "...\" (" + std::to_string(name.size()) + " bytes)";
}

}  // namespace

FileUtils& FileUtils::instance() {
    // Never deleted, so code running while other statics are destroyed can still use it.
    static FileUtils* utils = new FileUtils();
    return *utils;
}

FileUtils::FileUtils() {
    setAssetRoot(defaultRoot());
}

bool FileUtils::setAssetRoot(const std::filesystem::path& root) {
    root_ = root;
    archive_.reset();
    auto archive = archiveOf(root);
    if (!archive) return true;
    std::string inner = archive->second;
    // Joining a name with an empty path leaves a trailing slash ("assets/"). AssetArchive::open
    // adds its own, and "assets//" would match no entry.
    if (!inner.empty() && inner.back() == '/') inner.pop_back();
    std::string error;
    archive_ = AssetArchive::open(archive->first, inner, error);
    if (!archive_) reportProblem(ProblemKind::BrokenFile, error);
    return archive_ != nullptr;
}

void FileUtils::setAssetArchive(std::unique_ptr<AssetArchive> archive) {
    root_ = archive ? archive->file() : fs::path();
    archive_ = std::move(archive);
}

bool FileUtils::isReadableRoot() const {
    if (archive_) return true;
    std::error_code ec;
    const fs::path folder = root_.empty() ? fs::path(".") : root_;
    if (!fs::is_directory(folder, ec)) return false;
    fs::directory_iterator entries(folder, ec);
    return !ec;
}

// Works on the path's text alone, as nothing on disk lies below an archive file. Under root
// "pack.zip", "pack.zip/common/../hui.png" gives "hui.png". The root itself and paths leading out
// of it give "", which callers take as "look on disk".
std::string FileUtils::archiveName(const fs::path& path) const {
    if (!archive_) return {};
    auto inside = path.lexically_normal().lexically_relative(root_.lexically_normal());
    auto name = inside.generic_string();
    if (inside.empty() || name == "." || name.starts_with("..")) return {};
    return name;
}

bool FileUtils::isAsset(const fs::path& candidate) const {
    if (!archive_) return isFile(candidate);
    auto name = archiveName(candidate);
    return name.empty() ? isFile(candidate) : archive_->contains(name);
}

void FileUtils::addSearchPath(const std::string& path) {
    // A repeated path keeps its first position, so adding it again does not change the search
    // order.
    if (path.empty() || std::find(searchPaths_.begin(), searchPaths_.end(), path) != searchPaths_.end())
        return;
    searchPaths_.push_back(path);
}

bool FileUtils::isInsideRoot(std::string_view name) {
    fs::path asked{std::string(name)};
    if (asked.has_root_path()) return false;
    int depth = 0;
    for (const auto& part : asked) {
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
    }
    return true;
}

std::string FileUtils::refusalOf(std::string_view name, std::string_view kind) {
    if (isInsideRoot(name)) return {};
    return std::string(kind) + " " + quotedName(name) +
           " refused: asset names stay inside the asset root (no absolute names, no \"..\" climbing out)";
}

std::filesystem::path FileUtils::fullPathFor(std::string_view name) const {
    if (name.empty()) return {};
    fs::path asked{std::string(name)};
    if (asked.is_absolute()) return isAsset(asked) ? asked : fs::path();
    if (!isInsideRoot(name)) return {};
    if (auto direct = root_ / asked; isAsset(direct)) return direct;
    for (const auto& searchPath : searchPaths_) {
        // An absolute search path stays as it is: operator/ replaces the root with it.
        if (auto candidate = root_ / fs::path(searchPath) / asked; isAsset(candidate)) return candidate;
    }
    return {};
}

std::filesystem::path FileUtils::find(std::string_view name, std::string_view kind) const {
    auto path = fullPathFor(name);
    if (!path.empty()) return path;
    if (fs::path asked{std::string(name)}; !name.empty() && !asked.is_absolute() && !isInsideRoot(name)) {
        reportProblem(ProblemKind::MissingFile, refusalOf(name, kind));
        return {};
    }
    std::string tried = root_.empty() ? std::string("current folder") : utf8(root_);
    for (const auto& searchPath : searchPaths_) tried += ", " + utf8(root_ / fs::path(searchPath));
    reportProblem(ProblemKind::MissingFile,
                  std::string(kind) + " " + quotedName(name) + " not found (looked in " + tried + ")");
    return {};
}

std::optional<std::string> FileUtils::readFile(std::string_view name, size_t maxBytes) const {
    auto path = find(name);
    if (path.empty()) return std::nullopt;
    return readPath(path, maxBytes);
}

std::optional<std::string> FileUtils::readPath(const std::filesystem::path& path, size_t maxBytes) const {
    // A failure inside the archive is reported as a broken file, while an unreadable file on disk
    // counts as missing.
    if (auto name = archiveName(path); !name.empty()) {
        std::string error;
        auto bytes = archive_->read(name, error, maxBytes);
        if (!bytes) reportProblem(ProblemKind::BrokenFile, error);
        return bytes;
    }
    auto read = readBytesUpTo(path, maxBytes);
    if (read.tooLarge)
        reportProblem(ProblemKind::BrokenFile, "\"" + utf8(path) + "\" is larger than " +
                                                   std::to_string(maxBytes) + " bytes; not read");
    else if (!read.bytes)
        reportProblem(ProblemKind::MissingFile, "\"" + utf8(path) + "\" exists but cannot be read");
    // A member of a local is not moved by a plain return, so without std::move all the bytes would
    // be copied.
    return std::move(read.bytes);
}

std::optional<std::string> FileUtils::readBytes(const std::filesystem::path& path) {
    return readBytesUpTo(path, std::numeric_limits<size_t>::max()).bytes;
}

FileUtils::LimitedRead FileUtils::readBytesUpTo(const std::filesystem::path& path, size_t maxBytes) {
    // A regular file says its size: one too large is refused unread.
    std::error_code ec;
    // file_size answers its largest value when it fails, which would look too large. Testing ec
    // last lets such a file go on to fopen, which decides.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) > maxBytes && !ec)
        return {std::nullopt, true};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    std::string bytes;
    char buffer[16384];
    size_t n = 0;
    bool tooLarge = false;
    while (!tooLarge && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // bytes never grows beyond maxBytes, so the subtraction cannot wrap. With a limit of
        // 20000, a first full chunk of 16384 leaves 3616, and a second full chunk ends the loop
        // without being kept.
        tooLarge = n > maxBytes - bytes.size();
        if (!tooLarge) bytes.append(buffer, n);
    }
    // fread answers 0 both at the end and on an error. Only ferror tells them apart, and it must
    // be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge) return {std::nullopt, true};
    if (failed) return {};
    return {std::move(bytes), false};
}

void FileUtils::reset() {
    setAssetRoot(defaultRoot());
    searchPaths_.clear();
}

}  // namespace eng
