#!/usr/bin/env bash
# Form Parameters in a real terminal: Alt G, fewer physical rows, OK; a top
# title from the Edit menu; Show Actual Form (Alt 0) presents both; a
# refused size keeps the dialog open with its message.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
designer_to_editor

# Physical rows (the third entry) typed, then Esc.
send_keys M-g
wait_for "FORM PARAMETERS"
wait_for "Logical Window:"
send_keys Tab Tab C-k
send_text "12"
wait_for "Rows:  12"
send_keys Tab Escape
wait_gone "FORM PARAMETERS"

# The cancelled value is not kept: the dialog shows 23 again.
send_keys M-g
wait_for "FORM PARAMETERS"
wait_for "Rows:  23"
send_keys Tab Tab C-k
send_text "12"
wait_for "Rows:  12"
send_keys C-j  # Ctrl-Enter: OK
wait_gone "FORM PARAMETERS"

# A top title through Edit > Form Title > Top Title.
send_keys M-e
wait_for "Form Title"
menu_letter f "Set Form Title"
wait_for "Top Title"
menu_letter t "Set Top Form Title"
wait_for "Top Title:"
send_text "Customers"
wait_for "Top Title: Customers"
send_keys C-j
wait_gone "Top Title:"

# Show Actual Form: the title on the frame's top row, the frame's bottom
# below the twelfth row.
send_keys M-0
wait_for "Customers"
row() { capture | sed -n "$(($1 + 1))p"; }
frame_ends_on() { row "$1" | grep -q '^╚'; }
wait_until "$E2E_TIMEOUT" "the form's frame does not end on row 13" frame_ends_on 13
row 0 | grep -q "Customers" || fail "the title is not on the frame's top row"
send_keys Enter
wait_for "Form1  *unnamed*"
wait_gone "Customers"

# Logical rows below the physical ones: refused, the dialog stays.
send_keys M-g
wait_for "FORM PARAMETERS"
send_keys C-k
send_text "5"
send_keys C-j
wait_for "Physical window cannot be larger"
send_keys Enter
wait_gone "Physical window cannot be larger"
screen_has "FORM PARAMETERS" || fail "the dialog closed after a refused OK"
send_keys Escape
wait_gone "FORM PARAMETERS"

designer_quit
