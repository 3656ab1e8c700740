#!/usr/bin/env bash
# Installs, through the system's package manager, what a make target needs
# and the machine lacks. Nothing is downloaded from anywhere else.
set -euo pipefail
want=()
need() { command -v "$1" >/dev/null 2>&1 || want+=("$2"); }
need_header() { [ -e "$1" ] || want+=("$2"); }
need cmake cmake
need g++ g++
need make make
case "${1:-test}" in
  test)  need tmux tmux
         need groff groff-base      # the manual pages' formatter, with its warnings
         need man man-db
         need pkg-config pkgconf      # the package test builds a project with it
         need_header /usr/include/gtest/gtest.h libgtest-dev
         # The descriptions of the terminals the key tests try (st, kitty,
         # alacritty, putty...); the base set has only a few.
         need_header /usr/share/terminfo/s/st-256color ncurses-term ;;
  bench) need_header /usr/include/benchmark/benchmark.h libbenchmark-dev
         need_header /usr/include/ncurses.h libncurses-dev ;;
  fuzz)  need clang++ clang
         ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 \
           || want+=(libclang-rt-dev) ;;
esac
[ ${#want[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
echo "installing: ${want[*]}"
$SUDO apt-get update -qq >/dev/null
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${want[@]}" >/dev/null
