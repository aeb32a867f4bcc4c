#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {
namespace {

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double timeMs(const std::function<void()>& frame, Clock clock = Clock::Wall) {
    if (clock == Clock::ProcessCpu) {
        const double t0 = processCpuMs();
        frame();
        return processCpuMs() - t0;
    }
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    // Only the middle element has to be in place, so a full sort is not needed. An even count
    // takes the upper of the two middle values: the third smallest of four.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

}  // namespace

double medianFrameMs(const std::function<void()>& frame, int frames) {
    frame();  // warm-up: first uploads, driver shader variants
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) ms.push_back(timeMs(frame));
    return median(std::move(ms));
}

FramePair interleavedMedians(const std::function<void()>& first, const std::function<void()>& second,
                             int rounds, int framesPerRound, Clock clock) {
    first();
    second();
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool firstNow = (r + turn) % 2 == 0;
            for (int f = 0; f < framesPerRound; ++f)
                (firstNow ? a : b).push_back(timeMs(firstNow ? first : second, clock));
        }
    }
    return {median(std::move(a)), median(std::move(b))};
}

}  // namespace bench
