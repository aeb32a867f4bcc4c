// Problem reports: the one place where the engine and the game say that an asset or a named
// node is missing, or that a file is broken. Each distinct message is written once to the log
// (stderr, prefixed "velk: ", or the sink a host set, such as Android's log) and counted, so tests
// can assert that a run met no problem.
//
// Reports quote names and values that come from files, so they are kept small whatever those
// hold: a message longer than kMaxReportBytes keeps its start and its end around a note of its
// length, control bytes are written as \xNN (a name cannot start a line of its own), and after
// kMaxReports distinct reports one line says that further ones are not shown; they are still
// counted.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class ProblemKind { MissingFile, MissingNode, BrokenFile, Other };

inline constexpr size_t kMaxReportBytes = 400;
inline constexpr size_t kMaxReports = 100;

void reportProblem(ProblemKind kind, const std::string& message);
// Distinct reports so far, of one kind or of all kinds (shown or not).
size_t problemCount(ProblemKind kind);
size_t problemCount();
// The reports shown, as written (without the prefix).
std::vector<std::string> problemMessages();
void clearProblems();
// Plain log lines (not problems), same prefix.
void logInfo(const std::string& message);

// Where log lines go instead of standard error: problems (`problem` true) and plain lines, each
// without the "velk: " prefix. An empty sink is standard error again. A phone has no standard
// error to read, so its host sets one.
using LogSink = std::function<void(bool problem, const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace eng
