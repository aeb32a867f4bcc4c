#include "core/Diagnostics.h"

#include <cstdio>
#include <set>
#include <utility>

namespace eng {
namespace {

struct Reports {
    std::set<std::pair<ProblemKind, std::string>> seen;
    std::vector<std::string> messages;
    LogSink sink;
};

Reports& reports() {
    static Reports* r = new Reports();
    return *r;
}

const char* kindWord(ProblemKind k) {
    switch (k) {
        case ProblemKind::MissingFile:
            return "missing file";
        case ProblemKind::MissingNode:
            return "missing node";
        case ProblemKind::BrokenFile:
            return "broken file";
        case ProblemKind::Other:
            break;
    }
    return "problem";
}

void writeLine(bool problem, const std::string& line) {
    if (auto& sink = reports().sink)
        sink(problem, line);
    else
        std::fprintf(stderr, "velk: %s\n", line.c_str());
}

}  // namespace

void reportProblem(ProblemKind kind, const std::string& message) {
    auto& r = reports();
    if (!r.seen.insert({kind, message}).second) return;
    std::string line = std::string(kindWord(kind)) + ": " + message;
    r.messages.push_back(line);
    writeLine(true, line);
}

size_t problemCount(ProblemKind kind) {
    size_t n = 0;
    for (auto& [k, m] : reports().seen) n += k == kind;
    return n;
}

size_t problemCount() {
    return reports().seen.size();
}

std::vector<std::string> problemMessages() {
    return reports().messages;
}

void clearProblems() {
    reports().seen.clear();
    reports().messages.clear();
}

void logInfo(const std::string& message) {
    writeLine(false, message);
}

void setLogSink(LogSink sink) {
    reports().sink = std::move(sink);
}

}  // namespace eng
