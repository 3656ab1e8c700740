#!/usr/bin/env bash
# The terminal is given back intact however the program ends or pauses:
# SIGTERM from outside, Ctrl-Z and fg, SIGINT (a break request, not an
# exit), a terminal too small for the screen, an exception escaping an
# application; no terminal at all, or a dumb one, is refused with a message.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="${E2E_APP:-$BIN_DIR/radizo}"
[ -x "$APP" ] || fail "no program at $APP"

# No terminal at all (not even a controlling one): a clear message and
# status 1, at once.
status=0
err=$(timeout 10 setsid -w "$APP" </dev/null 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "without a terminal the status is $status, not 1"
grep -q "needs a terminal" <<<"$err" || fail "without a terminal the message is: $err"

# The terminal modes the shell had, to compare with afterwards.
start_shell 80 25
run_in_shell "stty -g > '$PWD/tty-before.$$'"
wait_exit >/dev/null
trap 'rm -f "$PWD/tty-before.$$"; e2e_cleanup' EXIT

# A terminal that says it cannot place the cursor (TERM=dumb: an editor's
# shell buffer, a log window): a clear message and status 1, nothing drawn.
run_in_shell "TERM=dumb '$APP'"
status=$(wait_exit)
[ "$status" = 1 ] || fail "with TERM=dumb the status is $status, not 1"
screen_has "needs a terminal that can place its cursor" || fail "with TERM=dumb there is no message"
screen_has "Version 2.0" && fail "with TERM=dumb the program drew its screen"

screen_is_drawn() { capture | grep -q '[^[:space:]]'; }

expect_terminal_back() {
  wait_flag alternate_on 0
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is still hidden"
  [ "$(pane_flag mouse_any_flag)" = 0 ] || fail "mouse reporting is still on"
  [ "$(pane_flag mouse_sgr_flag)" = 0 ] || fail "SGR mouse reporting is still on"
}

expect_same_tty_modes() {
  send_keys C-l
  run_in_shell "stty -g | cmp -s - '$PWD/tty-before.$$' && echo TTY-MODES-SAME"
  wait_for "TTY-MODES-SAME"
}

# screen_back_as SCREEN WHEN: the screen (with colours) becomes SCREEN again.
screen_is() { [ "$(capture -e)" = "$1" ]; }
screen_back_as() {
  wait_until "$E2E_TIMEOUT" "the screen $2 differs from before" screen_is "$1"
}

start_program() {
  send_keys C-l
  run_in_shell "'$APP'"
  wait_flag alternate_on 1
  wait_until "$E2E_TIMEOUT" "the program drew nothing" screen_is_drawn
  pid=$(app_pid)
  [ -n "$pid" ] || fail "cannot find the program's process"
}

# Ctrl-Z stops the program with the terminal back; fg brings its screen
# back exactly (colours too). The designer's screen is still between keys.
start_program
send_keys x
wait_for "Ashgrove Casement Functions"
send_keys Enter
decline_demo
wait_for "To exit Scrivo Demo press <ALT>-Q"
send_keys Enter
wait_gone "To exit Scrivo Demo press <ALT>-Q"
wait_for "Form1  *unnamed*"
before=$(capture -e)

# SIGINT is a break request: the program goes on.
kill -INT "$pid"
send_keys C-z
expect_terminal_back
wait_for "Stopped"
expect_same_tty_modes
send_keys C-l
run_in_shell "fg"
wait_flag alternate_on 1
wait_for "Form1  *unnamed*"
screen_back_as "$before" "after fg"

# Too small a terminal: a notice, and everything back when it grows. Keys
# typed blind meanwhile (Alt Q, Y would quit) are dropped, not acted on
# later; the notice following a second resize shows they have been read.
resize_screen 60 20
wait_for "Please enlarge the terminal to at least 80 x 25"
wait_for "60 x 20 now)."
send_keys M-q y
resize_screen 79 24
wait_for "(it is 79 x 24 now)"
# Narrower still, the notice wraps to the terminal and keeps both sizes.
resize_screen 24 6
wait_for "80 x 25 (it is 24 x 6"
resize_screen 80 25
wait_gone "Please enlarge the terminal"
wait_for "Form1  *unnamed*"
screen_back_as "$before" "after growing"

# SIGTERM: the terminal is restored and the program dies of the signal.
kill -TERM "$pid"
expect_terminal_back
status=$(wait_exit)
[ "$status" = 143 ] || fail "after SIGTERM the status is $status, not 143"
expect_same_tty_modes

# A crash, a hang-up, a quit signal or any other signal whose default is
# to end the process (a CPU limit run out, a timer, a broken pipe, a
# real-time signal): restored too, and the program dies of that signal (no
# core files left behind).
run_in_shell "ulimit -c 0"
wait_exit >/dev/null
for sig in SEGV HUP QUIT USR1 USR2 ALRM PIPE XCPU VTALRM PROF SYS TRAP RTMIN; do
  start_program
  kill -"$sig" "$pid"
  expect_terminal_back
  status=$(wait_exit)
  if [ "$sig" = SEGV ]; then
    # A sanitizer build reports the crash its own way; any failure will do.
    [ "$status" != 0 ] || fail "after SIGSEGV the status is 0"
  else
    [ "$status" = $((128 + $(kill -l "$sig"))) ] || fail "after SIG$sig the status is $status"
  fi
done
expect_same_tty_modes

# A terminal whose alternate screen keeps the shell's place in the saved
# cursor (konsole's description enters it with ESC 7 and leaves with ESC 8):
# after keys that repaint far from the cursor (the status bar's row), the
# prompt still comes back under what the shell showed before.
if infocmp konsole-256color >/dev/null 2>&1; then
  send_keys C-l
  run_in_shell "echo BEFORE-THE-PROGRAM; TERM=konsole-256color '$APP'"
  designer_to_editor
  send_keys Down Down Down
  wait_for "Row:  3"
  designer_quit
  capture | grep -A1 -x "BEFORE-THE-PROGRAM" | tail -n 1 | grep -q "^EXIT-STATUS-$E2E_RUNS=" ||
    fail "the prompt did not come back under the shell's last line"
fi

# An application's exception that escapes main: the terminal comes back
# before the runtime says what was thrown, so the words stay on the
# shell's screen.
THROWS="$BIN_DIR/e2e_throw_after_start"
[ -x "$THROWS" ] || fail "no program at $THROWS"
send_keys C-l
run_in_shell "'$THROWS'"
status=$(wait_exit)
[ "$status" != 0 ] || fail "an escaped exception ended with status 0"
expect_terminal_back
screen_has "the order file is missing" || fail "what was thrown is not on the screen"
expect_same_tty_modes
shell_alive
echo "PASS"
