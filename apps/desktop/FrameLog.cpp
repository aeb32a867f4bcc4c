#include "FrameLog.h"

#include <cstdio>

#include "OutputFile.h"
#include "render/WindowRenderer.h"

namespace velkcat {

std::unique_ptr<FrameLog> FrameLog::open(const std::filesystem::path& file, double windowArea,
                                         std::string& error) {
    const auto problem = prepareOutput(file);
    std::unique_ptr<FrameLog> log(new FrameLog(file, windowArea));
    if (problem.empty()) log->out_.open(file, std::ios::binary | std::ios::trunc);
    if (!problem.empty() || !log->out_) {
        error =
            "cannot write the frame log '" + file.string() + "'" + (problem.empty() ? "" : ": " + problem);
        return nullptr;
    }
    log->out_ << "frame\twall_ms\tmain_ms\tdraw_calls\tfilled\tuploaded_bytes\tdid\n";
    return log;
}

void FrameLog::beginFrame() {
    frameStart_ = Clock::now();
    if (!any_) lastEnd_ = frameStart_;
}

void FrameLog::endFrame(long frame, const eng::WindowRenderer* renderer, int scriptLine,
                        std::string_view scene) {
    const auto now = Clock::now();
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const uint64_t uploaded = renderer ? renderer->bytesUploaded() : 0;
    std::string did;
    if (scriptLine && scriptLine != lastLine_) did = "script line " + std::to_string(scriptLine);
    if (scene != lastScene_) {
        did += (did.empty() ? "" : ", ") + std::string(scene.empty() ? "no scene" : scene);
        lastScene_ = scene;
    }
    lastLine_ = scriptLine;
    char line[160];
    std::snprintf(line, sizeof line, "%ld\t%.2f\t%.2f\t%d\t%.2f\t%llu\t", frame, ms(now - lastEnd_),
                  ms(now - frameStart_), renderer ? renderer->drawCallsLastFrame() : 0,
                  renderer && windowArea_ > 0 ? renderer->pixelsFilledLastFrame() / windowArea_ : 0.0,
                  static_cast<unsigned long long>(uploaded - uploaded_));
    out_ << line << did << '\n';
    uploaded_ = uploaded;
    lastEnd_ = now;
    any_ = true;
}

std::string FrameLog::finish() {
    out_.close();
    if (!out_) return "cannot write the frame log '" + file_.string() + "'";
    return {};
}

}  // namespace velkcat
