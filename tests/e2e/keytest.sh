#!/usr/bin/env bash
# Keys and a mouse click typed into a real terminal (tmux) reach keytest as
# PC key codes with their names; one Esc does not quit, two do (also with
# shift-state changes between them); a break request from outside ends it
# cleanly with the terminal given back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="${E2E_APP:-$BIN_DIR/keytest}"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
wait_for "press Esc twice in a row to quit"
# tmux's description asks for keypad transmit mode: on while the program runs.
flag_is keypad_flag 1 || fail "keypad transmit mode is not on"

# key as tmux names it, then the text its line must show
check_key() {
  send_keys "$1"
  wait_for "$2"
}
check_key M-q    "1000  Alt Q"
check_key F1     "3B00  F1"
check_key S-F3   "5600  Shift F3"
check_key C-Left "7300  Ctrl ←"
check_key BTab   "0F00  Shift Tab"
check_key C-a    "0001 "
check_key Home   "4700  Home"
check_key F12    "8600  F12"
check_key C-PageUp "8400  Ctrl PgUp"
check_key M-F5   "6C00  Alt F5"
check_key C-Up   "8D00  Ctrl ↑"
check_key M-1    "7800  Alt 1"
# Ctrl-C typed is a key like the others, not a break.
check_key C-c    "0003 "
# Keypad transmit mode is on: keypad Enter is Enter, not LF (Ctrl-Enter);
# Ctrl-Space is the PC's character 0.
check_key KPEnter "000D "
check_key C-Space "0300 "
check_key DC      "5300  Del"

# tmux cannot click, so the click is the SGR report a terminal would send:
# column 10, row 5 (one-based) is cell row 4, column 9.
send_keys -l $'\e[<0;10;5M'
wait_for "mouse  row 4 col 9 buttons 1"
send_keys -l $'\e[<0;10;5m'
wait_for "mouse  row 4 col 9 buttons 0"
# The wheel: button codes 64 (up) and 65 (down).
send_keys -l $'\e[<65;10;5M'
wait_for "mouse  row 4 col 9 buttons 0 wheel down"
send_keys -l $'\e[<64;10;5M'
wait_for "mouse  row 4 col 9 buttons 0 wheel up"
# A terminal wider than the screen: a column past it is the last one.
resize_screen 100 25
send_keys -l $'\e[<0;95;6M'
wait_for "mouse  row 5 col 79 buttons 1"
send_keys -l $'\e[<0;95;6m'
wait_for "mouse  row 5 col 79 buttons 0"
resize_screen 80 25

# One Esc is a key like any other: the program goes on.
send_keys Escape
wait_for "001B "
send_keys x
wait_for "0078 "
screen_has "press Esc twice in a row to quit" || fail "one Esc ended the test"

# Two in a row end it.
send_keys Escape Escape
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
wait_flag alternate_on 0
flag_is keypad_flag 0 || fail "keypad transmit mode was left on"

# A break request from outside (SIGINT) with checking on: a clean end.
run_in_shell "'$APP'"
wait_for "press Esc twice in a row to quit"
pid=$(app_pid)
[ -n "$pid" ] || fail "no program running"
kill -INT "$pid"
status=$(wait_exit)
[ "$status" = 0 ] || fail "after SIGINT the exit status is $status"
wait_flag alternate_on 0
[ "$(pane_flag mouse_any_flag)" = 0 ] || fail "mouse reporting is still on"
# Shift Tab leaves the shift state to change back between the two Esc
# presses; they still end it.
run_in_shell "'$APP'"
wait_for "press Esc twice in a row to quit"
send_keys Home BTab Escape Escape
status=$(wait_exit)
[ "$status" = 0 ] || fail "after Shift Tab, Esc, Esc the exit status is $status"
echo "PASS keytest"
