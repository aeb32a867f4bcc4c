// Problem reports: the one place where the engine and the game say that an asset or a named
// node is missing, or that a file is broken. Each distinct message is written once to the log
// (stderr, prefixed "velk: ") and counted, so tests can assert that a run met no problem.
#pragma once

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

}  // namespace eng
