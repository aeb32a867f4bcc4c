#include "storage/Settings.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "platform/DataFolder.h"
#include "storage/AtomicFile.h"
#include "storage/SettingsText.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.txt";
// Four values take some eighty bytes; a file far larger is not the game's and is not read.
constexpr size_t kMaxFileBytes = 1u << 20;

// The first "<file>.broken-<n>" not yet taken, so an older broken file is never replaced.
fs::path asideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        auto candidate = file;
        candidate += ".broken-" + std::to_string(n);
        // With an error_code, exists returns false on a failed lookup instead of throwing, so a
        // failure also ends the search.
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// Booleans and integers share this reading, so a stored "true" reads as the integer 1 and a stored
// 5 reads as the boolean true.
std::optional<int> asInteger(const std::string& text) {
    if (text == "true") return 1;
    if (text == "false") return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so without the end check "12x" would
    // pass as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Settings& Settings::instance() {
    // Allocated and never deleted, so code running during static destruction can still reach it.
    static Settings* settings = new Settings();
    return *settings;
}

void Settings::close() {
    values_.clear();
    error_.clear();
    file_.clear();
    writable_ = false;
    pending_ = false;
}

bool Settings::open(const std::filesystem::path& folder) {
    close();
    const platform::DataFolder fallback =
        folder.empty() ? platform::defaultDataFolder() : platform::DataFolder{};
    const fs::path dir = folder.empty() ? fallback.path : folder;
    if (dir.empty()) {
        error_ = "no user data folder for the settings: " + fallback.whyNone;
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        error_ = "cannot use settings folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    file_ = dir / kFileName;
    writable_ = true;
    fs::remove(temporaryPathFor(file_), ec);  // left by a write that was cut short
    read();
    return true;
}

void Settings::read() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    auto read = FileUtils::readBytesUpTo(file_, kMaxFileBytes);
    auto& text = read.bytes;
    if (!text) {
        // Unreadable is not the same as empty: replacing it would lose whatever it holds.
        writable_ = false;
        error_ = "cannot read settings file " + file_.string() +
                 (read.tooLarge ? " (larger than " + std::to_string(kMaxFileBytes) + " bytes)" : "") +
                 "; changes are kept in memory only";
        reportProblem(ProblemKind::BrokenFile, error_);
        return;
    }
    auto parsed = parseSettings(*text);
    values_ = std::move(parsed.values);
    if (parsed.problem.empty()) return;

    error_ = "settings file " + file_.string() + " is broken (" + parsed.problem + "); ";
    auto aside = asideName(file_);
    fs::rename(file_, aside, ec);
    if (ec) {
        writable_ = false;
        error_ += "it could not be moved aside (" + ec.message() + "), so changes are kept in memory only";
    } else {
        error_ += "values kept: " + std::to_string(values_.size()) + ", moved the file to " + aside.string();
        // Saved at once, so the values that were rescued do not depend on a later change.
        if (auto failed = writeFile(); !failed.empty()) error_ += "; " + failed;
    }
    reportProblem(ProblemKind::BrokenFile, error_);
}

int Settings::getInteger(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return asInteger(it->second).value_or(fallback);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto value = asInteger(it->second);
    return value ? *value != 0 : fallback;
}

void Settings::setInteger(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void Settings::set(const std::string& key, std::string value) {
    auto [it, added] = values_.try_emplace(key, value);
    if (!added && it->second == value && !pending_) return;
    it->second = std::move(value);
    pending_ = true;
    write();
}

void Settings::update(const std::function<void()>& changes) {
    ++updateDepth_;
    changes();
    --updateDepth_;
    write();
}

void Settings::write() {
    if (!pending_ || updateDepth_ > 0 || file_.empty() || !writable_) return;
    error_ = writeFile();
    pending_ = !error_.empty();
    if (pending_) reportProblem(ProblemKind::Other, error_);
}

std::string Settings::writeFile() const {
    return writeFileAtomically(file_, formatSettings(values_));
}

}  // namespace eng
