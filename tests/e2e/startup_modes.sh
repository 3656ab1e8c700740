#!/usr/bin/env bash
# The designer in 50 rows (/H) and on a monochrome display (/M).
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

# /H in a 25-row terminal cannot show 50 lines: the program goes on in 25.
start_app "'$APP' -h" 80 25
designer_to_editor
capture | sed -n 25p | grep -q "Form1" || fail "the designer did not fall back to 25 rows"
designer_quit
e2e_cleanup
E2E_SOCKET="$E2E_SOCKET-mono"

# /M: the monochrome attribute table, shown without colours.
start_app "'$APP' /M"
designer_to_editor
colours=$(capture -e | grep -cE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7])(;[0-9;]*)?m' || true)
[ "$colours" -eq 0 ] || fail "a mono display got colour codes"
designer_quit
