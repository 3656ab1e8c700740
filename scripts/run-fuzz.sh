#!/usr/bin/env bash
# Runs every fuzz program of a build folder for the given seconds each,
# from its seeds (BUILD_DIR/fuzz-seeds/<program>, written at build time)
# and what earlier runs found (BUILD_DIR/fuzz-corpus/<program>).
#   scripts/run-fuzz.sh BUILD_DIR [SECONDS]
# Every program runs; the script fails when any found a crash, leak or
# hang, whose input is left in BUILD_DIR/fuzz-artifacts, or left files in
# the temporary folder (each program gets one of its own, for its scratch
# files and the expanded copies of compressed forms).
set -euo pipefail
build="${1:?usage: run-fuzz.sh BUILD_DIR [SECONDS]}"
seconds="${2:-30}"
dir="$build/fuzz"
[ -d "$dir" ] || { echo "no fuzz programs in $dir (configure with -DSCRIVO_FUZZ=ON)" >&2; exit 1; }
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
found=0
failed=()
for prog in "$dir"/*_fuzz; do
  [ -x "$prog" ] || continue
  found=1
  name=$(basename "$prog")
  corpus="$build/fuzz-corpus/$name"
  seeds="$build/fuzz-seeds/$name"
  mkdir -p "$corpus" "$seeds"
  echo "== $name: ${seconds}s"
  scratch=$(mktemp -d)
  if ! TMPDIR="$scratch" TEMP="$scratch" TMP="$scratch" "$prog" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/$name-" "$corpus" "$seeds" >"$artifacts/$name.log" 2>&1; then
    tail -n 40 "$artifacts/$name.log" >&2
    echo "FAIL: $name (see $artifacts)" >&2
    failed+=("$name")
    rm -rf "$scratch"
    continue
  fi
  left=$(ls -A "$scratch")
  rm -rf "$scratch"
  if [ -n "$left" ]; then
    echo "FAIL: $name left files in the temporary folder: $left" >&2
    failed+=("$name")
    continue
  fi
  grep -E "^(Done|#[0-9]+ +DONE)" "$artifacts/$name.log" | tail -n 1 || true
done
[ "$found" -eq 1 ] || { echo "no fuzz programs found in $dir" >&2; exit 1; }
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz programs that failed: ${failed[*]}" >&2
  exit 1
fi
echo "all fuzz programs ran clean"
