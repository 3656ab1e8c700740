#!/usr/bin/env bash
# The form editor in a real terminal: a prompt and a field typed and
# defined, then the pair selected (Alt A), moved (Alt J), copied (Alt Y,
# with the same-name warning) and deleted (Alt X, after the question).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

# row_of TEXT: the screen row (0-based) where TEXT first appears.
row_of() { capture | grep -nF -- "$1" | head -n 1 | cut -d: -f1 | awk '{print $1 - 1}'; }

start_app "'$APP'"
designer_to_editor

# A prompt on row 1: the status bar shows the definition while it is typed.
send_keys Down
wait_for "Row:  1,Col:  0"
send_keys M-1
wait_for "► PROMPT"
send_text "Name:"
wait_for "DEF Row:  1,Col:  5"
send_keys Enter
wait_for "► FIELD"
send_keys Right
send_text "XXXXXXXX"
wait_for "Name: XXXXXXXX"
send_keys Enter
wait_for "UNSIGNED"          # the type pick list, STRING guessed
send_keys Enter              # taken, and on to the name
wait_gone "UNSIGNED"
wait_for "Field Type: STRING"
send_text "custname"
send_keys Tab Tab Enter     # past the check boxes to OK
wait_gone "Field Type:"
# Defined: the state indicator is blank again, the cursor one cell past it.
wait_for "    Row:  1,Col: 15"

# Select the pair as a block: from the empty row above to the row's end.
send_keys Up Home M-a
wait_for "SEL Row:  0,Col:  0"
send_keys Down End M-a
wait_for "SEL Row:  0,Col:  0"
# Move it four rows down.
send_keys Down Down Down Down M-j
wait_for "    Row:  4,Col:  0"
[ "$(row_of 'Name: XXXXXXXX')" = "7" ] || fail "the pair is not on form row 5"
[ "$(capture | grep -cF 'Name: XXXXXXXX')" = "1" ] || fail "the pair was copied, not moved"

# Copy it: the same name comes with a warning.
send_keys M-a
wait_for "SEL Row:  4,Col:  0"
send_keys Down End M-a
wait_for "SEL Row:  4,Col:  0"
send_keys Down Down Down M-y
wait_for "Warning -- new object(s) will"
send_keys Enter
wait_gone "Warning -- new object(s) will"
wait_for "    Row:  7,Col:  0"
[ "$(capture | grep -cF 'Name: XXXXXXXX')" = "2" ] || fail "the copy is not on the screen"

# Delete the copy's prompt: asked first.
send_keys Down M-a
wait_for "SEL Row:  8,Col:  0"
send_keys M-x
wait_for "Are you sure you want to delete"
send_keys y
wait_gone "Are you sure you want to delete"
wait_for "    Row:  8,Col:  0"
[ "$(capture | grep -cF 'Name: XXXXXXXX')" = "1" ] || fail "the copy's prompt is still there"
screen_has "      XXXXXXXX" || fail "the copy's field went with its prompt"

designer_quit
echo "PASS editor"
