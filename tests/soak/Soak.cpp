#include "Soak.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "SoakPlaces.h"
#include "app/GameEntry.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "nodes/Layer.h"
#include "services/layouts/ScreenFit.h"
#include "state/CurrentScene.h"

namespace velk::test {
namespace {

// A child's habits: how often each kind of input comes; some come only while every frame is drawn.
struct Habit {
    int weight;
    void (Soak::*send)();
    bool whileDrawing = false;
};

// Pixels that differ between two frames of one size, and where the first one is.
struct Difference {
    size_t pixels = 0;
    int x = 0, y = 0;
};
Difference differenceOf(const eng::Image& a, const eng::Image& b) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) return {static_cast<size_t>(-1)};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && d.pixels++ == 0) d.x = x, d.y = y;
    return d;
}

// Only nodes a finger can see: the walk stops at a hidden or fully transparent node, so every node
// collected has its whole chain of parents shown.
void collectShown(const eng::NodePtr& node, eng::Size window, std::vector<eng::NodePtr>& out) {
    if (!node->isVisible() || node->getOpacity() == 0) return;
    auto box = node->getWorldBoundingBox();
    auto c = box.center();
    if (box.size.width > 0 && box.size.height > 0 && c.x >= 0 && c.y >= 0 && c.x < window.width &&
        c.y < window.height)
        out.push_back(node);
    for (auto& child : node->getChildren()) collectShown(child, window, out);
}

std::string point(eng::Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

size_t assetProblems() {
    return eng::problemCount(eng::ProblemKind::MissingFile) +
           eng::problemCount(eng::ProblemKind::MissingNode) + eng::problemCount(eng::ProblemKind::BrokenFile);
}

}  // namespace

Soak::Soak(GameHarness& game, uint32_t seed, eng::Size window)
    : game_(game), window_(window), trace_(std::getenv("VELK_SOAK_TRACE") != nullptr) {
    // The window joins the seed, so one seed plays differently on every screen.
    std::seed_seq mixed{seed, static_cast<uint32_t>(window.width), static_cast<uint32_t>(window.height)};
    rng_.seed(mixed);
}

void Soak::record(std::string line) {
    std::ostringstream out;
    out << "t=" << game_.time() << " " << line;
    log_.push_back(out.str());
    if (trace_) std::fprintf(stderr, "soak: %s\n", log_.back().c_str());
}

std::string Soak::lastInputs(size_t count) const {
    std::string out;
    for (size_t i = log_.size() > count ? log_.size() - count : 0; i < log_.size(); ++i)
        out += log_[i] + "\n";
    return out;
}

bool Soak::chance(double p) {
    return std::bernoulli_distribution(p)(rng_);
}

float Soak::randomSeconds(float most) {
    return std::uniform_real_distribution<float>(0, most)(rng_);
}

eng::Vec2 Soak::randomPoint() {
    // Now and then a touch lands just off the screen's edge, as a finger sliding off it does.
    float margin = chance(0.05) ? 20.0f : 0.0f;
    std::uniform_real_distribution<float> x(-margin, window_.width + margin);
    std::uniform_real_distribution<float> y(-margin, window_.height + margin);
    return {x(rng_), y(rng_)};
}

eng::Vec2 Soak::nodeCentre() {
    std::vector<eng::NodePtr> shown;
    collectShown(eng::Director::instance().getRunningScenePtr(), window_, shown);
    if (shown.empty()) return randomPoint();
    // Later nodes are drawn on top, which is where the buttons and tools are: lean towards them.
    auto n = shown.size();
    size_t pick = std::max(std::uniform_int_distribution<size_t>(0, n - 1)(rng_),
                           std::uniform_int_distribution<size_t>(0, n - 1)(rng_));
    return GameHarness::centreOf(*shown[pick]);
}

eng::Vec2 Soak::target() {
    return chance(0.85) ? nodeCentre() : randomPoint();
}

void Soak::tap() {
    auto at = target();
    // Zero frames held puts the press and the release in the same frame.
    int held = std::uniform_int_distribution<int>(0, 20)(rng_);
    record("tap " + point(at) + " held " + std::to_string(held) + " frames");
    game_.touchDown(at);
    game_.frames(held);
    game_.touchUp(at);
    game_.frames(1);
}

