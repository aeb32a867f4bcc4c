#!/usr/bin/env bash
# Runs a command on a virtual display of its own: starts Xvfb on a free display number, which
# Xvfb itself picks and reports (-displayfd), so any number of these can start at once (under
# parallel ctest) without racing for one; then runs the command with DISPLAY set, and stops the
# command and then the display however the run ends. Exits with the command's status.
#   scripts/virtual-display.sh [--screen WxHxD] COMMAND [ARGS...]      (default screen 1280x1100x24)
set -euo pipefail
screen=1280x1100x24
if [[ ${1:-} == --screen ]]; then
  screen=$2
  shift 2
fi
[[ $# -gt 0 ]] || { echo "usage: $0 [--screen WxHxD] COMMAND [ARGS...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "velk: Xvfb is not installed (Debian package xvfb)" >&2; exit 127; }

display_file=$(mktemp)
xvfb='' child=''
# The command first, so that it never sees its display vanish; then the display.
stop() {
  if [[ -n $child ]]; then kill "$child" 2>/dev/null || true; wait "$child" 2>/dev/null || true; fi
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -f "$display_file"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do
  [[ -s $display_file ]] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "velk: the virtual display (Xvfb) did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s $display_file ]] || { echo "velk: the virtual display (Xvfb) did not start in time" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
# The command runs in the background of this script so that a signal reaches the cleanup at once.
"$@" &
child=$!
status=0
wait "$child" || status=$?
child=''
exit "$status"
