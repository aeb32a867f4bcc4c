// The tests' host application: remembers, in order, every host call the game makes. String
// calls are recorded too; "getSDPictures" answers a fresh file in a pictures folder, as a phone's
// host would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/Host.h"

namespace velk::test {

class RecordingHost : public eng::Host {
public:
    explicit RecordingHost(std::filesystem::path picturesDir) : picturesDir_(std::move(picturesDir)) {}

    void call(const std::string& method) override { calls_.push_back(method); }
    std::string callString(const std::string& method) override;

    std::vector<std::string>& calls() { return calls_; }
    const std::filesystem::path& lastPicture() const { return lastPicture_; }

private:
    std::filesystem::path picturesDir_;
    std::filesystem::path lastPicture_;
    std::vector<std::string> calls_;
    int pictures_ = 0;
};

}  // namespace velk::test
