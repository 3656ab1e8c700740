#!/usr/bin/env bash
# Paths on the command line as users of this platform type them: an
# absolute path of over 200 characters, a folder with a point in its name
# and the file named without its extension, beside a video option.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"
[ -f "$BIN_DIR/demo.frm" ] || fail "no demo.frm beside the program"

work_folder
FOLDER="$WORK"
while [ "${#FOLDER}" -lt 190 ]; do FOLDER="$FOLDER/forms.v${#FOLDER}"; done
mkdir -p "$FOLDER"
cp "$BIN_DIR/demo.frm" "$FOLDER/customer.frm"
FORM="$FOLDER/customer"
[ "${#FORM}" -ge 200 ] || fail "the path is only ${#FORM} characters"

# Started from another directory, so that only the path can find the form.
start_app "cd / && '$APP' -c '$FORM'"
designer_to_editor "Form1 customer.frm"
wait_for "Name:      XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
screen_has "Serial No:" || fail "the form's prompts are missing"
designer_quit
