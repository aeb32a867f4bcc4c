// Persistent key-value settings (integers and booleans) in one file in the user's data folder.
// Every write is atomic: a temporary file is written, flushed and renamed over the old one, so
// a crash keeps either the old or the new values. A corrupt or truncated file is reported by
// name, the values that could be read are kept, and the broken file is moved aside (never
// silently overwritten). A missing key reads as 0 / false.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace eng {

class Settings {
public:
    static Settings& instance();

    // Uses `folder` (created if needed); an empty path means SDL's preference folder for the game.
    // Returns false when the folder cannot be used; values then live in memory only.
    bool open(const std::filesystem::path& folder);
    const std::filesystem::path& filePath() const { return file_; }
    // Empty when the last open or write went well; otherwise what went wrong, naming the file.
    const std::string& lastError() const { return error_; }

    int getInteger(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value);

private:
    Settings() = default;
    void write();
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    std::string error_;
};

}  // namespace eng
