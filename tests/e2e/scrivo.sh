#!/usr/bin/env bash
# The full edition, scrivo: the banner (no "Demo") leads straight to the
# designer; a prompt and a field designed from scratch are saved under a
# new name; after quitting, scrivo started with that file shows the form,
# and Alt T runs it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/scrivo"
[ -x "$APP" ] || fail "no program at $APP"

work_folder
cp "$BIN_DIR/qx.hlp" "$WORK/"

# The same command line as radizo's, with its own name in the usage report,
# which goes to standard error with status 2 as a Linux command's does;
# --help and --version print on standard output with status 0.
for args in "/x" "/M /C" "a b" "--hlep"; do
  status=0
  # shellcheck disable=SC2086
  err=$(cd "$WORK" && "$APP" $args 2>&1 >"$WORK/usage.out" </dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "scrivo $args: exit status $status"
  [[ "$err" == "Invalid command line"*"SCRIVO [resource_file] [/M || /C || /H]"* ]] || fail "scrivo $args: $err"
  [ -s "$WORK/usage.out" ] && fail "scrivo $args printed on standard output: $(cat "$WORK/usage.out")"
done
out=$("$APP" --help 2>/dev/null </dev/null) || fail "scrivo --help: exit status $?"
[[ "$out" == "Usage: scrivo [resource_file] [/M | /C | /H]"* ]] || fail "scrivo --help printed: $out"
out=$("$APP" --version 2>/dev/null </dev/null) || fail "scrivo --version: exit status $?"
[[ "$out" == "scrivo (Scrivo) 2.0"* ]] || fail "scrivo --version printed: $out"

start_shell
run_in_shell "cd '$WORK' && '$APP'"
scrivo_to_editor
send_keys Down Down Right Right
wait_for "Row:  2,Col:  2"
define_field "Customer:" "XXXXXXXXXXXX" "STRING" "custname"
wait_for "Customer: XXXXXXXXXXXX"

# Alt V: the Save Form As dialog, the name, OK; the status bar names it.
send_keys M-v
wait_for "Save Form As"
wait_for "Extension: FRM"
send_text "order"
send_keys Enter Enter
wait_gone "Save Form As"
wait_for "Form1 order.frm"
[ -s "$WORK/order.frm" ] || fail "no order.frm was written"
ls "$WORK" | grep -q '\.SAV$' && fail "a temporary file was left behind"

# Saved: quitting asks nothing more.
scrivo_quit
saved="$(cksum < "$WORK/order.frm")"

# Started again with the file: the form is there, and Alt T runs it.
run_in_shell "'$APP' order"
scrivo_to_editor "Form1 order.frm"
wait_for "Customer: XXXXXXXXXXXX"
send_keys M-t
wait_gone "Form1 order.frm"
wait_for "Customer:"
screen_has "PROMPT" && fail "the tool palette stayed during the test"
send_text "Smith"
wait_for "Customer: Smith"
send_keys Escape
wait_for "Form1 order.frm"

# A change, then Quit: scrivo asks whether to save it; Cancel stays.
send_keys M-7
send_text "note"
wait_for "note"
send_keys M-q
wait_for "Are you sure you want to quit?"
send_keys y
wait_for "order.frm has changed."
send_keys c
wait_gone "has changed."
wait_for "Form1 order.frm"
send_keys M-q
wait_for "Are you sure you want to quit?"
send_keys y
wait_for "order.frm has changed."
send_keys n
[ "$(wait_exit)" = 0 ] || fail "quitting did not end with status 0"
wait_flag alternate_on 0
[ "$(cksum < "$WORK/order.frm")" = "$saved" ] || fail "No saved the change after all"
