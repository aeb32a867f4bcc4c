#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset, Clang with libFuzzer) and runs each for SECONDS
# (default 600), one after another, from seeds taken from the asset pack, the test scripts, the
# test pictures and fuzz/seeds. Corpora grow in build/fuzz/corpus/<target>; a crash leaves its
# input in build/fuzz/crashes/ and fails the run.
#   scripts/fuzz.sh [SECONDS] [PACK]      PACK: the generated asset pack (default build/ci/assets)
# VELK_FUZZ_SEED fixes libFuzzer's random seed, so that a short run tries the same inputs each time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
pack=${2:-build/ci/assets}
if [[ ! -d $pack ]]; then
  echo "velk: no asset pack in $pack: build one first (cmake --build --preset ci --target assets)" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/crashes"
seed() {  # seed TARGET FILE...: copies the files into the target's corpus, named by their path
  local dir=$out/corpus/$1 file
  shift
  mkdir -p "$dir"
  for file in "$@"; do cp -f "$file" "$dir/${file//\//_}"; done
}
seed layout $(find "$pack" -name '*.csb')
seed particles $(find "$pack" -name '*.plist')
seed settings fuzz/seeds/settings/*
seed script tests/playthrough/scripts/*.txt
seed picture $(find "$pack" -name '*.png' -size -6k | sort | head -n 40) tests/engine/render/fixtures/bad-pictures/*.png
seed sound $(find "$pack" -name '*.mp3' -size -8k | sort | head -n 10) tests/engine/audio/fixtures/* fuzz/seeds/sound/*

export VELK_ASSETS=$pack SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
targets=(layout particles settings script picture sound)
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  echo "velk: fuzz target $((i + 1)) of ${#targets[@]}: $target, for ${seconds} s" >&2
  # stderr closed: each input's reports would flood it; sanitizer reports still come through.
  if ! "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -seed="${VELK_FUZZ_SEED:-0}" \
      -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$out/crashes/$target-" \
      "$out/corpus/$target" 2>&1 | tail -n 12; then
    status=1
  fi
done
exit $status
