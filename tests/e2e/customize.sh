#!/usr/bin/env bash
# CUSTOMIZE SCRIVO in a real terminal (tmux): opened with Ctrl F2 and from
# the Misc. pulldown; a "( )Set" choice shown at once, a typed colour, an
# extension refused, Set Key Bindings' message, CANCEL putting typing back
# and OK keeping it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="${E2E_APP:-$BIN_DIR/radizo}"
[ -x "$APP" ] || fail "no program at $APP"

# tabs N: N presses of Tab.
tabs() { for _ in $(seq 1 "$1"); do send_keys Tab; done; }

start_app "'$APP'"
designer_to_editor

send_keys C-F2
wait_for "CUSTOMIZE SCRIVO"
wait_for "Menu Top Bar:    9  ( )Set"
screen_has "[X] Auto Field after Prompt" || fail "the options are not shown"

# ( )Set of Menu Top Bar: the grid with the row's title; entry 20.
send_keys Tab Space
wait_for "<Current Logical Attributes>"
screen_has "Menu Bar" || fail "the grid does not carry the row's title"
send_keys Right Down Down Down Enter
wait_gone "<Current Logical Attributes>"
wait_for "Menu Top Bar:    20 ( )Set"

# A number outside 0 to 64 is not taken: the cursor stays in the entry
# (were it taken, the cursor would have gone on and 77 would stay).
send_keys Tab C-k
send_text "77"
wait_for "Menu Window:     77"
send_keys Tab C-k
send_text "12"
send_keys Tab
wait_for "Menu Window:     12 ( )Set"

# An unsound resource file extension is refused with its message.
tabs 48
send_keys C-k
send_text "*"
send_keys Tab
wait_for "Invalid file extension"
send_keys Enter
wait_gone "Invalid file extension"
send_keys C-k
send_text "SCR"
send_keys Tab

# Set Key Bindings: the demo edition's message, then back in the dialog.
tabs 2
send_keys Enter
wait_for "not implemented in the demo."
send_keys Enter
wait_gone "not implemented in the demo."
screen_has "CUSTOMIZE SCRIVO" || fail "Set Key Bindings left the dialog"

# OK keeps all of it.
send_keys C-j
wait_gone "CUSTOMIZE SCRIVO"
wait_for "Form1  *unnamed*"

# Again from the Misc. pulldown: the values it was left with; a typed
# change and CANCEL put the typing back.
send_keys M-m
wait_for "Create Attributes"
menu_letter c "Customize Scrivo"
wait_for "CUSTOMIZE SCRIVO"
wait_for "Menu Top Bar:    20 ( )Set"
screen_has "Menu Window:     12 ( )Set" || fail "OK did not keep the typed colour"
screen_has "Resource File Ext  SCR" || fail "OK did not keep the extension"
send_keys C-k
send_text "33"
send_keys Tab
wait_for "Menu Top Bar:    33 ( )Set"
send_keys Escape
wait_gone "CUSTOMIZE SCRIVO"
send_keys C-F2
wait_for "Menu Top Bar:    20 ( )Set"
send_keys Escape
wait_gone "CUSTOMIZE SCRIVO"

designer_quit
echo "PASS customize"
