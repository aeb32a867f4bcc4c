#!/usr/bin/env bash
# The whole check CI runs (.ci/run): the formatting of every C++ file, then the GCC build with
# warnings as errors and the whole suite, the Clang build, the suite again under the address and
# undefined-behaviour sanitizers (leak reports on), and a short run of each fuzz target.
# Arguments go to the first ctest run (e.g. -R Pattern); with any, only that run is made.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
step() { echo "velk: $*" >&2; }

step "formatting"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

step "GCC, warnings as errors"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j "$(nproc)" "$@"
[[ $# -gt 0 ]] && exit 0

step "Clang, warnings as errors"
cmake --preset clang >/dev/null
cmake --build --preset clang

step "address and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

step "fuzz targets, a short run each"
VELK_FUZZ_SEED=1 scripts/fuzz.sh "${VELK_FUZZ_SECONDS:-20}" build/ci/assets
