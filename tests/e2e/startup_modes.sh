#!/usr/bin/env bash
# The designer in 50 rows (/H) and on a monochrome display (/M).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"

to_editor() {
  wait_for "Scrivo Version 2.0 Demo"
  send_keys Enter
  wait_for "Ashgrove Casement Functions"
  send_keys Enter
  wait_for "To exit Scrivo Demo press <ALT>-Q"
  send_keys Enter
  wait_gone "To exit Scrivo Demo press <ALT>-Q"
  wait_for "Form1  *unnamed*"
}

quit() {
  send_keys M-q
  wait_for "Are you sure you want to quit?"
  send_keys y
  wait_for "the Ashgrove Casement Library"
  send_keys Enter
  [ "$(wait_exit)" = 0 ] || fail "quitting did not end with status 0"
  wait_flag alternate_on 0
}

# /H in a 50-row terminal: the status bar on row 49, the palette down to 48.
start_app "'$APP' /H" 80 50
to_editor
screen=$(capture)
sed -n 50p <<<"$screen" | grep -q "Form1  \*unnamed\*" || fail "the status bar is not on the last of 50 rows"
[[ "$(sed -n 49p <<<"$screen")" == "╚════════════╝╚"* ]] || fail "palette and edit window do not reach row 48"
quit
e2e_cleanup
E2E_SOCKET="$E2E_SOCKET-h25"  # a fresh server: the old one may still be going away

# /H in a 25-row terminal cannot show 50 lines: the program goes on in 25.
start_app "'$APP' -h" 80 25
to_editor
capture | sed -n 25p | grep -q "Form1" || fail "the designer did not fall back to 25 rows"
quit
e2e_cleanup
E2E_SOCKET="$E2E_SOCKET-mono"

# /M: the monochrome attribute table, shown without colours.
start_app "'$APP' /M"
to_editor
colours=$(capture -e | grep -cE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7])(;[0-9;]*)?m' || true)
[ "$colours" -eq 0 ] || fail "a mono display got colour codes"
quit
