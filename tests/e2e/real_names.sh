#!/usr/bin/env bash
# Files as a Linux user has them, in the full edition: of two forms whose
# long names differ only near their end, File > Load lists both whole and
# loads the one chosen; Save As takes a long name in a folder, and the
# status bar shows it shortened. Under a file-size limit (ulimit -f) a save
# fails with the platform's reason instead of killing scrivo, and nothing
# is left behind.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/scrivo"
[ -x "$APP" ] || fail "no program at $APP"
[ -f "$BIN_DIR/demo.frm" ] || fail "no demo.frm beside the program"

work_folder
cp "$BIN_DIR/qx.hlp" "$WORK/"
cp "$BIN_DIR/demo.frm" "$WORK/customer_records_2026.frm"
cp "$BIN_DIR/demo.frm" "$WORK/customer_records_2027.frm"
mkdir "$WORK/archive"

start_shell
run_in_shell "cd '$WORK' && '$APP'"
scrivo_to_editor
send_keys M-o
wait_for "customer_records_2026.frm"
wait_for "customer_records_2027.frm"
send_keys Down Enter
wait_for "Form1 custo~27.frm"
wait_for "Name:      XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"

# Save As under a long name in a folder: the entry scrolls, the whole name
# is written, the extension in the name's case.
send_keys M-v
wait_for "File Name: customer_records_2027.frm"
send_keys C-k
send_text "archive/customer_records_2027_reviewed_by_the_team_in_january"
send_keys Enter Enter
wait_gone "Save Form As"
wait_for "Form1 custo~ry.frm"
[ -s "$WORK/archive/customer_records_2027_reviewed_by_the_team_in_january.frm" ] ||
  fail "the long name was not saved whole"
[ "$(ls "$WORK" | grep -c '^XQ')" = 0 ] || fail "a temporary file was left behind"
scrivo_quit

# A file-size limit of 1 KiB: the compressed form cannot be expanded, and
# says so; a save is a write error with its reason. scrivo goes on,
# nothing is left behind.
run_in_shell "ulimit -f 1 && '$APP' customer_records_2026.frm"
wait_for "Scrivo Version 2.0  -  A Form Design Tool"
send_keys Enter
wait_for "Error --  cannot expand"
send_keys Enter
wait_gone "cannot expand"
dismiss_until_editor() { screen_has "Form1  *unnamed*" && ! screen_has "OK" || { send_keys Enter; return 1; }; }
wait_until "$E2E_TIMEOUT" "the failed load did not end in the editor" dismiss_until_editor
send_keys M-v
wait_for "Save Form As"
send_keys C-k
send_text "big"
send_keys Enter Enter
wait_for "Error writing big.frm --"
wait_for "file too large"
send_keys Enter
wait_gone "file too large"
wait_for "Form1  *unnamed*"
[ -e "$WORK/big.frm" ] && fail "a cut file was left under the new name"
[ "$(ls "$WORK" | grep -c '^XQ')" = 0 ] || fail "a temporary file was left behind"
scrivo_quit
