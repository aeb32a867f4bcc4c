// A child hammering the screen: drives a booted game (through the game harness) with seeded random
// input — taps and drags aimed mostly at the centres of nodes that are shown, stray touches, two
// fingers at once, fingers that never lift, cancels, the back key, going to the background and
// back, reward-video answers, scene jumps and random spells of time. Every input is written to a
// log, so a failing seed can be read back as the exact sequence that led to it; with
// VELK_SOAK_TRACE set each input is also printed as it is sent, which survives a crash.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/Math.h"

namespace velk::test {

class Soak {
public:
    Soak(GameHarness& game, uint32_t seed, eng::Size window);

    // Sends random inputs until `seconds` of game time have passed, checking after each one that
    // the game is sane; stops at the first failure (reported through GoogleTest).
    void run(double seconds);
    // Lifts every finger still down and checks that the game still switches scenes on request.
    void checkStillResponds();

    // Inputs sent in each scene.
    const std::map<std::string, int>& scenesSeen() const { return scenesSeen_; }
    // Jumps made to each scene or overlay of the soak's places.
    const std::map<std::string, int>& placesOpened() const { return placesOpened_; }
    size_t inputCount() const { return log_.size(); }
    // The last `count` inputs, one a line.
    std::string lastInputs(size_t count) const;

private:
    void sendOne();
    bool checkSane();
    void record(std::string line);

    eng::Vec2 randomPoint();
    // The centre of a random shown node of the running scene, or a random point if none.
    eng::Vec2 nodeCentre();
    eng::Vec2 target();
    float randomSeconds(float most);
    bool chance(double p);

    void tap();
    void drag();
    void twoFingers();
    void stuckFinger();
    void cancel();
    void background();
    void rewardVideo();
    void answerVideo();
    void jump();
    void idle();

    GameHarness& game_;
    std::mt19937 rng_;
    eng::Size window_;
    std::vector<std::string> log_;
    std::vector<int> fingersDown_;
    int nextFinger_ = 10;
    size_t videosAnswered_ = 0;
    std::map<std::string, int> scenesSeen_;
    std::map<std::string, int> placesOpened_;
    bool failed_ = false;
    bool trace_ = false;
};

}  // namespace velk::test
