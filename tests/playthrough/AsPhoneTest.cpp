// The whole run played as a phone plays it (velkcat --as-phone: the game driven through the
// native entries a phone app's GL view calls, drawing every frame into its own GL context), with
// the context lost and a new one made, and memory short, before every picture taken: every
// scene, every render texture (the made-up face, the saved picture) is drawn anew from the pack,
// and each picture looks as the reviewed reference pictures of the normal run do.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Playthrough.h"
#include "References.h"

namespace velk::playthrough {
namespace {

namespace fs = std::filesystem;

const char* const kStages[] = {"whole-run-start.txt",  "spa-grooming.txt",    "whole-run-feeding.txt",
                               "whole-run-makeup.txt", "whole-run-dress.txt", "whole-run-show.txt",
                               "whole-run-map.txt"};

class AsPhone : public Playthrough {
protected:
    // Writes the whole run's script into `folder`, and plays it there; fails on a non-zero exit.
    // A run as a phone loses its context (and is short of memory) before every screenshot.
    void playWholeRun(const std::string& folder, bool asPhone) {
        const fs::path at = output(folder);
        fs::create_directories(at);
        std::ofstream script(at / "whole-run.txt");
        for (const char* stage : kStages) {
            std::ifstream in(fs::path(PLAYTHROUGH_SCRIPTS) / stage);
            for (std::string line; std::getline(in, line);) {
                if (asPhone && line.starts_with("screenshot ")) script << "low-memory\nlose-context\n";
                script << line << "\n";
            }
        }
        script.close();
        const std::string command = "cd '" + at.string() + "' && '" VELKCAT_BINARY "' --headless" +
                                    (asPhone ? " --as-phone" : "") +
                                    " --assets '" VELK_ASSET_DIR "' --script whole-run.txt --data-dir '" +
                                    dataDir(folder).string() + "' >stdout.txt 2>stderr.txt";
        ASSERT_EQ(std::system(command.c_str()), 0) << (at / "stderr.txt");
    }
};

TEST_F(AsPhone, TheWholeRunWithTheContextLostInEverySceneLooksAsTheNormalRun) {
    ASSERT_NO_FATAL_FAILURE(playWholeRun("phone", true));
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(output("phone"))) {
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        EXPECT_TRUE(matchesReference(output("phone"), PLAYTHROUGH_REFERENCES, entry.path().stem().string()));
    }
    // The run's sixteen screenshots.
    EXPECT_EQ(pictures, 16);
}

}  // namespace
}  // namespace velk::playthrough
