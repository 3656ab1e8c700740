#!/usr/bin/env bash
# Runs every benchmark program of a build folder: run-bench.sh BUILD-FOLDER
set -euo pipefail
build="${1:?usage: run-bench.sh BUILD-FOLDER}"
dir="$build/bench"
[ -d "$dir" ] || { echo "run-bench.sh: no benchmarks in $dir (configure with -DSCRIVO_BENCH=ON)" >&2; exit 1; }
found=0
status=0
for exe in "$dir"/*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  found=1
  echo "== $(basename "$exe")"
  "$exe" || { echo "run-bench.sh: $(basename "$exe") failed" >&2; status=1; }
done
[ "$found" = 1 ] || { echo "run-bench.sh: no benchmark programs in $dir" >&2; exit 1; }
exit "$status"
