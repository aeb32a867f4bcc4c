#include "ScriptPlayer.h"

#include <algorithm>
#include <cmath>

#include "GameInput.h"
#include "NodePath.h"
#include "OutputFile.h"
#include "TreeDump.h"
#include "director/Director.h"

namespace velkcat {
namespace {

// Clock slack, so that sixty steps of 1/60 s make one second.
constexpr double kSlack = 1e-6;

eng::Director& director() {
    return eng::Director::instance();
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, ScriptEnv env) : script_(std::move(script)), env_(std::move(env)) {}

ScriptPlayer::Status ScriptPlayer::update(double now) {
    auto& commands = script_.commands();
    while (status_ == Status::Running && next_ < commands.size()) {
        Step step = play(commands[next_], now);
        // Again leaves next_ and phase_ alone, so the next call resumes the same command.
        if (step == Step::Again) return status_;
        if (step == Step::Fail) return status_ = Status::Failed;
        if (step == Step::Quit) return status_ = Status::Quit;
        ++next_;
        phase_ = 0;
        // Even after the last command this answers Running, so its input gets a frame before the
        // next call reports Finished.
        if (step == Step::Yield) return status_;
    }
    if (status_ == Status::Running) status_ = Status::Finished;
    return status_;
}

ScriptPlayer::Step ScriptPlayer::play(const ScriptCommand& cmd, double now) {
    auto& n = cmd.numbers;
    auto point = [&](size_t i) { return eng::Vec2(n[i], n[i + 1]); };
    // down, move, up and cancel: X Y and the finger, when named.
    auto touch = [&](InputEvent::Kind kind) {
        sendInput({kind, n.size() > 2 ? static_cast<int>(n[2]) : kTouchId, point(0)});
        return Step::Yield;
    };
    bool first = phase_ == 0;
    if (first) started_ = now;
    switch (cmd.op) {
        case Op::Wait:
            phase_ = 1;
            return now + kSlack >= started_ + n[0] ? Step::Next : Step::Again;
        case Op::Tap:
            if (first) from_ = point(0);
            return tap();
        case Op::TapNode:
            if (first && resolve(cmd, cmd.words[0], from_) == Step::Fail) return Step::Fail;
            return tap();
        case Op::Down:
            return touch(InputEvent::Kind::TouchBegan);
        case Op::Move:
            return touch(InputEvent::Kind::TouchMoved);
        case Op::Up:
            return touch(InputEvent::Kind::TouchEnded);
        case Op::Cancel:
            return touch(InputEvent::Kind::TouchCancelled);
        case Op::Drag:
            if (first) {
                from_ = point(0);
                to_ = point(2);
            }
            return drag(now, n[4]);
        case Op::DragNode:
            if (first) {
                if (resolve(cmd, cmd.words[0], from_) == Step::Fail) return Step::Fail;
                to_ = point(0);
            }
            return drag(now, n[2]);
        case Op::DragNodeTo:
            if (first && (resolve(cmd, cmd.words[0], from_) == Step::Fail ||
                          resolve(cmd, cmd.words[1], to_) == Step::Fail))
                return Step::Fail;
            return drag(now, n[0]);
        case Op::Back:
            sendInput({InputEvent::Kind::BackPressed});
            sendInput({InputEvent::Kind::BackReleased});
            return Step::Yield;
        case Op::Background:
            sendInput({InputEvent::Kind::Background});
            return Step::Next;
        case Op::Foreground:
            sendInput({InputEvent::Kind::Foreground});
            return Step::Next;
        case Op::LoseContext: {
            auto error = env_.loseContext ? env_.loseContext() : "no GL context to lose";
            return error.empty() ? Step::Next : fail(cmd, error);
        }
        case Op::LowMemory:
            if (env_.lowMemory) env_.lowMemory();
            return Step::Next;
        case Op::Resize: {
            auto error = env_.resize ? env_.resize({n[0], n[1]}) : "nothing to resize";
            return error.empty() ? Step::Yield : fail(cmd, error);
        }
        case Op::Screenshot: {
            auto error =
                env_.screenshot ? env_.screenshot(cmd.words[0]) : "no renderer to take a screenshot with";
            return error.empty() ? Step::Next : fail(cmd, error);
        }
        case Op::Dump: {
            auto* scene = director().getRunningScene();
            if (!scene) return fail(cmd, "no scene is running");
            auto error = writeOutput(cmd.words[0], dumpTree(*scene).dump(2) + "\n");
            return error.empty() ? Step::Next : fail(cmd, error);
        }
        case Op::State: {
            auto state = env_.state ? env_.state() : nlohmann::json::object();
            auto error = writeOutput(cmd.words[0], state.dump(2) + "\n");
            return error.empty() ? Step::Next : fail(cmd, error);
        }
        case Op::Quit:
            return Step::Quit;
    }
    return Step::Next;
}

// Down at from_, one frame, up at from_.
ScriptPlayer::Step ScriptPlayer::tap() {
    if (phase_ == 0) {
        sendInput({InputEvent::Kind::TouchBegan, kTouchId, from_});
        phase_ = 1;
        return Step::Again;
    }
    sendInput({InputEvent::Kind::TouchEnded, kTouchId, from_});
    return Step::Yield;
}

// Down at from_, then a move every frame along the line until it reaches to_ after `seconds`,
// then up at to_ on the frame after that.
ScriptPlayer::Step ScriptPlayer::drag(double now, float seconds) {
    if (phase_ == 0) {
        sendInput({InputEvent::Kind::TouchBegan, kTouchId, from_});
        phase_ = 1;
        return Step::Again;
    }
    if (phase_ == 1) {
        // A drag of 0.05 s at 1/60 s a frame moves to 1/3, 2/3 and the whole of the way; with the
        // down and the up it takes five frames. Zero seconds avoids the division and reaches to_
        // in one move. A late real clock can push t past 1, so min() stops the finger at to_.
        double t = seconds > 0 ? (now - started_ + kSlack) / seconds : 1.0;
        if (t >= 1) phase_ = 2;
        float k = static_cast<float>(std::min(t, 1.0));
        sendInput({InputEvent::Kind::TouchMoved, kTouchId, from_ + (to_ - from_) * k});
        return Step::Again;
    }
    sendInput({InputEvent::Kind::TouchEnded, kTouchId, to_});
    return Step::Yield;
}

ScriptPlayer::Step ScriptPlayer::resolve(const ScriptCommand& cmd, const std::string& text, eng::Vec2& at) {
    auto* scene = director().getRunningScene();
    auto path = NodePath::parse(text);
    auto node = scene && path ? path->find(*scene) : nullptr;
    if (!node) return fail(cmd, "no node matches the path " + quote(text));
    at = node->getWorldBoundingBox().center();
    // A finger cannot touch what lies outside the window (a tool on a page not shown).
    auto window = director().getWindowSize();
    if (!eng::Rect(0, 0, window.width, window.height).contains(at))
        return fail(cmd, "the node '" + text + "' is off the window, at (" +
                             std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.y)) +
                             ")");
    return Step::Next;
}

ScriptPlayer::Step ScriptPlayer::fail(const ScriptCommand& cmd, const std::string& what) {
    error_ = script_.name() + ":" + std::to_string(cmd.line) + ": " + Script::opName(cmd.op) + ": " + what;
    return Step::Fail;
}

}  // namespace velkcat
