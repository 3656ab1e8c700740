#!/usr/bin/env bash
# Things that are not files where the designer expects one: a FIFO named
# as the resource file, and a FIFO in place of the help file beside the
# program. Each gets the message of a file that cannot be opened, at once,
# and the designer goes on.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"; e2e_cleanup' EXIT
mkfifo "$WORK/x.frm"
# A copy of the program whose help file is a FIFO nobody writes to.
mkdir "$WORK/prog"
cp "$APP" "$WORK/prog/radizo"
mkfifo "$WORK/prog/qx.hlp"

start_app "cd '$WORK' && '$WORK/prog/radizo' x.frm"
wait_for "Scrivo Version 2.0 Demo"
send_keys Enter
wait_for "Error opening file for read."
send_keys Enter
wait_gone "Error opening file for read."
wait_for "Ashgrove Casement Functions"
send_keys Enter
decline_demo
wait_for "To exit Scrivo Demo press <ALT>-Q"
send_keys Enter
wait_gone "To exit Scrivo Demo press <ALT>-Q"
wait_for "Form1  *unnamed*"

send_keys F1
wait_for "Cannot find help file - QX.HLP"
send_keys Enter
wait_gone "Cannot find help file"
designer_quit
echo "PASS not_files"
