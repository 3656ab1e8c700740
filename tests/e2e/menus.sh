#!/usr/bin/env bash
# The menu library in a real terminal (tmux): a bar opened with F2, a pick
# list of 500 files run from a handler and scrolled, a click on a title and
# on an item, a title key with a sub-pulldown reached by its letter, and
# Alt Q to leave.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="${E2E_APP:-$BIN_DIR/menus}"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
wait_for "Menu test: F2"
screen_has "----+----1----+----2" || fail "the ruler title is not on the bar"

# F2 starts on the bar, Down opens File; Down, Enter runs the pick list.
send_keys F2 Down
wait_for "Pick File... Alt P"
send_keys Down Enter
wait_for "FILE008 .FRM"
for _ in $(seq 1 20); do send_keys Down; done
wait_for "FILE020 .FRM"
screen_has "FILE011 .FRM" && fail "the list did not scroll"
send_keys Enter
wait_for "Picked: FILE020 .FRM"
wait_gone "Pick File..."

# A click on the Edit title (cell row 0, column 12), then on "Marked"
# (cell row 3, column 14), as SGR mouse reports.
send_keys -l $'\e[<0;13;1M'
send_keys -l $'\e[<0;13;1m'
wait_for "Insert Mode"
send_keys -l $'\e[<0;15;4M'
send_keys -l $'\e[<0;15;4m'
wait_for "Chosen: Marked"

# The Edit title key, then the accelerator of the sub-pulldown's opener:
# the first press highlights it, the second opens it.
send_keys M-e
wait_for "Insert Mode"
send_keys e
wait_for "Cut/Copy/Paste Scrap"
screen_has "Copy to Scrap" && fail "one press of a letter opened the sub-pulldown"
send_keys e
wait_for "Copy to Scrap"
send_keys Down Enter
wait_for "Chosen: Copy to Scrap"

# Esc on an open pulldown closes it, the second ends the run.
send_keys F2
wait_for "Cut to Scrap"
send_keys Escape Escape Escape
wait_gone "Insert Mode"

send_keys M-q
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "PASS menus"