void Soak::drag() {
    auto from = nodeCentre();
    auto to = chance(0.6) ? nodeCentre() : randomPoint();
    float seconds = 0.05f + randomSeconds(1.5f);
    record("drag " + point(from) + " to " + point(to) + " over " + std::to_string(seconds) + " s");
    game_.dragAt(from, to, seconds);
}

void Soak::twoFingers() {
    auto a = target();
    auto b = target();
    auto aTo = target();
    auto bTo = target();
    bool sameFrame = chance(0.5);
    record("two fingers " + point(a) + " -> " + point(aTo) + " and " + point(b) + " -> " + point(bTo) +
           (sameFrame ? " down in one frame" : ""));
    game_.touchDown(a, 1);
    if (!sameFrame) game_.frames(1);
    game_.touchDown(b, 2);
    game_.frames(1);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        float f = static_cast<float>(i) / kSteps;
        game_.touchMove(a + (aTo - a) * f, 1);
        game_.touchMove(b + (bTo - b) * f, 2);
        game_.frames(1);
    }
    bool firstUpFirst = chance(0.5);
    game_.touchUp(firstUpFirst ? aTo : bTo, firstUpFirst ? 1 : 2);
    game_.frames(1);
    game_.touchUp(firstUpFirst ? bTo : aTo, firstUpFirst ? 2 : 1);
    game_.frames(1);
}

void Soak::stuckFinger() {
    // A finger resting on the screen that never lifts; the next inputs come with other fingers.
    if (fingersDown_.size() >= 3) {
        int id = fingersDown_.front();
        fingersDown_.erase(fingersDown_.begin());
        record("finger " + std::to_string(id) + " finally lifts");
        game_.touchUp(randomPoint(), id);
        game_.frames(1);
        return;
    }
    auto at = target();
    int id = nextFinger_++;
    fingersDown_.push_back(id);
    record("finger " + std::to_string(id) + " down at " + point(at) + " and stays");
    game_.touchDown(at, id);
    game_.frames(1);
    game_.touchMove(at + eng::Vec2(5, 5), id);
    game_.frames(1);
}

void Soak::cancel() {
    auto from = target();
    auto to = target();
    int moves = std::uniform_int_distribution<int>(0, 10)(rng_);
    record("cancelled touch " + point(from) + " -> " + point(to) + " after " + std::to_string(moves) +
           " moves");
    game_.touchDown(from, 3);
    game_.frames(1);
    for (int i = 1; i <= moves; ++i) {
        game_.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), 3);
        game_.frames(1);
    }
    eng::Director::instance().touchCancelled(3, to);
    game_.frames(1);
}

void Soak::interruptedDrag() {
    // A finger at work that a phone interrupts: the system takes the touch (a notification shade,
    // a call), another finger comes down meanwhile, or the app goes to the background and back.
    auto from = nodeCentre();
    auto to = target();
    int moves = std::uniform_int_distribution<int>(1, 20)(rng_);
    int how = std::uniform_int_distribution<int>(0, 2)(rng_);
    static const char* const kHow[] = {"the system cancels it", "a second finger taps meanwhile",
                                       "the app goes to the background meanwhile"};
    record("drag " + point(from) + " -> " + point(to) + " interrupted after " + std::to_string(moves) +
           " moves: " + kHow[how]);
    constexpr int kFinger = 4, kSecond = 5;
    game_.touchDown(from, kFinger);
    game_.frames(1);
    auto at = [&](int i) { return from + (to - from) * (static_cast<float>(i) / 20.0f); };
    for (int i = 1; i <= moves; ++i) {
        game_.touchMove(at(i), kFinger);
        game_.frames(1);
    }
    if (how == 0) {
        game_.touchCancel(at(moves), kFinger);
        game_.frames(1);
        return;
    }
    if (how == 1) {
        game_.tapAt(target(), kSecond);
    } else {
        auto& director = eng::Director::instance();
        director.enterBackground();
        game_.step(randomSeconds(1));
        director.enterForeground();
        game_.frames(1);
    }
    for (int i = moves + 1; i <= 20; ++i) {
        game_.touchMove(at(i), kFinger);
        game_.frames(1);
    }
    game_.touchUp(to, kFinger);
    game_.frames(1);
}

