#!/usr/bin/env bash
# The self-running demonstration in a real terminal: the question after the
# opening screen (Yes preselected), its first scene, Esc, the welcome
# window and the designer.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
wait_for "Scrivo Version 2.0 Demo"
send_keys Enter
wait_for "Ashgrove Casement Functions"
send_keys Enter
wait_for "Would you like to view"
wait_for "self-running demo?"
# Enter takes the preselected button: Yes.
send_keys Enter
wait_for "Command keys for controlling message windows in demo...."
screen_has "<SPACE> - Pauses demo, to continue hit <SPACE> again." || fail "no Space line"
screen_has "<ENTER> - Proceed to next message." || fail "no Enter line"
screen_has "<ESC> - Cancels self-running demo." || fail "no Esc line"
# Space holds the pause and says so; Esc still ends the demonstration.
send_keys Space
wait_for "Paused"
send_keys Escape
wait_gone "Command keys for controlling message windows in demo...."
wait_for "To exit Scrivo Demo press <ALT>-Q"
screen_has "Paused" && fail "the Pause window stayed"
send_keys Enter
wait_gone "To exit Scrivo Demo press <ALT>-Q"
wait_for "Form1  *unnamed*"
screen_has "Form2" && fail "a form of the demonstration's was left"

# The designer works as ever: a prompt typed in PROMPT mode.
send_keys M-1
wait_for "► PROMPT"
send_text "Hello"
wait_for "Hello"
send_keys Escape
wait_gone "Hello"
designer_quit
shell_alive
