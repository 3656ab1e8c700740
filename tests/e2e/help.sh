#!/usr/bin/env bash
# Help in a real terminal: F1 in the editor shows the designer's help from
# the help file beside the program (also when it was started by its bare
# name from PATH), Help > About shows the credits box, and a copy of the
# program without its help file says so and goes on.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"
[ -f "$BIN_DIR/qx.hlp" ] || fail "no help file beside the program"

start_app "'$APP'"
designer_to_editor

# F1 in FIELD mode: the mode's topic under its title.
send_keys M-2
wait_for "► FIELD"
send_keys F1
wait_for "Hit any key to exit"
wait_for " FIELD MODE "
wait_for "A field is where the user of the form types data."
send_keys x
wait_gone "Hit any key to exit"

# F1 in an open pulldown: the highlighted command's topic.
send_keys M-c
wait_for "Insert/Overstrike Mode"
send_keys F1
wait_for " INSERT/OVERSTRIKE "
send_keys x
wait_gone "Hit any key to exit"
screen_has "Move Cursor" || fail "the pulldown did not stay open after help"
send_keys Escape Escape
wait_gone "Move Cursor"

# Help > About.
send_keys M-h
wait_for "How it is created..."
menu_letter a "How it is created..."
wait_for "Alt B"
send_keys Escape
wait_gone "Alt B"

designer_quit

# Started by its bare name from PATH, in another directory: the help file
# is still the one beside the program.
COPY_DIR="$(mktemp -d)"
trap 'rm -rf "$COPY_DIR"; e2e_cleanup' EXIT
mkdir "$COPY_DIR/bin" "$COPY_DIR/elsewhere"
cp "$APP" "$BIN_DIR/qx.hlp" "$COPY_DIR/bin/"
run_in_shell "cd '$COPY_DIR/elsewhere' && PATH='$COPY_DIR/bin':\$PATH radizo"
designer_to_editor
field_help
designer_quit

# The same program without its help file beside it.
cp "$APP" "$COPY_DIR/radizo"
run_in_shell "'$COPY_DIR/radizo'"
designer_to_editor
send_keys F1
wait_for "Cannot find help file - QX.HLP"
send_keys Enter
wait_gone "Cannot find help file"
wait_for "Form1  *unnamed*"
designer_quit
