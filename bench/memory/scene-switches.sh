#!/usr/bin/env bash
# Peak memory of 200 drawn scene switches: velkcat headless, from the title to the map, then the
# spa and the map in turn 100 times each, a screenshot after every switch so that each one is
# drawn. Prints the run's peak resident set and its resident set sampled every second (flat is
# what matters), and the peak of the bare GLES2 start-up program (drawing the last spa
# screenshot over its window) as the floor of any GL program.
#
#   bench/memory/scene-switches.sh [build folder, default build/bench]
set -euo pipefail
build=${1:-build/bench}
velkcat=$build/apps/desktop/velkcat
bare=$build/bench/velk_bare_start
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "wait 6"
    echo "tap-node start"
    echo "wait 2.5"
    for _ in $(seq 100); do
        printf 'tap-node mask\nwait 1.6\nscreenshot %s/spa.png\n' "$work"
        printf 'tap-node mainbtn_map\nwait 1.6\nscreenshot %s/map.png\n' "$work"
    done
} >"$work/switches.txt"

/usr/bin/time -f "%M" -o "$work/peak" "$velkcat" --headless --script "$work/switches.txt" >/dev/null 2>&1 &
runner=$!
samples=""
sleep 0.5
# /usr/bin/time's child is the game.
while game=$(pgrep -P "$runner" | head -1) && [ -n "$game" ]; do
    samples+="$(awk '/VmRSS/ {printf "%.1f ", $2 / 1000}' "/proc/$game/status" 2>/dev/null || true)"
    sleep 1
done
wait "$runner"
echo "velkcat peak RSS: $(awk '{printf "%.1f MB", $1 / 1000}' "$work/peak")"
echo "velkcat RSS each second: $samples"
/usr/bin/time -f "%M" -o "$work/bare" "$bare" "$work/spa.png" "$work/bare.png"
echo "bare GLES2 start-up peak RSS: $(awk '{printf "%.1f MB", $1 / 1000}' "$work/bare")"
