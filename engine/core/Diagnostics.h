// Problem reports: the one place where the engine and the game say that an asset or a named
// node is missing, or that a file is broken. Each distinct message is written once to the log
// (stderr, prefixed "velk: ", or the sink a host set, such as Android's log) and counted, so tests
// can assert that a run met no problem.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class ProblemKind { MissingFile, MissingNode, BrokenFile, Other };

void reportProblem(ProblemKind kind, const std::string& message);
// Distinct reports so far, of one kind or of all kinds.
size_t problemCount(ProblemKind kind);
size_t problemCount();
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
