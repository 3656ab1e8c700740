#!/usr/bin/env bash
# A memo field with a 5 by 20 window and a ticker defined through their
# modes and dialogs, run with Alt T, typed into, and left with Esc.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
designer_to_editor

# MEMO mode: the display text, Enter, then the memo window's parameters.
send_keys M-3
wait_for "► MEMO"
send_text "Notes"
wait_for "Notes"
send_keys Enter
wait_for "Memo Window Parameters"
send_text "memo"
send_keys Tab C-k
send_text "5"
send_keys Tab C-k
send_text "20"
send_keys Tab C-k
send_text "5"
send_keys Tab C-k
send_text "20"
send_keys C-j
wait_gone "Memo Window Parameters"

# TICKER mode: Enter opens the ticker dialog at the cursor; the picture is
# twenty X characters from the repeated-character builder.
send_keys M-4
wait_for "► TICKER"
send_keys Down Down Down Down Down Down Down
wait_for "Row:  7"
send_keys Enter
wait_for "Ticker Object Name (Mandatory):"
send_text "tape"
send_keys Tab C-k
send_text "10"
send_keys Tab C-k
send_text "20"
send_keys Tab Tab
send_text "C"
wait_for "Repeated Character Input"
send_text "X"
send_keys C-j
wait_gone "Repeated Character Input"
send_keys C-j
wait_gone "Ticker Object Name"
wait_for "XXXXXXXXXX"

# Test Form: the memo takes text, Tab goes to the ticker, Esc ends.
send_keys M-t
wait_gone "Form1  *unnamed*"
send_text "hello"
wait_for "hello"
send_keys Tab
send_text "abc"
wait_for "abc"
# Esc in the ticker goes back to the memo; Esc there leaves the test.
send_keys Escape
wait_for "hello"
send_keys Escape
wait_for "Form1  *unnamed*"

designer_quit
