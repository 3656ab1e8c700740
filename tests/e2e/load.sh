#!/usr/bin/env bash
# Loading forms: `radizo demo.frm` shows the sample form, Alt T runs it as
# a data-entry transaction, and File > Load lists the *.FRM files of the
# directory and loads the chosen one.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"
[ -f "$BIN_DIR/demo.frm" ] || fail "no demo.frm beside the program"

work_folder
cp "$BIN_DIR/demo.frm" "$WORK/demo.frm"
cp "$BIN_DIR/demo.frm" "$WORK/zother.frm"
cp "$BIN_DIR/qx.hlp" "$WORK/" 2>/dev/null || true

start_app "cd '$WORK' && '$APP' demo.frm"
# The sample form is in slot A under its name.
designer_to_editor "Form1 demo.frm"
wait_for "Name:      XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
wait_for "Customer"
screen_has "Serial No:" || fail "the sample form's prompts are missing"

# Alt T: the form as a transaction, in its own window with its title.
send_keys M-t
wait_for "Customer Registration"
send_text "Smith"
wait_for "Smith"
send_keys Escape
wait_gone "Customer Registration"
wait_for "Form1 demo.frm"

# File > Load (Alt O): the pick list of the directory's resource files.
send_keys M-o
wait_for "demo.frm"
wait_for "zother.frm"
send_keys Down Enter
wait_for "Form1 zother.frm"
wait_for "Name:      XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"

designer_quit
