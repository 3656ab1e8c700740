#!/usr/bin/env bash
# A subform of three items designed in SUBFORM mode: its definition dialog,
# the items typed on the definition bar and defined in the item dialog,
# Alt T running it as data entry, then copying, cutting and pasting it, and
# deleting the copy.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
designer_to_editor

# SUBFORM mode, three rows down: Enter opens the definition dialog.
send_keys M-5
wait_for "► SUBFORM"
wait_for "Enter-Start"
send_keys Down Down Down
wait_for "Row:  3"
send_keys Enter
wait_for "Subform Definitions"
send_text "Orders"
send_keys Tab C-k
send_text "4"
send_keys Tab Tab C-k
send_text "30"
send_keys C-j
wait_gone "Subform Definitions"
wait_for "Enter-End"
wait_for "ESC-Canc"

# Three items, each with its dialog: the type from the list or typed.
send_text "999"
send_keys Enter
wait_for "Field Type:"
send_keys Enter Tab Tab Tab
send_text "Qty"
send_keys C-j
wait_gone "Field Type:"
send_keys Right Right
send_text "XXXXXXXXXX"
send_keys Enter
wait_for "Field Type:"
send_keys Enter C-j
wait_gone "Field Type:"
send_keys Right
send_text "99/99/99"
send_keys Enter
wait_for "UNSIGNED"
send_keys Escape
wait_gone "UNSIGNED"
send_keys C-k
send_text "DATE"
send_keys C-j
wait_gone "Field Type:"
wait_for "999  XXXXXXXXXX 99/99/99"

# Enter ends the definition: the subform shows as SUBFORM.
send_keys Enter
wait_gone "Enter-End"
wait_for "SUBFORM"
screen_has "99/99/99" && fail "the definition bar stayed open"

# Alt T: its rows take values; F10 leaves the subform and the test.
send_keys M-t
wait_for "Qty"
send_text "12"
send_keys Tab
send_text "widgets"
wait_for "widgets"
send_keys F10
wait_for "Form1  *unnamed*"

# Select it alone (SE1), copy it nine rows down.
send_keys Home M-a
wait_for "SE1"
for _ in $(seq 9); do send_keys Down; done
wait_for "Row: 12"
send_keys M-y
wait_for "same object name"
send_keys Enter
wait_gone "same object name"
[ "$(capture | grep -c 'SUBFORM')" -ge 3 ] || fail "the copy is not on the form"

# Cut the copy to the scrap and paste it two rows further down.
send_keys M-a
wait_for "SE1"
scrap_item C
wait_gone "SE1"
send_keys Down Down
wait_for "Row: 14"
scrap_item P
wait_for "Duplicate object name"
send_keys Enter
wait_gone "Duplicate object name"

# Delete it again.
send_keys M-a
wait_for "SE1"
send_keys M-x
wait_for "Are you sure you want to delete"
send_keys y
wait_gone "SE1"

designer_quit
echo "PASS subform"
