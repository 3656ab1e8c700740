#!/usr/bin/env bash
# The mouse wheel sent as a terminal sends it (SGR reports with button
# codes 64 and 65): it scrolls File > Load's pick list over a folder of 20
# forms, and a click loads one that only the wheel brought into view.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"
[ -f "$BIN_DIR/demo.frm" ] || fail "no demo.frm beside the program"

work_folder
for i in $(seq 100 119); do cp "$BIN_DIR/demo.frm" "$WORK/F$i.FRM"; done

# SGR mouse reports: wheel COLUMN ROW CODE (one-based cells), click COLUMN ROW.
wheel() { send_keys -l $'\e'"[<$3;$1;$2M"; }
click() { send_keys -l $'\e'"[<0;$1;$2M"; send_keys -l $'\e'"[<0;$1;$2m"; }

start_app "cd '$WORK' && '$APP'"
designer_to_editor
send_keys M-o
wait_for "F108.FRM"
screen_has "F109" && fail "the list shows more than its nine rows"

# The list's interior is rows 4 to 12 (zero-based) from column 24.
wheel 31 9 65
wait_for "F109.FRM"
screen_has "F100" && fail "one notch down should scroll the first file away"
for _ in 1 2 3 4 5 6 7 8 9 10; do wheel 31 9 65; done
wait_for "F119.FRM"
wheel 31 9 64
wait_for "F110.FRM"
screen_has "F119" && fail "one notch up should scroll the last file away"
wheel 31 9 65
wait_for "F119.FRM"
click 31 13
wait_for "Form1 F119.FRM"
wait_for "Name:      XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"

# Over the edit window the wheel moves the view three rows a notch: a new
# form's 25 rows are seen 21 at a time, and its top row goes out of sight
# and comes back.
send_keys M-n
wait_for "Form2  *unnamed*"
send_keys M-1
send_text "Topmost"
send_keys Enter
wait_for "Topmost"
wheel 40 12 65
wait_gone "Topmost"
wheel 40 12 64
wait_for "Topmost"
capture | sed -n 3p | grep -q "║Topmost" || fail "the view did not come back to the form's first row"

designer_quit
