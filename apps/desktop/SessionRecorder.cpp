#include "SessionRecorder.h"

#include <cstdio>

#include "OutputFile.h"

namespace velkcat {
namespace {

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string at(const InputEvent& e) {
    return " " + number(e.at.x, 2) + " " + number(e.at.y, 2);
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::open(const std::filesystem::path& path, int width,
                                                       int height, std::string& error) {
    auto folderError = prepareOutput(path);
    std::ofstream out;
    if (folderError.empty()) out.open(path, std::ios::trunc);
    if (!out.is_open()) {
        error = "cannot write '" + path.string() + "'" + (folderError.empty() ? "" : ": " + folderError);
        return nullptr;
    }
    out << "# a session recorded by velkcat --record; replay it with\n"
        << "#   velkcat --headless --size " << width << "x" << height << " --script "
        << path.filename().string() << "\n";
    out.flush();
    if (!out) {
        error = writeFailure(path);
        return nullptr;
    }
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(std::move(out), path));
}

void SessionRecorder::waitUntil(uint64_t frame) {
    uint64_t target = frame > start_ ? frame - start_ : 0;
    if (target <= cursor_) return;
    // Six decimals keep N/60 within the player's clock slack, so the wait is N frames exactly.
    out_ << "wait " << number(static_cast<double>(target - cursor_) / 60.0, 6) << "\n";
    cursor_ = target;
}

void SessionRecorder::command(const std::string& text, bool runsFrame) {
    out_ << text << "\n" << std::flush;
    // Has to match ScriptPlayer, where touches and back yield a frame but background and
    // foreground do not; otherwise the waits that follow would be off.
    if (runsFrame) ++cursor_;
}

void SessionRecorder::heard(const InputEvent& e, uint64_t frame) {
    if (finished_) return;
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::TouchBegan:
            if (touchId_ >= 0) return;
            touchId_ = e.id;
            waitUntil(frame);
            command("down" + at(e), true);
            return;
        case Kind::TouchMoved:
        case Kind::TouchEnded:
        case Kind::TouchCancelled:
            if (e.id != touchId_) return;
            waitUntil(frame);
            command((e.kind == Kind::TouchMoved   ? "move"
                     : e.kind == Kind::TouchEnded ? "up"
                                                  : "cancel") +
                        at(e),
                    true);
            if (e.kind != Kind::TouchMoved) touchId_ = -1;
            return;
        case Kind::BackPressed:
            waitUntil(frame);
            command("back", true);
            return;
        case Kind::BackReleased:  // a script's back is pressed and released at once
            return;
        case Kind::Background:
        case Kind::Foreground: {
            bool background = e.kind == Kind::Background;
            if (background == background_) return;
            background_ = background;
            waitUntil(frame);
            command(background ? "background" : "foreground", false);
            return;
        }
    }
}

std::string SessionRecorder::finish(uint64_t frame) {
    if (finished_) return {};
    finished_ = true;
    waitUntil(frame);
    out_ << "# the session ended here\n";
    out_.close();
    return out_ ? std::string() : writeFailure(path_);
}

}  // namespace velkcat