void Soak::background() {
    float away = randomSeconds(3);
    record("to the background for " + std::to_string(away) + " s");
    auto& director = eng::Director::instance();
    director.enterBackground();
    game_.step(away);
    director.enterForeground();
    game_.frames(1);
}

void Soak::loseContext() {
    // A phone short of memory takes the GL context away at any frame; the next frame is drawn in
    // a new one, every picture uploaded anew, and must look as the frame before the loss did.
    int after = std::uniform_int_distribution<int>(0, 30)(rng_);
    bool memoryShort = chance(0.5);
    record("the GL context is lost after " + std::to_string(after) + " frames" +
           (memoryShort ? ", memory short first" : ""));
    game_.frames(after);
    auto before = game_.screenshot();
    if (memoryShort) eng::Director::instance().releaseMemory();
    game_.loseContext();
    ++contextsLost_;
    auto again = game_.screenshot();
    if (auto d = differenceOf(before, again); d.pixels != 0) {
        failed_ = true;
        ADD_FAILURE() << "the frame drawn in the new context differs from the one before in " << d.pixels
                      << " pixels, the first at (" << d.x << ", " << d.y
                      << ") from the top left; the last inputs:\n"
                      << lastInputs(30) << game_.dump();
    }
    game_.frames(1);
}

void Soak::rewardVideo() {
    // A host says a video is ready whenever it has loaded one; a close can come out of turn too.
    int form = std::uniform_int_distribution<int>(0, 3)(rng_);
    record(form < 2    ? "reward video ready"
           : form == 2 ? "reward video ready, then closed"
                       : "reward video closed");
    if (form <= 2) onRewardVideoSuccess();
    if (form >= 2) {
        game_.step(randomSeconds(1));
        onRewardVideoClose();
    }
    game_.frames(1);
}

void Soak::answerVideo() {
    // The video the game asked for plays for a while, then closes; sometimes the next one is
    // ready before the close comes.
    float playing = randomSeconds(3);
    bool nextReady = chance(0.3);
    record("the asked-for video closes after " + std::to_string(playing) + " s" +
           (nextReady ? ", the next one ready first" : ""));
    game_.step(playing);
    if (nextReady) onRewardVideoSuccess();
    onRewardVideoClose();
    game_.frames(1);
}

void Soak::jump() {
    std::vector<const SoakPlace*> open;
    for (auto& place : soakPlaces())
        if (place.available()) open.push_back(&place);
    if (open.empty()) return idle();
    auto* place = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)];
    record("jump to " + place->name);
    place->open();
    ++placesOpened_[place->name];
    game_.frames(1);
}

void Soak::idle() {
    // Mostly a moment, sometimes long enough for a switch or a timeline to finish.
    float seconds = chance(0.8) ? randomSeconds(0.5f) : randomSeconds(4);
    record("wait " + std::to_string(seconds) + " s");
    game_.step(seconds);
}

void Soak::sendOne() {
    static constexpr Habit kHabits[] = {
        {34, &Soak::tap},
        {20, &Soak::drag},
        {6, &Soak::twoFingers},
        {4, &Soak::stuckFinger},
        {5, &Soak::cancel},
        {5, &Soak::interruptedDrag},
        {2, &Soak::background},
        {4, &Soak::rewardVideo},
        {1, &Soak::jump},
        {14, &Soak::idle},
        {8, &Soak::loseContext, true},
    };
    // A video the game asked for is answered soon, the way a host does, though not always.
    auto asked = game_.hostCallCount("showRewardVideoJNI");
    if (asked > videosAnswered_) {
        videosAnswered_ = asked;
        if (chance(0.8)) return answerVideo();
    }
    // The back key is kept rare: each press past the first opens the host's exit prompt.
    if (chance(0.02)) {
        record("back key");
        game_.backKey();
        return;
    }
    auto weight = [&](const Habit& h) { return h.whileDrawing && !drawing_ ? 0 : h.weight; };
    int total = 0;
    for (auto& h : kHabits) total += weight(h);
    int roll = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    for (auto& h : kHabits) {
        if (roll < weight(h)) return (this->*h.send)();
        roll -= weight(h);
    }
}

