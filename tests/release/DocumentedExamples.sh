#!/usr/bin/env bash
# Runs the examples README.md and docs/ give, as written, so that none goes stale:
# - every runner command line of their ```sh blocks (those starting with build/ or printf), in a
#   fresh folder that shows the tree's files and where build/play and build/ci hold the velkcat
#   under test; windowed ones (no --headless) play for a few seconds on a virtual display of
#   their own and count as good if still running then;
# - the script that docs/runner.md gives as its example, played headless;
# - the game harness test docs/game.md shows, which must be tests/game/HarnessExampleTest.cpp's
#   own, word for word (that test runs in the game suite).
# Commands that build or run whole suites (scripts/*.sh, cmake, ctest) are the test command's
# own steps and are left out here; the install has a test of its own.
#   DocumentedExamples.sh SOURCE_TREE VELKCAT
set -euo pipefail
source_tree=$1 velkcat=$2
fail() { echo "documented example: $*" >&2; exit 1; }
# The lines of FILE's fenced blocks of language LANG (sh, cpp, or "" for plain ones), in order.
blocks() {
  awk -v lang="$2" '/^ *```/ { if (open) { open = inside = 0; next } open = 1; inside = ($0 == "```" lang); next } inside' "$1"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The commands run from the top of the tree, as the docs have them: the tree's files are here
# (linked), and so is the velkcat under test, where the play and ci builds put it.
for entry in "$source_tree"/*; do
  [[ ${entry##*/} == build ]] || ln -s "$entry" "${entry##*/}"
done
for build in play ci; do
  mkdir -p "build/$build/apps/desktop"
  ln -s "$velkcat" "build/$build/apps/desktop/velkcat"
done
# Settings go to a preference folder inside the scratch folder, never the user's own.
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data

# The runner's example script, which the command lines below also play as a recorded session.
awk '/^Example:/ { found = 1; next } found && /^```/ { if (inside) exit; inside = 1; next } inside' \
  "$source_tree/docs/runner.md" >example.txt
[[ -s example.txt ]] || fail "docs/runner.md has no example script"
cp example.txt session.txt
SDL_VIDEODRIVER=offscreen "$velkcat" --headless --script example.txt --data-dir data >/dev/null ||
  fail "docs/runner.md's example script failed"

ran=0
docs=(README.md)
for doc in "$source_tree"/docs/*.md; do docs+=("docs/${doc##*/}"); done
for doc in "${docs[@]}"; do
  while IFS= read -r line; do
    [[ $line == build/* || $line == printf* ]] || continue
    ran=$((ran + 1))
    echo "$doc: $line" >&2
    if [[ $line == *velkcat* && $line != *--headless* ]]; then
      if ! command -v Xvfb >/dev/null; then
        [[ ${CI:-} == true ]] && fail "Xvfb is not installed, so the windowed example cannot run"
        echo "  (no Xvfb here: the windowed example is not run)" >&2
        continue
      fi
      status=0
      timeout 4 "$source_tree/scripts/virtual-display.sh" bash -c "$line" >/dev/null || status=$?
      [[ $status == 124 ]] || fail "$doc: '$line' ended with status $status in a window instead of playing"
    else
      SDL_VIDEODRIVER=offscreen bash -c "$line" >/dev/null || fail "$doc: '$line' failed with status $?"
    fi
  done < <(blocks "$source_tree/$doc" sh)
done
[[ $ran -gt 0 ]] || fail "no runner command found in README.md or docs/"

# The harness example: the block, whole, is the test that runs it.
blocks "$source_tree/docs/game.md" cpp | awk '/^TEST\(Switching/ { found = 1 } found' >harness.txt
[[ -s harness.txt ]] || fail "docs/game.md shows no harness test"
[[ $(<"$source_tree/tests/game/HarnessExampleTest.cpp") == *"$(<harness.txt)"* ]] ||
  fail "docs/game.md's harness example is not tests/game/HarnessExampleTest.cpp's test"
echo "documented examples: $ran command lines, the example script and the harness test all good" >&2
