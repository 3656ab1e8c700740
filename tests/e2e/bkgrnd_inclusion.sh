#!/usr/bin/env bash
# Misc. > Enable Bkgrnd Inclusion in a real terminal (tmux): Ctrl F7 turns
# it on (the pulldown then offers "Disable Bkgrnd Inclusion"), a block
# copied with it carries its background text along; turned off again, a
# copy takes the prompt alone.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="${E2E_APP:-$BIN_DIR/radizo}"
[ -x "$APP" ] || fail "no program at $APP"

# rows_with TEXT: how many screen rows hold TEXT.
rows_with() { capture | grep -cF -- "$1" || true; }

start_app "'$APP'"
designer_to_editor

# Background text "bg" at row 1, column 10, a prompt "Name:" at the row's
# start.
send_keys Down Right Right Right Right Right Right Right Right Right Right
send_text "bg"
send_keys Home M-1
wait_for "► PROMPT"
send_text "Name:"
send_keys Enter
wait_for "Name:     bg"

send_keys C-F7
send_keys M-m
wait_for "Disable Bkgrnd Inclusion"
send_keys Escape Escape
wait_gone "Disable Bkgrnd Inclusion"

# block_and_copy DOWNS: the block (0,0)-(1,12) from row 0, its marker
# moved DOWNS rows down, copied there.
block_and_copy() {
  send_keys Up Home M-a
  wait_for "SEL Row:  0,Col:  0"
  send_keys Down
  for _ in $(seq 1 12); do send_keys Right; done
  send_keys M-a
  wait_for "SEL Row:  0,Col:  0"
  for _ in $(seq 1 "$1"); do send_keys Down; done
  send_keys M-y
  wait_for "    Row:  $1,Col:  0"
}
block_and_copy 3
[ "$(rows_with "Name:     bg")" = 2 ] || fail "the copy did not take the background text"

# Off again: the label goes back and a copy takes the prompt alone.
send_keys C-F7
send_keys M-m
wait_for "Enable Bkgrnd Inclusion"
send_keys Escape Escape
wait_gone "Enable Bkgrnd Inclusion"
send_keys Up Up Up
block_and_copy 6
[ "$(rows_with "Name:     bg")" = 2 ] || fail "the background text was copied with inclusion off"
[ "$(rows_with "Name:")" = 3 ] || fail "the second copy is missing"

designer_quit
echo "PASS bkgrnd_inclusion"
