#!/usr/bin/env bash
# Under LANG=C the terminal takes bytes of 80h and up for control codes:
# the designer sends none, and draws its frames with the terminal's line
# drawing set (tmux's, switched with SO and SI).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

OUT="$(mktemp)"
trap 'rm -f "$OUT"; e2e_cleanup' EXIT

start_shell
tm pipe-pane -o -t "$E2E_SESSION" "cat >> '$OUT'"
run_in_shell "LANG=C LC_ALL=C '$BIN_DIR/radizo'"
designer_to_editor
# The frames in line drawing: SO, then a corner and its line (-e marks
# the set); the palette's and the edit window's bottoms side by side.
capture -e | grep -qF $'\x0elqqqq' || fail "no frame drawn in line drawing"
[[ "$(capture | sed -n 24p)" == "mqqqqqqqqqqqqjmqqqqqqqq"* ]] || fail "the frames' bottoms are not drawn"
screen_has "Form1  *unnamed*" || fail "the status bar is gone"
designer_quit
tm pipe-pane -t "$E2E_SESSION"
high=$(LC_ALL=C grep -c $'[\x80-\xff]' "$OUT" || true)
[ "$high" -eq 0 ] || fail "$high lines of the program's output hold bytes of 80h and above"
[ -s "$OUT" ] || fail "nothing of the program's output was recorded"
