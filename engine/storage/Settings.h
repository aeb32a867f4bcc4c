// Persistent key-value settings (integers and booleans) in one file, "settings.txt", in the
// user's data folder. Every write is atomic: a temporary file in the same folder is written,
// flushed to disk and renamed over the old one, so a crash keeps either the old or the new
// values. The file is plain text, one value a line between a header and a trailer that counts
// the values, so a truncated file is told from a complete one:
//
//     #velk-settings 1
//     coin=57
//     openMapStep3=true
//     #end 2
//
// Keys are stored with '%', '=', '#' and control bytes written as %XX. A corrupt or truncated
// file is reported by name, the values on its complete, well-formed lines are kept, and the
// file is moved aside as "settings.txt.broken-<n>" (never silently overwritten). A missing key
// reads as 0 / false, or the fallback given.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace eng {

class Settings {
public:
    static Settings& instance();

    // Uses `folder` (created if needed); an empty path means the platform's default data folder
    // (platform/DataFolder.h). Reads the file there afresh, dropping values held before. Returns
    // false when the folder cannot be used; values then live in memory only.
    bool open(const std::filesystem::path& folder);
    // Forgets the file and every value; until the next open, values live in memory only.
    void close();
    const std::filesystem::path& filePath() const { return file_; }
    // Empty when the last open or write went well; otherwise what went wrong, naming the file.
    const std::string& lastError() const { return error_; }

    int getInteger(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    // Each set that changes a value writes the whole file at once; one that leaves the value as
    // it is writes nothing.
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    // Runs `changes` (sets of this store) and then writes the file once, if anything changed: the
    // values it sets are saved all together or, when the write fails or the process dies first,
    // not at all. Nested calls write when the outermost one ends.
    void update(const std::function<void()>& changes);

private:
    Settings() = default;
    void set(const std::string& key, std::string value);
    void read();
    // Writes the file when values differ from what it holds and no update is under way.
    void write();
    std::string writeFile() const;
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    std::string error_;
    // False when a broken file could not be moved aside: it stays as it is rather than be replaced.
    bool writable_ = false;
    // Values changed since the file was last written (a failed write keeps them pending).
    bool pending_ = false;
    int updateDepth_ = 0;
};

}  // namespace eng
