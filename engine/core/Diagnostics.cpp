#include "core/Diagnostics.h"

#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace eng {
namespace {

struct Reports {
    std::set<std::pair<ProblemKind, std::string>> seen;
    std::vector<std::string> messages;
    LogSink sink;
    // Reports past the limit, by kind: counted, neither kept nor written.
    std::map<ProblemKind, size_t> unshown;
};

Reports& reports() {
    // Allocated once and never freed, so reports made while static objects are destroyed still
    // find it.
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

void appendEscaped(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

// Where a cut may fall: not inside a UTF-8 character.
size_t characterStart(std::string_view text, size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

// The message as it is kept and written: short, on one line.
std::string bounded(std::string_view message) {
    constexpr size_t kHead = kMaxReportBytes * 3 / 5, kTail = kMaxReportBytes / 5;
    std::string out;
    if (message.size() <= kMaxReportBytes) {
        appendEscaped(out, message);
    } else {
        appendEscaped(out, message.substr(0, characterStart(message, kHead)));
        out += " [... " + std::to_string(message.size()) + " bytes in all ...] ";
        appendEscaped(out, message.substr(characterStart(message, message.size() - kTail)));
    }
    return out;
}

}  // namespace

void reportProblem(ProblemKind kind, const std::string& message) {
    auto& r = reports();
    if (r.seen.size() >= kMaxReports) {
        if (r.unshown.empty())
            writeLine(true,
                      "more than " + std::to_string(kMaxReports) + " problems: further ones are not shown");
        ++r.unshown[kind];
        return;
    }
    std::string text = bounded(message);
    if (!r.seen.insert({kind, text}).second) return;
    std::string line = std::string(kindWord(kind)) + ": " + text;
    r.messages.push_back(line);
    writeLine(true, line);
}

size_t problemCount(ProblemKind kind) {
    auto& r = reports();
    size_t n = r.unshown.contains(kind) ? r.unshown.at(kind) : 0;
    for (auto& [k, m] : r.seen) n += k == kind;
    return n;
}

size_t problemCount() {
    auto& r = reports();
    size_t n = r.seen.size();
    for (auto& [kind, count] : r.unshown) n += count;
    return n;
}

std::vector<std::string> problemMessages() {
    return reports().messages;
}

void clearProblems() {
    reports().seen.clear();
    reports().messages.clear();
    reports().unshown.clear();
}

void logInfo(const std::string& message) {
    writeLine(false, message);
}

void setLogSink(LogSink sink) {
    reports().sink = std::move(sink);
}

}  // namespace eng
