#!/usr/bin/env bash
# KEY BINDINGS in the full edition (scrivo), in a real terminal: CUSTOMIZE
# SCRIVO's Set Key Bindings lists the commands with their keys; File > Load
# takes F11 (a key another command has, and one Scrivo keeps, are refused
# with their messages); after OK the File pulldown shows F11, F11 loads and
# Alt O no longer does; a change left with CANCEL is not kept.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/scrivo"
[ -x "$APP" ] || fail "no program at $APP"

work_folder
start_shell
run_in_shell "cd '$WORK' && '$APP'"
scrivo_to_editor

# open_key_bindings: Ctrl F2, then Shift-Tab past OK and CANCEL to the
# button, pressed.
open_key_bindings() {
  send_keys C-F2
  wait_for "CUSTOMIZE SCRIVO"
  send_keys BTab BTab Enter
  wait_for "KEY BINDINGS"
  wait_for "Page 1 of 6"
}

# file_row LABEL KEY: the File pulldown shows LABEL with KEY beside it.
file_row() {
  send_keys M-f
  wait_for "Create New Form"
  capture | grep -qE -- "$1 +$2 " || fail "the File pulldown does not show $1 with $2"
  send_keys Escape Escape
  wait_gone "Create New Form"
}

open_key_bindings
screen_has "( ) File > Load                            Alt O" || fail "Load is not listed with Alt O"

# Load, the third row: a key Close has, then F1, both refused.
send_keys Down Down Enter
wait_for "Press the new key"
send_keys M-z
wait_for "already the key of"
screen_has "File > Close" || fail "the message does not name Close"
send_keys Enter
wait_gone "already the key of"
send_keys Enter
wait_for "Press the new key"
send_keys F1
wait_for "one of Scrivo's own keys"
send_keys Enter
wait_gone "one of Scrivo's own keys"
send_keys Enter
wait_for "Press the new key"
send_keys F11
wait_for "( ) File > Load                            F11"
send_keys C-j
wait_gone "KEY BINDINGS"
wait_for "CUSTOMIZE SCRIVO"
send_keys C-j
wait_gone "CUSTOMIZE SCRIVO"

file_row Load F11
# F11 loads (the folder has no forms: the message), Alt O does nothing.
send_keys F11
wait_for "No resource files with given"
send_keys Enter
wait_gone "No resource files with given"
send_keys M-o Right
wait_for "Row:  0,Col:  1"
screen_has "No resource files with given" && fail "Alt O still loads"

# CANCEL: New takes F12, and keeps Alt N.
open_key_bindings
send_keys Down Enter
wait_for "Press the new key"
send_keys F12
wait_for "( ) File > New                             F12"
send_keys Tab Right Enter
wait_gone "KEY BINDINGS"
send_keys Escape
wait_gone "CUSTOMIZE SCRIVO"
file_row New "Alt N"

scrivo_quit
echo "PASS key_bindings"
