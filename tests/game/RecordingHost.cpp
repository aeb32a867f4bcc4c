#include "RecordingHost.h"

namespace velk::test {

std::string RecordingHost::callString(const std::string& method) {
    calls_.push_back(method);
    if (method != "getSDPictures") {
        auto answer = answers_.find(method);
        return answer == answers_.end() ? std::string() : answer->second;
    }
    std::filesystem::create_directories(picturesDir_);
    lastPicture_ = picturesDir_ / ("picture-" + std::to_string(++pictures_) + ".png");
    return lastPicture_.string();
}

}  // namespace velk::test
