#!/usr/bin/env bash
# The designer's command line, title banner, start-up screens and shell,
# driven as a person would in a real terminal.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

usage=$'Invalid command line\n\n  RADIZO [resource_file] [/M || /C || /H] \n         /M mono mode\n         /C 25-line color mode\n         /H 43- or 50-line color mode'
# A name is refused only beyond the platform's path length (4095 here).
for args in "/x" "/M /C" "a b" "/" "-" "-q" "--hlep" "--" "$(printf 'n%.0s' {1..4100})"; do
  status=0
  # shellcheck disable=SC2086
  out=$("$APP" $args </dev/null) || status=$?
  [ "$status" -eq 0 ] || fail "radizo $args: exit status $status"
  [ "$out" = "$usage" ] || fail "radizo $args printed: $out"
done
# As any Linux command: --help and --version print on standard output and
# end with status 0, whatever else the line holds.
for args in "--help" "demo.frm /x --help"; do
  out=$("$APP" $args 2>/dev/null </dev/null) || fail "radizo $args: exit status $?"
  [[ "$out" == "Usage: radizo [resource_file] [/M | /C | /H]"* ]] || fail "radizo $args printed: $out"
done
out=$("$APP" --version 2>/dev/null </dev/null) || fail "radizo --version: exit status $?"
[[ "$out" == "radizo (Scrivo) 2.0 Demo"* ]] || fail "radizo --version printed: $out"

# The banner, framed and shadowed; a key ends it and is not seen afterwards.
start_app "'$APP'"
wait_for "Scrivo Version 2.0 Demo"
screen=$(capture)
row() { sed -n "$1p" <<<"$screen"; }
[[ "$(row 10)" == "   ╔═"*"═╗" ]] || fail "banner top frame: $(row 10)"
[[ "$(row 11)" == "   ║   Scrivo Version 2.0 Demo"*"║▒" ]] || fail "banner title row: $(row 11)"
[[ "$(row 13)" == "   ╚═"*"╝▒" ]] || fail "banner bottom frame: $(row 13)"
[[ "$(row 14)" == "    ▒▒▒"*"▒" ]] || fail "banner shadow: $(row 14)"
send_keys x
wait_for "Ashgrove Casement Functions"
screen_has "Scrivo Version 2.0 Demo" && fail "the banner stayed after a key"
send_keys Enter
decline_demo
wait_for "To exit Scrivo Demo press <ALT>-Q"
send_keys Enter
wait_gone "To exit Scrivo Demo press <ALT>-Q"
wait_for "Form1  *unnamed*"

# The menu bar, a pulldown and its descriptions on the last row.
send_keys M-f
wait_for "Read Window"
capture | tail -n 1 | grep -q "^  Create New Form" || fail "no description on the last row"
send_keys Escape Escape
wait_gone "Read Window"

# Demo-edition commands say so.
send_keys M-s
wait_for "This Scrivo v2.0 function is"
wait_for "not implemented in the demo."
send_keys Enter
wait_gone "not implemented in the demo."

# Insert mode shows "Ins" at column 34 of the status bar.
send_keys IC
ins_shown() { [ "$(capture | tail -n 1 | cut -c35-37)" = "Ins" ]; }
wait_until "$E2E_TIMEOUT" "no Ins at column 34" ins_shown
send_keys IC

# Alt F2 switches to a new form in slot B.
send_keys M-F2
wait_for "Form2  *unnamed*"

# Ctrl F8 hides the status bar, and shows it again.
send_keys C-F8
wait_gone "Form2  *unnamed*"
send_keys C-F8
wait_for "Form2  *unnamed*"

# Alt 0 shows the form alone; the next key brings the designer back.
send_keys M-0
wait_gone " File "
send_keys x
wait_for " File "

# Quit asks; No leaves everything as it was; Yes ends with status 0.
send_keys M-q
wait_for "Are you sure you want to quit?"
send_keys n
wait_gone "Are you sure you want to quit?"
screen_has "Form2  *unnamed*" || fail "the designer changed after No"
designer_quit
shell_alive
