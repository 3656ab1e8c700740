#!/usr/bin/env bash
# The designer in 50 rows (/H), in a terminal too small for its mode, and
# on a monochrome display (/M).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"

# /H in a 50-row terminal: the status bar on row 49, the palette down to 48.
start_app "'$APP' /H" 80 50
designer_to_editor
screen=$(capture)
sed -n 50p <<<"$screen" | grep -q "Form1  \*unnamed\*" || fail "the status bar is not on the last of 50 rows"
[[ "$(sed -n 49p <<<"$screen")" == "╚════════════╝╚"* ]] || fail "palette and edit window do not reach row 48"
designer_quit
e2e_cleanup
E2E_SOCKET="$E2E_SOCKET-h25"  # a fresh server: the old one may still be going away

# /H in a 25-row terminal: the notice asks for the 43 rows the mode needs
# at least and says how to get out; enlarged, the designer runs in 43.
start_app "'$APP' -h" 80 25
wait_for "Please enlarge the terminal to at least 80 x 43 (it is 80 x 25 now)."
wait_for "Ctrl-C ends the program."
resize_screen 80 43
designer_to_editor
capture | sed -n 43p | grep -q "Form1" || fail "the designer does not run in 43 rows"
designer_quit
e2e_cleanup
E2E_SOCKET="$E2E_SOCKET-24"

# xterm's 80 x 24: the notice asks for 25 rows. Other keys (q, Ctrl-\) are
# dropped; Ctrl-C ends the program with the terminal given back, status 1,
# and so does Ctrl-Q.
for way_out in C-c C-q; do
  start_app "'$APP'" 80 24
  wait_for "Please enlarge the terminal to at least 80 x 25 (it is 80 x 24 now)."
  send_keys q 'C-\'
  # The notice following a resize shows those keys have been read.
  resize_screen 80 23
  wait_for "(it is 80 x 23 now)."
  send_keys "$way_out"
  status=$(wait_exit)
  [ "$status" = 1 ] || fail "$way_out at the notice ended with status $status, not 1"
  wait_flag alternate_on 0
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is still hidden after $way_out"
  shell_alive
  e2e_cleanup
  E2E_SOCKET="$E2E_SOCKET-$way_out"
done
E2E_SOCKET="$E2E_SOCKET-mono"

# /M: the monochrome attribute table, shown without colours.
start_app "'$APP' /M"
designer_to_editor
colours=$(capture -e | grep -cE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7])(;[0-9;]*)?m' || true)
[ "$colours" -eq 0 ] || fail "a mono display got colour codes"
designer_quit
