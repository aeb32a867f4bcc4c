#!/usr/bin/env bash
# The headline figures in one go, each printed with its target: sprites against the bare GLES2
# program (32 px and 4 px, at the bare program's 60 fps count), the busy spa, start-up, the map's
# idle cost, memory over 200 drawn scene switches, and the frame times and area filled over a
# whole run (from a frame log). Every drawing figure is a ratio to a yardstick measured in the
# same run (see README.md); absolute times on a shared machine mean little.
#
#   bench/check.sh [build folder, default build/bench] [frame log of a whole run]
#
# The frame log is written by `velkcat --headless --frame-log FILE` (for the whole run: the
# playthrough's script, build/ci/tests/playthrough/output/Sizes/*/768x1024/whole-run.txt, played
# with it). Headless, so that a frame's main-thread time holds no wait for the screen's refresh.
set -euo pipefail
build=${1:-build/bench}
log=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
bench=$build/bench

echo "== sprites (target: 32 px >= 0.95 x bare, 4 px >= 0.9 x bare; x_bare is the engine's share)"
"$bench/velk_bench" --benchmark_filter='bunny/fit-60fps/(32|4)px' --benchmark_min_time=0.01s 2>/dev/null |
    grep -E 'bunny/' | sed -E 's/^/  /'

echo "== busy spa (target: <= 25 % of a 60 fps frame)"
"$bench/velk_spa_bench" | sed 's/^/  /'

echo "== start-up to the first frame (target: <= 1.3 x the bare program)"
"$bench/velk_start_bench" | sed 's/^/  /'

echo "== idle: the map (target: < 0.333 x a bare full-window redraw; held still: nothing drawn)"
"$bench/velk_idle_bench" | sed 's/^/  /'

echo "== memory over 200 drawn scene switches (target: <= 120 MB, flat)"
"$here/memory/scene-switches.sh" "$build" | sed 's/^/  /'

if [[ -n $log ]]; then
    echo "== frames of the whole run (targets: none over 16.67 ms; filled: median <= 1.6, none over 3 windows)"
    awk -F'\t' 'NR > 1 { n++; if ($3 > 16.67) slow++; if ($4 > 0) drawn++ }
        END { printf "  %d frames, %d drawn; over 16.67 ms of the main thread: %d\n", n, drawn, slow }' "$log"
    awk -F'\t' 'NR > 1 && $4 > 0 { print $5 }' "$log" | sort -g |
        awk '{ f[NR] = $1 } END { if (NR) printf "  filled a drawn frame: median %.2f, most %.2f windows\n", f[int((NR + 1) / 2)], f[NR] }'
else
    echo "== frames of the whole run: give a frame log as the second argument"
fi
