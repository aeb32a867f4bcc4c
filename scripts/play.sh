#!/usr/bin/env bash
# Builds what playing needs (the game library, the runner velkcat and the asset pack; optimised,
# without debug information or tests, in build/play), then runs velkcat in a window; any extra
# arguments go to velkcat. Without a display it starts a virtual
# one (Xvfb), says so, and stops it again when the game ends.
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

display_file=$(mktemp)
xvfb='' game=''
# The game first, so that it never sees its display vanish; then the display.
stop() {
  if [[ -n $game ]]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -f "$display_file"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "velk: the virtual display (Xvfb) did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s $display_file ]] || { echo "velk: the virtual display (Xvfb) did not start in time" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
echo "velk: no display here, so the game plays on a virtual one (Xvfb $DISPLAY) that nobody can see;" \
  "to look at it, add --screenshot FILE.png (the last frame) or a --script with screenshot steps" >&2
# The game runs in the background of this script so that a signal reaches the cleanup at once.
"$bin" "$@" &
game=$!
wait "$game"
