// The fixture of the playthroughs: runs the real velkcat binary headless at 768 x 1024 on a script
// from scripts/, in the test's own output folder (build/.../tests/playthrough/output/<Suite>.<Test>,
// emptied when the test starts and kept afterwards), with a fresh temporary data folder and the
// simulated host's log in host.log. Everything the script writes lands in the output folder.
// A run must end with exit status 0 and, unless the test expects them, without problem reports.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Dump.h"
#include "TempFolder.h"
#include "render/Image.h"

namespace velk::playthrough {

// Where a run plays.
struct Where {
    // The run's folder inside the test's output folder ("" is the output folder itself).
    std::string folder;
    // The data folder inside the test's temporary folder.
    std::string data = "data";
    // Problem reports on stderr are part of what the test checks, not a failure of the run.
    bool problemsExpected = false;
};

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override;

    // Plays scripts/<script>; check with ASSERT_NO_FATAL_FAILURE(play(...)).
    void play(const std::string& script, const Where& where = {});

    std::filesystem::path output(const std::string& file = {}) const { return output_ / file; }
    std::filesystem::path dataDir(const std::string& name = "data") const { return temporary_ / name; }
    // What the last run wrote on stderr, and its "velk: <kind>: ..." problem reports.
    const std::string& runErrors() const { return errors_; }
    std::vector<std::string> problemReports() const;

    Dump dump(const std::string& file) const { return Dump(output(file)); }
    Json state(const std::string& file) const { return readJson(output(file)); }
    std::string sceneIn(const std::string& stateFile) const;
    // The lines of host.log in a run folder without their "host: " prefix; hostCalls leaves out
    // the host's own reward-video notices ("reward video ready", ...).
    std::vector<std::string> hostLines(const std::string& folder = {}) const;
    std::vector<std::string> hostCalls(const std::string& folder = {}) const;
    // A screenshot, or nullopt after a failure naming the file.
    std::optional<eng::Image> screenshot(const std::string& file) const;

private:
    std::filesystem::path output_;
    // A failed test keeps its data folder to look at; the output folder is always kept.
    TempFolder temporary_{TempFolder::WhenFailed::Keep};
    std::string errors_;
};

}  // namespace velk::playthrough
