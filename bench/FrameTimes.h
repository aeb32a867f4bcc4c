// Frame timing that holds on a shared machine: many frames, each timed on its own, summed up by
// the median (a frame stolen by another process moves it little), and two programs measured in
// interleaved rounds, so that a change of machine load hits both alike.
#pragma once

#include <functional>

namespace bench {

struct FramePair {
    double firstMs = 0, secondMs = 0;
};

// The median of `frames` timed calls of `frame`, in milliseconds.
double medianFrameMs(const std::function<void()>& frame, int frames);
// What a frame is timed by: the wall clock, or the CPU time of the whole process (every thread,
// the driver's rasteriser threads included: what a frame costs the battery).
enum class Clock { Wall, ProcessCpu };

// `rounds` rounds of `framesPerRound` frames of each, the one going first alternating; the
// median frame of each over all rounds.
FramePair interleavedMedians(const std::function<void()>& first, const std::function<void()>& second,
                             int rounds = 30, int framesPerRound = 6, Clock clock = Clock::Wall);

}  // namespace bench
