// Helpers of the show's tests: the game entered at the show with chosen values in the game state.
// The pictures the show borrows from dress-up (the cats' bodies, the worn items) are stood in for
// by copies of pack pictures under their names, in a folder of the test's own searched after the
// pack, so the tests run whatever of that art the pack holds.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/VelkData.h"
#include "app/VelkMainLayer.h"
#include "app/VelkScreenManager.h"
#include "files/FileUtils.h"
#include "scenes/show/ShowView.h"

namespace velk::test {

class StandInPictures {
public:
    // Each name gets a copy of `from` (a pack picture) unless the pack has it.
    StandInPictures(const std::vector<std::string>& names, const std::string& from) {
        auto& files = eng::FileUtils::instance();
        folder_ = std::filesystem::temp_directory_path() /
                  ("velk-show-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        for (const auto& name : names) {
            if (files.exists(name)) continue;
            std::filesystem::create_directories((folder_ / name).parent_path());
            std::filesystem::copy_file(files.fullPathFor(from), folder_ / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        files.addSearchPath(folder_.string());
    }
    ~StandInPictures() { std::filesystem::remove_all(folder_); }
    StandInPictures(const StandInPictures&) = delete;
    StandInPictures& operator=(const StandInPictures&) = delete;

private:
    std::filesystem::path folder_;
};

// Every cat's body, drawn like the spa's body pictures.
inline StandInPictures catBodies() {
    return StandInPictures({"1hl/MAO/maoshen1.png", "1hl/MAO/maoshen2.png", "1hl/MAO/maoshen3.png"},
                           "1hl/xuanmao/shen1.png");
}

class ShowSession {
public:
    explicit ShowSession(HarnessOptions options = {}, std::function<void(VelkData&)> choose = {},
                         std::vector<std::string> items = {})
        : game(options), bodies_(catBodies()), items_(std::move(items), "common/xingxing.png") {
        if (choose) choose(*VelkData::getInstance());
        VelkScreenManager::getInstance()->changeScene(SCENE_SHOW);
        game.clearSounds();
        // Built at 1.0 s; its actions start on the frame after.
        game.step(1.0f);
        game.frames(1);
        game.takeHostCalls();
    }

    std::shared_ptr<ShowView> view() const {
        return std::dynamic_pointer_cast<ShowView>(VelkMainLayer::getInstance()->getUINode());
    }

    GameHarness game;

private:
    StandInPictures bodies_;
    StandInPictures items_;
};

}  // namespace velk::test
