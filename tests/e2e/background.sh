#!/usr/bin/env bash
# Background drawing in a real terminal: text typed in BKGRND mode, a box
# drawn with line drawing, a row inserted and deleted, and the whole form
# erased after its question.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

# row_of TEXT: the screen row (0-based) where TEXT first appears.
row_of() { capture | grep -nF -- "$1" | head -n 1 | cut -d: -f1 | awk '{print $1 - 1}'; }

start_app "'$APP'"
designer_to_editor

# Background text on form row 1 (the designer starts in BKGRND mode).
send_keys Down
wait_for "Row:  1,Col:  0"
send_text "Hello there"
wait_for "Row:  1,Col: 11"
screen_has "Hello there" || fail "the background text is not on the screen"
[ "$(row_of 'Hello there')" = "3" ] || fail "the text is not on form row 1"

# Line drawing on (Ctrl F5): a 4 x 3 box from form row 3, column 2.
send_keys Down Down Home Right Right
wait_for "Row:  3,Col:  2"
send_keys C-F5
wait_for "[X] LineDraw"
wait_for "Draw"
send_keys Right Right Right Down Down Left Left Left Up Up Right
wait_for "Row:  3,Col:  3"
screen_has "╓──╖" || fail "the top of the box is not drawn"
screen_has "║  ║" || fail "the sides of the box are not drawn"
screen_has "╙──╜" || fail "the bottom of the box is not drawn"
[ "$(row_of '╓──╖')" = "5" ] || fail "the box does not start on form row 3"
send_keys C-F5
wait_for "[ ] LineDraw"

# Insert a row below form row 1: the box moves one row down.
send_keys Up Up Home
wait_for "Row:  1,Col:  0"
send_keys M-i
wait_for "Row:  1,Col:  0"
box_on_row() { [ "$(row_of '╓──╖')" = "$1" ]; }
wait_until 10 "Insert Line did not move the box down" box_on_row 6
[ "$(row_of 'Hello there')" = "3" ] || fail "the text above the new row moved"

# Delete the new blank row (form row 2): the box comes back up.
send_keys Down
wait_for "Row:  2,Col:  0"
send_keys M--
wait_until 10 "Delete Line did not move the box up" box_on_row 5

# Edit, Erase Form, All Form: the question, No keeps the form, Yes erases it.
erase_all() {
  send_keys M-e
  wait_for "Erase Form"
  for _ in 1 2 3 4 5 6 7 8 9; do send_keys Down; done
  send_keys Enter
  wait_for "To End Of Form"
  menu_letter a "Erase All Of Form"
  wait_for "Are you sure you want to erase"
}
erase_all
send_keys n
wait_gone "Are you sure you want to erase"
screen_has "Hello there" || fail "No erased the form"
erase_all
send_keys y
wait_gone "Are you sure you want to erase"
wait_gone "Hello there"
wait_gone "╓──╖"

designer_quit
echo "PASS background"
