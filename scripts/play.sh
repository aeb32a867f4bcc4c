#!/usr/bin/env bash
# Builds what playing needs (the game library, the runner velkcat and the asset pack; optimised,
# without debug information or tests, in build/play), then runs velkcat in a window; any extra
# arguments go to velkcat. Without a display it plays on a virtual one (Xvfb, through
# scripts/virtual-display.sh), says so, and stops it again when the game ends.
set -euo pipefail
cd "$(dirname "$0")/.."
no_display=0
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && " $* " != *" --headless "* ]]; then
  no_display=1
  export VELK_WINDOWED=1
fi
scripts/deps.sh
cmake --preset play >/dev/null
cmake --build --preset play --target velkcat
bin=build/play/apps/desktop/velkcat
if [[ $no_display == 0 ]]; then exec "$bin" "$@"; fi

echo "velk: no display here, so the game plays on a virtual one (Xvfb) that nobody can see;" \
  "to look at it, add --screenshot FILE.png (the last frame) or a --script with screenshot steps" >&2
exec scripts/virtual-display.sh "$bin" "$@"
