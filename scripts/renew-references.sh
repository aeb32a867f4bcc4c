#!/bin/sh
# Renews the whole run's reference pictures (tests/playthrough/references/) from a fresh run:
# builds the ci preset, plays the tablet-sized whole run with VELK_RENEW_REFERENCES=1 (the
# frames halved are written over the references), then lists what changed. Look at every changed
# picture before committing it: a reference is what the run is meant to look like.
set -eu
cd "$(dirname "$0")/.."
cmake --preset ci >/dev/null
cmake --build --preset ci -j "${JOBS:-6}" --target playthrough_tests
VELK_RENEW_REFERENCES=1 ctest --preset ci -R 'WholeRun.*/768x1024' --output-on-failure
git status --short -- tests/playthrough/references
