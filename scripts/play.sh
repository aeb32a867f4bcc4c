#!/usr/bin/env bash
# Builds the game and its asset pack, then runs velkcat in a window (any extra arguments go to velkcat).
# Without a display it starts the window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then export VELK_WINDOWED=1; fi
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
bin=build/default/apps/desktop/velkcat
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && " $* " != *" --headless "* ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1100x24" "$bin" "$@"
fi
exec "$bin" "$@"