bool Soak::checkSane() {
    auto name = game_.state()["scene"].get<std::string>();
    auto scene = sceneFromName(name);
    if (!scene || *scene == SCENE_NONE) {
        ADD_FAILURE() << "the scene is no longer a scene: \"" << name << "\"";
        return false;
    }
    ++scenesSeen_[name];
    if (assetProblems() != 0) {
        ADD_FAILURE() << "the game met a problem: " << ::testing::PrintToString(eng::problemMessages());
        return false;
    }
    return true;
}

void Soak::run(double seconds) {
    double end = game_.time() + seconds;
    auto& director = eng::Director::instance();
    std::optional<double> drawingSince;
    while (!failed_ && game_.time() < end) {
        if (!drawingSince && drawnSeconds_ > 0 && game_.time() >= drawnFrom_) drawingSince = game_.time();
        const bool drawing = drawingSince && game_.time() < *drawingSince + drawnSeconds_;
        director.setDrawEveryFrame(drawing);
        // The stretch that draws every frame starts with a lost context, so each seed that draws
        // loses one at least.
        const bool startsDrawing = drawing && !drawing_;
        drawing_ = drawing;
        if (startsDrawing)
            loseContext();
        else
            sendOne();
        if (!checkSane()) {
            failed_ = true;
            ADD_FAILURE() << "after " << log_.size() << " inputs; the last ones:\n" << lastInputs(30);
        }
    }
    director.setDrawEveryFrame(false);
    drawing_ = false;
}

std::string Soak::leftOnTheMap() const {
    if (game_.state()["scene"] != "SCENE_MAP") return "not on the map";
    auto* main = VelkMainLayer::getInstance();
    auto view = main->getUINode();
    if (!view || !view->isRunning()) return "no map view";
    for (auto& child : main->getChildren())
        if (child != view) return "an overlay over the map: " + child->getName();
    auto* effects = VelkEffectLayer::getInstance();
    if (effects->getChildByTag(VelkEffectLayer::kDraggedToolTag)) return "a dragged copy";
    if (game_.find("video_loading")) return "the video spinner";
    for (auto& child : view->getChildren())
        if (std::dynamic_pointer_cast<eng::LayerColor>(child)) return "a dim layer";
    return {};
}

bool Soak::stepTowardsTheMap() {
    // A video the game asked for ends the way the host ends it.
    if (game_.hostCallCount("showRewardVideoJNI") > videosAnswered_ || game_.find("video_loading")) {
        videosAnswered_ = game_.hostCallCount("showRewardVideoJNI");
        record("the host closes the video");
        onRewardVideoClose();
        game_.step(1);
        return true;
    }
    // Dialogs' ways out first, then the navigation: the map button, the title's start.
    for (const char* button : {"close", "back", "no", "ok", "pause", "mainbtn_map", "start"}) {
        auto node = game_.find(button);
        if (!node || !node->isVisible() || !fit::ancestorsVisible(node.get())) continue;
        // A button that led nowhere twice is no way out.
        if (++tapsOnTheWay_[node.get()] > 2) continue;
        record(std::string("tap ") + button);
        game_.tapAt(GameHarness::centreOf(*node));
        game_.step(1.5f);
        return true;
    }
    return false;
}

void Soak::checkReachesTheMap() {
    if (failed_) return;
    for (int id : fingersDown_) game_.touchUp(randomPoint(), id);
    fingersDown_.clear();
    game_.step(2);
    // The logo leaves by itself; every other place has a button on the way.
    constexpr int kMostSteps = 12;
    std::string left = leftOnTheMap();
    for (int i = 0; i < kMostSteps && !left.empty(); ++i) {
        if (!stepTowardsTheMap()) game_.step(1);
        left = leftOnTheMap();
    }
    EXPECT_EQ(left, "") << "the map cannot be reached with the buttons; the last inputs:\n"
                        << lastInputs(40) << game_.dump();
    EXPECT_EQ(assetProblems(), 0u) << ::testing::PrintToString(eng::problemMessages());
}

}  // namespace velk::test
