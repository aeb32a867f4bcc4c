// The tests' host application: remembers, in order, every host call the game makes. String
// calls are recorded too; "getSDPictures" answers a fresh file in a pictures folder, as a phone's
// host would.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/Host.h"

namespace velk::test {

class RecordingHost : public eng::Host {
public:
    explicit RecordingHost(std::filesystem::path picturesDir) : picturesDir_(std::move(picturesDir)) {}

    void call(const std::string& method) override { calls_.push_back(method); }
    std::string callString(const std::string& method) override;
    // What a string call other than "getSDPictures" answers from now on ("" until said).
    void answer(const std::string& method, std::string value) { answers_[method] = std::move(value); }

    std::vector<std::string>& calls() { return calls_; }
    const std::filesystem::path& lastPicture() const { return lastPicture_; }

private:
    std::filesystem::path picturesDir_;
    std::filesystem::path lastPicture_;
    std::vector<std::string> calls_;
    std::map<std::string, std::string> answers_;
    int pictures_ = 0;
};

}  // namespace velk::test
