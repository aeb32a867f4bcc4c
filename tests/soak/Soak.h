// A child hammering the screen: drives a booted game (through the game harness) with seeded random
// input — taps and drags aimed mostly at the centres of nodes that are shown, stray touches, two
// fingers at once, fingers that never lift, cancels, the back key, going to the background and
// back, reward-video answers, scene jumps and random spells of time, and drags a phone interrupts
// half way (the system cancelling the touch, a second finger, a trip to the background). While
// every frame is drawn, the GL context is also lost at random moments (sometimes with memory short
// first), and the frame drawn again in the new context must look as it did. Every input is
// written to a log, so a failing seed can be read back as the exact sequence that led to it; with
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
    // From the first input at or after `from` seconds of game time, every frame is drawn for at
    // least `seconds` (a display needed).
    void drawEveryFrame(double from, double seconds) {
        drawnFrom_ = from;
        drawnSeconds_ = seconds;
    }
    // Lifts every finger still down and checks that the game still answers a child: from wherever
    // it is, the map is reached with the buttons on screen (a dialog's way out, the map button,
    // the title's start), the host answering a video it was asked for; no copy, dim layer or
    // spinner is left behind there.
    void checkReachesTheMap();

    // Inputs sent in each scene.
    const std::map<std::string, int>& scenesSeen() const { return scenesSeen_; }
    // Jumps made to each scene or overlay of the soak's places.
    const std::map<std::string, int>& placesOpened() const { return placesOpened_; }
    size_t inputCount() const { return log_.size(); }
    size_t contextsLost() const { return contextsLost_; }
    // The last `count` inputs, one a line.
    std::string lastInputs(size_t count) const;

private:
    void sendOne();
    bool checkSane();
    void record(std::string line);
    // The next step towards the map from where the game is; false when there is none.
    bool stepTowardsTheMap();
    // What is left on the map that a child could not get past; empty when nothing.
    std::string leftOnTheMap() const;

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
    void interruptedDrag();
    void background();
    void loseContext();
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
    std::map<const eng::Node*, int> tapsOnTheWay_;
    double drawnFrom_ = 0, drawnSeconds_ = 0;
    bool drawing_ = false;
    size_t contextsLost_ = 0;
    bool failed_ = false;
    bool trace_ = false;
};

}  // namespace velk::test
