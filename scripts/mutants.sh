#!/bin/bash
# Plants faults in the game one at a time and says which ones no test notices. The faults are our
# own table, scripts/mutants.txt: each names a file, a text on one of its lines, what that text
# becomes, and the behaviour the change breaks. In a scratch worktree of the current commit
# (build/mutants/src, made once and reused) the script builds the ci preset and runs the suite once
# as it is (tests failing already are left out of the verdicts), then for each fault: puts it in,
# rebuilds incrementally, runs the suite, and puts the file back. A fault is "killed" when a test
# that passed before fails, "survived" when every test still passes, "no build" when the change does
# not compile, and "stale" when its text is no longer in the file.
#
#   scripts/mutants.sh              every fault of the table
#   scripts/mutants.sh makeup feed  only the faults whose behaviour mentions one of the words
#   JOBS=4 (default) sets the parallelism of the builds and of ctest.
#   TARGETS="game_tests" builds only those targets, CTEST_ARGS="-L game" runs only that part of the
#   suite: a quicker, narrower pass (a fault only other suites catch then counts as survived).
#
# Run it on demand, not in CI: each fault costs a rebuild and a whole-suite run. Every survivor
# gets a test stating the behaviour's numbers, or a note in the table on why it is harmless.
set -euo pipefail

cd "$(dirname "$0")/.."
repo=$(pwd)
jobs=${JOBS:-4}
read -r -a targets <<<"${TARGETS:-}"
read -r -a ctest_args <<<"${CTEST_ARGS:-}"
table="$repo/scripts/mutants.txt"
scratch="$repo/build/mutants"
src="$scratch/src"
results="$scratch/results.txt"
mkdir -p "$scratch"

if [ ! -d "$src" ]; then
    git worktree add --detach "$src" HEAD >/dev/null
else
    git -C "$src" checkout --quiet --force --detach "$(git rev-parse HEAD)"
fi
# The working tree's uncommitted changes go along, so a fault can be tried on work in progress.
git diff HEAD | git -C "$src" apply --allow-empty 2>/dev/null || true

build() {
    local only=()
    [ ${#targets[@]} -eq 0 ] || only=(--target "${targets[@]}")
    (cd "$src" && cmake --preset ci >/dev/null &&
        cmake --build --preset ci -j "$jobs" "${only[@]}" >"$scratch/build.log" 2>&1)
}
# Names of the failing tests of a suite run, one a line, sorted: ctest's list of failed tests only,
# not the skipped ones it lists too.
failing() {
    (cd "$src" && ctest --preset ci -j "$jobs" --timeout 300 "${ctest_args[@]}" >"$scratch/ctest.log" 2>&1) || true
    sed -n '/^The following tests FAILED:/,/^[^[:space:]]/s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' \
        "$scratch/ctest.log" | sort
}

echo "building the scratch copy in $src"
build || { echo "the scratch copy does not build: see $scratch/build.log"; exit 1; }
failing >"$scratch/before.txt"
if [ -s "$scratch/before.txt" ]; then
    echo "failing before any fault (left out of the verdicts):"
    sed 's/^/  /' "$scratch/before.txt"
fi

# The table's faults as records: file, find, put, breaks, joined by the unit separator.
records=$(python3 - "$table" "$@" <<'EOF'
import sys
table, words = sys.argv[1], [w.lower() for w in sys.argv[2:]]
fault, out = {}, []
def flush():
    if fault:
        missing = [k for k in ("file", "find", "put", "breaks") if k not in fault]
        if missing:
            sys.exit(f"{table}: a fault without {', '.join(missing)}: {fault}")
        if not words or any(w in fault["breaks"].lower() for w in words):
            out.append("\x1f".join(fault[k] for k in ("file", "find", "put", "breaks")))
    fault.clear()
for line in open(table, encoding="utf-8"):
    line = line.rstrip("\n")
    if not line.strip():
        flush()
    elif not line.startswith("#"):
        key, _, value = line.partition(":")
        fault[key.strip()] = value[1:] if value.startswith(" ") else value
flush()
print("\n".join(out))
EOF
)

: >"$results"
killed=0 survived=0 other=0
while IFS=$'\x1f' read -r file find put breaks; do
    [ -n "$file" ] || continue
    target="$src/$file"
    if ! python3 - "$target" "$find" "$put" <<'EOF'; then
import sys
path, find, put = sys.argv[1:]
try:
    lines = open(path, encoding="utf-8").read().split("\n")
except OSError:
    sys.exit(1)
for i, line in enumerate(lines):
    if find in line:
        lines[i] = line.replace(find, put, 1)
        open(path, "w", encoding="utf-8").write("\n".join(lines))
        sys.exit(0)
sys.exit(1)
EOF
        verdict="stale"
    elif ! build; then
        verdict="no build"
    else
        failing >"$scratch/after.txt"
        if [ -n "$(comm -13 "$scratch/before.txt" "$scratch/after.txt")" ]; then
            verdict="killed"
        else
            verdict="SURVIVED"
        fi
    fi
    git -C "$src" checkout --quiet -- "$file" 2>/dev/null || true
    git diff HEAD -- "$file" | git -C "$src" apply --allow-empty 2>/dev/null || true
    case $verdict in
    killed) killed=$((killed + 1)) ;;
    SURVIVED) survived=$((survived + 1)) ;;
    *) other=$((other + 1)) ;;
    esac
    by=""
    [ "$verdict" = killed ] && by=" by $(comm -13 "$scratch/before.txt" "$scratch/after.txt" | head -1)"
    printf '%-9s %s (%s: %s -> %s)%s\n' "$verdict" "$breaks" "$file" "$find" "$put" "$by" | tee -a "$results"
done <<<"$records"


echo
echo "killed $killed, survived $survived, other $other (the list is in $results)"
