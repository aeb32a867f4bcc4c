#!/usr/bin/env bash
# The whole check CI runs (.ci/run): the formatting of every C++ file, then the GCC build
# (optimised at -O3, warnings as errors) and the whole suite, the Clang build and its suite, the
# suite again under the address and undefined-behaviour sanitizers (leak reports on), a short run
# of each fuzz target, and the arm64 cross build with its engine, game and playthrough tests under
# qemu-user. Each step says "step N of M" as it starts and its time when it ends;
# ctest counts the tests of each suite as they finish. Arguments go to the GCC suite's ctest run
# (e.g. -R Pattern); with any, only the formatting and that run are made.
# It runs as CI (CI=true): everything the tests need is installed first, and a test that cannot
# run here fails instead of skipping.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI=true
VELK_WINDOWED=1 scripts/deps.sh
jobs=$(nproc)

suite() {  # suite PRESET [CTEST ARGS...]: configure, build, and run the whole suite
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$jobs" "$@"
}
step_formatting() { git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; }
step_gcc() { suite ci "$@"; }
step_clang() { suite clang; }
step_asan() { suite asan; }
step_fuzz() { VELK_FUZZ_SEED=1 scripts/fuzz.sh "${VELK_FUZZ_SECONDS:-20}" build/ci/assets; }
step_arm64() { suite arm64; }  # its pack is made by the generator of the ci build

# Each step: its function step_NAME, and what the log calls it.
steps=(formatting gcc clang asan fuzz arm64)
declare -A titles=([formatting]="formatting" [gcc]="GCC at -O3, warnings as errors, and the suite"
  [clang]="Clang, warnings as errors, and the suite"
  [asan]="the suite under the address and undefined-behaviour sanitizers"
  [fuzz]="the fuzz targets, a short run each"
  [arm64]="the arm64 cross build, its engine, game and playthrough tests under qemu-user")
[[ $# -gt 0 ]] && steps=(formatting gcc)

started=$SECONDS
for i in "${!steps[@]}"; do
  step=${steps[$i]}
  echo "velk: step $((i + 1)) of ${#steps[@]}: ${titles[$step]}" >&2
  begun=$SECONDS
  "step_$step" "$@"  # only the GCC suite takes the arguments
  echo "velk: step $((i + 1)) of ${#steps[@]} (${titles[$step]}) took $((SECONDS - begun)) s" >&2
done
echo "velk: all ${#steps[@]} steps passed in $((SECONDS - started)) s" >&2
