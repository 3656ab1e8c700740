#!/usr/bin/env bash
# Accelerator letters in the designer's pulldowns, in a real terminal
# (tmux): a letter first moves the highlight (the description line shows
# the item) and the same letter again chooses it; of two items sharing a
# letter, one press from the first moves to the second and the next
# chooses it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="${E2E_APP:-$BIN_DIR/radizo}"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
designer_to_editor

# Help: H only reaches "Help"; H again opens the help index.
send_keys M-h
wait_for "How it is created..."
send_keys h
wait_for "Help Information"
screen_has " PROMPT MODE " && fail "one press of H opened the help index"
send_keys h
wait_for " PROMPT MODE "
send_keys Escape
wait_gone " PROMPT MODE "

# File: from New, S goes to Save; S again chooses it (the demo message).
send_keys M-f
wait_for "Create New Form"
send_keys s
wait_for "Save Current Form"
send_keys s
wait_for "not implemented in the demo"
send_keys Enter
wait_gone "not implemented in the demo"

# File again, down to Save: S moves on to Save Window, S chooses it.
send_keys M-f
wait_for "Create New Form"
send_keys Down Down Down
wait_for "Save Current Form"
send_keys s
wait_for "Save Window File"
send_keys s
wait_for "not implemented in the demo"
send_keys Enter
wait_gone "not implemented in the demo"

designer_quit
echo "PASS accelerators"
