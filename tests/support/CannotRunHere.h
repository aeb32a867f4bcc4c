// For a test that cannot run on this machine (a program it needs is not installed): it skips on
// a developer's machine, saying why, but fails in CI (CI=true), where the test command installs
// everything the tests need and a skip would hide a check that never ran.
#pragma once

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

inline bool runningInCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

#define VELK_CANNOT_RUN_HERE(why)                             \
    do {                                                      \
        if (runningInCi()) GTEST_FAIL() << why << " (in CI)"; \
        GTEST_SKIP() << why;                                  \
    } while (0)
