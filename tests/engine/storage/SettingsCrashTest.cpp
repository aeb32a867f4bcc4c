// Settings written by a process that is killed at arbitrary moments: every later open must
// find a sound file holding, key by key, the last value written or the one before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "storage/Settings.h"

namespace {

namespace fs = std::filesystem;

// Sets a = i, then b = i, for i counting on from what the folder holds, and writes one byte to
// `progress` after each pair is saved. Never returns.
[[noreturn]] void writeForever(const fs::path& folder, int progress) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto& settings = eng::Settings::instance();
    settings.open(folder);
    int i = settings.getInteger("a");
    for (int n = 0; n < 1000000; ++n) {
        ++i;
        settings.setInteger("a", i);
        settings.setInteger("b", i);
        const char done = 1;
        if (::write(progress, &done, 1) != 1) break;
    }
    ::_exit(0);
}

int brokenFilesIn(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().find(".broken") != std::string::npos;
    return n;
}

TEST(SettingsCrash, KilledWritersLeaveOldOrNewValuesNeverABrokenFile) {
    TempFolder folder;
    eng::clearProblems();
    std::mt19937 random(20240611);
    auto& settings = eng::Settings::instance();
    int lastA = 0, cutMidWrite = 0;
    constexpr int kRounds = 60;

    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeForever(folder.path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Let the writer save a few pairs, then spin a varying while so the kill lands at
        // different points of the next write.
        const int pairs = std::uniform_int_distribution<int>(1, 4)(random);
        int seen = 0;
        char byte = 0;
        while (seen < pairs && ::read(pipeEnds[0], &byte, 1) == 1) ++seen;
        volatile unsigned spin = 0;
        const unsigned spins = std::uniform_int_distribution<unsigned>(0, 400000)(random);
        for (unsigned s = 0; s < spins; ++s) spin = spin + 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_EQ(seen, pairs) << "the writer stopped early in round " << round;
        cutMidWrite += fs::exists(folder.path() / "settings.txt.tmp");

        ASSERT_TRUE(settings.open(folder.path()));
        ASSERT_TRUE(settings.lastError().empty()) << "round " << round << ": " << settings.lastError();
        const int a = settings.getInteger("a"), b = settings.getInteger("b");
        ASSERT_TRUE(a == b || a == b + 1) << "round " << round << ": a=" << a << " b=" << b;
        ASSERT_GE(b, lastA + pairs) << "round " << round << ": pairs reported saved were lost";
        lastA = a;
    }
    settings.close();
    EXPECT_EQ(brokenFilesIn(folder.path()), 0);
    EXPECT_EQ(eng::problemCount(), 0u);
    std::printf("%d of %d kills landed inside a write\n", cutMidWrite, kRounds);
}

}  // namespace
