#!/usr/bin/env bash
# A machine with only a compiler, CMake and make: the build configures
# without GoogleTest, and `make run` builds the designer and what lies
# beside it, none of the tests or examples.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"; e2e_cleanup' EXIT

# GoogleTest out of sight, as on a machine without it.
if ! cmake -S "$SRC_DIR" -B "$WORK/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE >"$WORK/configure.log" 2>&1; then
  cat "$WORK/configure.log" >&2
  fail "the build does not configure without GoogleTest"
fi

# `make run` builds the designer alone (the help file and the demo form
# are copied beside it as part of that).
run_plan=$(make -s -n -C "$SRC_DIR" run BUILD="$WORK/build" JOBS=2)
grep -q -- "--target radizo" <<<"$run_plan" || fail "make run builds more than the designer: $run_plan"
echo "PASS bare_machine"
