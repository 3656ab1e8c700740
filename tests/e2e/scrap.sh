#!/usr/bin/env bash
# The scrap in a real terminal: a prompt and field defined in Form1, the
# pair selected and copied to the scrap through Edit > Edit - Scrap (the
# menu path: terminals do not all send Ctrl Tab), Form2 opened with Alt F2,
# the pair pasted there the same way and seen, then pasted again in Form1
# and that copy cut to the scrap.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
designer_to_editor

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
wait_for "UNSIGNED"
send_keys Enter  # STRING, guessed, and on to the name
wait_gone "UNSIGNED"
wait_for "Field Type: STRING"
send_text "custname"
send_keys Tab Tab Enter
wait_gone "Field Type:"
wait_for "    Row:  1,Col: 15"

# Select the pair as a block and copy it to the scrap.
send_keys Up Home M-a
wait_for "SEL Row:  0,Col:  0"
send_keys Down End M-a
wait_for "SEL Row:  0,Col:  0"
scrap_item s
wait_for "    Row:  0,Col:  0"
[ "$(capture | grep -cF 'Name: XXXXXXXX')" = "1" ] || fail "Copy to Scrap changed the form"

# Form2: empty, then the pair pasted three rows down.
send_keys M-F2
wait_for "Form2"
wait_gone "Name: XXXXXXXX"
send_keys Down Down Down
wait_for "Row:  3,Col:  0"
scrap_item p
wait_for "Name: XXXXXXXX"
wait_for "    Row:  3,Col:  0"

# Back in Form1 the scrap pastes again: the name clash is only a warning.
send_keys M-F1
wait_for "Form1"
send_keys Down Down Down Down Down
wait_for "Row:  5,Col:  0"
scrap_item p
wait_for "Warning-Duplicate object name"
screen_has "'custname'" || fail "the warning does not name the field"
send_keys Enter
wait_gone "Warning-Duplicate object name"
wait_for "    Row:  5,Col:  0"
[ "$(capture | grep -cF 'Name: XXXXXXXX')" = "2" ] || fail "the second paste is not on the screen"

# Cut to Scrap takes the second copy away again. Cut is highlighted as the
# sub-pulldown opens, so its letter chooses it at once: no second press may
# reach the form (in PROMPT mode it would start a prompt "C").
send_keys M-a
wait_for "SEL Row:  5,Col:  0"
send_keys Down End M-a
wait_for "SEL Row:  5,Col:  0"
scrap_item c
wait_for "    Row:  5,Col:  0"
screen_has "DEF Row:" && fail "a key of the menu path reached the form"
send_keys Up Up Up Up Up
wait_for "    Row:  0,Col:  0"
[ "$(capture | grep -cF 'Name: XXXXXXXX')" = "1" ] || fail "Cut to Scrap left the copy on the form"

designer_quit
echo "PASS scrap"
