#!/usr/bin/env bash
# The terminal as applications use it: with standard output (or input)
# sent elsewhere the programs draw on the controlling terminal and the
# output goes where it was sent; a paste is text, whole and in order,
# never commands; when the terminal goes away the program ends by itself.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

RADIZO="$BIN_DIR/radizo"
KEYTEST="$BIN_DIR/keytest"
CUSTOMER="$BIN_DIR/customer"
for app in "$RADIZO" "$KEYTEST" "$CUSTOMER"; do [ -x "$app" ] || fail "no program at $app"; done

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"; e2e_cleanup' EXIT

# --- output to a file: the form on the terminal, the values in the file -------
start_shell 80 50
run_in_shell "'$CUSTOMER' > '$WORK/values.txt'"
wait_for "Customer and Product Registration"
send_text "Ada Lovelace"
send_keys C-j
wait_for "Save this record?"
send_keys Enter
[ "$(wait_exit)" = 0 ] || fail "customer with its output in a file did not end with 0"
wait_flag alternate_on 0
grep -qxF "CustName=Ada Lovelace" "$WORK/values.txt" || fail "the values are not in the file: $(cat "$WORK/values.txt")"
screen_has "CustName=" && fail "the values went to the screen, not the file"

# --- input and output both elsewhere: the designer runs on the terminal ------
send_keys C-l
run_in_shell "'$RADIZO' </dev/null > '$WORK/radizo.out'"
designer_to_editor
designer_quit
[ -s "$WORK/radizo.out" ] && fail "the designer wrote to its redirected output"

# --- a paste ----------------------------------------------------------------
# Longer than the keyboard buffer many times over, with escapes, a
# control character and line breaks inside: keytest shows each pasted
# character as a key, in order, the last ones last; the two Esc inside
# would end it if they were keys, the line breaks are no keys here.
send_keys C-l
run_in_shell "'$KEYTEST'"
wait_for "press Esc twice in a row to quit"
pattern=""
for _ in $(seq 150); do pattern+="abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"; done
paste_text="${pattern}"$'\e\e\x01\r\n'"[tail]"
tm set-buffer -b big -- "$paste_text"
tm paste-buffer -p -b big -t "$E2E_SESSION"
wait_for "char ']'" 60
shown=$(capture | grep -o "char '.'" | cut -c7 | tr -d '\n')
expected="${pattern: -$((${#shown} - 6))}[tail]"
[ "$shown" = "$expected" ] || fail "the paste came out as ...$shown, not ...$expected"
screen_has "press Esc twice in a row to quit" || fail "the Esc inside the paste ended keytest"
screen_has "001B " && fail "an Esc inside the paste came as a key"
send_keys Escape Escape
[ "$(wait_exit)" = 0 ] || fail "keytest did not end with 0 after the paste"

# --- the terminal goes away ---------------------------------------------------
# With SIGHUP ignored (nohup, a careless parent) the program still ends
# once its terminal has hung up, instead of running on unseen.
send_keys C-l
run_in_shell "trap '' HUP; '$RADIZO'"
wait_for "Scrivo Version 2.0 Demo"
pid=$(app_pid)
[ -n "$pid" ] || fail "cannot find the designer's process"
grep -q "^SigIgn:.*[13579bdf]$" "/proc/$pid/status" || fail "SIGHUP is not ignored in the designer"
tm kill-server
deadline=$((SECONDS + E2E_TIMEOUT))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || { kill -KILL "$pid"; fail "the designer ran on after its terminal went away"; }
  sleep 0.1
done
echo "PASS terminal_use"
