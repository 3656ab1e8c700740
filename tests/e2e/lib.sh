# Helpers for end-to-end tests that drive a real program in tmux.
#
#   source "$(dirname "$0")/lib.sh"
#   start_app "$BIN_DIR/radizo"          # an interactive shell types the command
#   wait_for "Scrivo"                    # polls the screen, fails after 10 s
#   send_keys Escape                     # tmux key names (Enter, C-z, M-q, F1...)
#   send_text "hello"                    # literal text
#   status=$(wait_exit)                  # the program's exit status
#
# Also: start_shell / run_in_shell (several programs in one shell),
# capture [-e], screen_has, wait_gone, wait_flag (tmux pane flags such as
# alternate_on, cursor_flag, mouse_any_flag), resize_screen, app_pid,
# shell_alive, fail; for the designer designer_to_editor, work_folder,
# menu_letter, description_shows, wait_description, scrap_item,
# designer_quit, field_help, scrivo_to_editor, scrivo_quit, cursor, wait_cursor and
# define_field.
#
# Every test gets its own tmux server (a private socket), killed on exit.
# CTest sets BIN_DIR (the build folder with the programs) and SRC_DIR.
# Scripts use `set -euo pipefail`; the helpers exit non-zero on failure.

E2E_SOCKET="scrivo-e2e-$$"
E2E_SESSION="e2e"
E2E_TIMEOUT="${E2E_TIMEOUT:-10}"
E2E_PROMPT='e2e$ '
: "${BIN_DIR:=$(pwd)}"
: "${SRC_DIR:=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

tm() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() { tm kill-server >/dev/null 2>&1 || true; }
trap e2e_cleanup EXIT

# Fails the test with a message and the screen as it is.
fail() {
  echo "FAIL: $*" >&2
  if tm has-session -t "$E2E_SESSION" 2>/dev/null; then
    echo "---- screen ----" >&2
    tm capture-pane -p -t "$E2E_SESSION" >&2 || true
    echo "----------------" >&2
  fi
  exit 1
}

# start_shell [COLS] [ROWS]: a clean interactive bash in a detached session.
start_shell() {
  local cols="${1:-80}" rows="${2:-25}"
  command -v tmux >/dev/null || fail "tmux is not installed"
  tm new-session -d -s "$E2E_SESSION" -x "$cols" -y "$rows" \
    "env PS1='$E2E_PROMPT' HISTFILE=/dev/null bash --norc --noprofile -i"
  tm set-option -g status off >/dev/null
  resize_screen "$cols" "$rows"
  wait_for "${E2E_PROMPT% }"  # capture-pane drops trailing blanks
}

# run_in_shell COMMAND: types the command; its exit status is printed after
# it as EXIT-STATUS-k=n, k counting the commands (see wait_exit).
E2E_RUNS=0
run_in_shell() {
  E2E_RUNS=$((E2E_RUNS + 1))
  send_text "$*; echo EXIT\"\"-STATUS-$E2E_RUNS=\$?"
  send_keys Enter
}

# start_app COMMAND [COLS] [ROWS]: start_shell, then run_in_shell.
start_app() {
  local cmd="$1"
  start_shell "${2:-80}" "${3:-25}"
  run_in_shell "$cmd"
}

# resize_screen COLS ROWS: the terminal changes size (the program gets SIGWINCH).
resize_screen() { tm resize-window -t "$E2E_SESSION" -x "$1" -y "$2" >/dev/null; }

send_keys() { tm send-keys -t "$E2E_SESSION" "$@"; }
send_text() { tm send-keys -t "$E2E_SESSION" -l -- "$*"; }

# capture [-e]: the screen as text (-e: with colour escape sequences).
capture() { tm capture-pane -p -t "$E2E_SESSION" "$@"; }

# pane_flag NAME: a tmux pane format value, e.g. alternate_on, cursor_flag.
pane_flag() { tm display-message -p -t "$E2E_SESSION" "#{$1}"; }

screen_has() { capture | grep -qF -- "$1"; }

# not COMMAND...: succeeds when COMMAND fails.
not() { ! "$@"; }

# wait_until SECONDS MESSAGE COMMAND...: runs COMMAND every tenth of a
# second until it succeeds; fails with MESSAGE once SECONDS have passed.
# Every wait of the tests is this one, never a bare sleep.
wait_until() {
  local timeout="$1" message="$2" deadline
  shift 2
  deadline=$((SECONDS + timeout))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$message"
    sleep 0.1
  done
}

# wait_for TEXT [TIMEOUT]: waits until the screen shows TEXT.
wait_for() {
  local timeout="${2:-$E2E_TIMEOUT}"
  wait_until "$timeout" "timed out after ${timeout}s waiting for: $1" screen_has "$1"
}

# wait_gone TEXT [TIMEOUT]: waits until the screen no longer shows TEXT.
wait_gone() {
  local timeout="${2:-$E2E_TIMEOUT}"
  wait_until "$timeout" "timed out after ${timeout}s waiting for this to go: $1" not screen_has "$1"
}

# flag_is NAME VALUE: pane_flag NAME is VALUE.
flag_is() { [ "$(pane_flag "$1")" = "$2" ]; }

# wait_flag NAME VALUE [TIMEOUT]: waits until pane_flag NAME is VALUE
# (alternate_on 1: the program has taken the screen; 0: it gave it back).
wait_flag() {
  local timeout="${3:-$E2E_TIMEOUT}"
  wait_until "$timeout" "timed out after ${timeout}s waiting for $1=$2" flag_is "$1" "$2"
}

# wait_exit [TIMEOUT]: waits for the command last started by run_in_shell
# to end and prints its exit status.
wait_exit() {
  wait_for "EXIT-STATUS-$E2E_RUNS=" "${1:-$E2E_TIMEOUT}"
  capture | grep -o "EXIT-STATUS-$E2E_RUNS=[0-9]*" | tail -n 1 | cut -d= -f2
}

# app_pid: the process id of the program the shell is running.
app_pid() {
  local shell_pid
  shell_pid=$(pane_flag pane_pid)
  ps -o pid= --ppid "$shell_pid" | head -n 1 | tr -d ' '
}

# shell_alive: the shell answers a fresh command.
shell_alive() {
  local word="alive-$RANDOM$RANDOM"
  send_text "echo $word"
  send_keys Enter
  wait_for "$word"
  # The echoed line and the output: the word must appear twice.
  shown_twice() { [ "$(capture | grep -cF -- "$1")" -ge 2 ]; }
  wait_until "$E2E_TIMEOUT" "the shell did not answer: $word" shown_twice "$word"
}

# decline_demo: No to the offer of the self-running demonstration, which
# follows the opening screen.
decline_demo() {
  wait_for "self-running demo?"
  send_keys n
  wait_gone "self-running demo?"
}

# designer_to_editor [SLOT]: from radizo's start through the banner and the
# opening screen (each ends on a key), No to the self-running
# demonstration, and the welcome window (a key) to the editor, whose status
# bar names form A (SLOT, by default "Form1  *unnamed*").
designer_to_editor() {
  wait_for "Scrivo Version 2.0 Demo"
  send_keys Enter
  wait_for "Ashgrove Casement Functions"
  send_keys Enter
  decline_demo
  wait_for "To exit Scrivo Demo press <ALT>-Q"
  send_keys Enter
  wait_gone "To exit Scrivo Demo press <ALT>-Q"
  wait_for "${1:-Form1  *unnamed*}"
}

# work_folder: WORK, a fresh folder removed when the test ends.
work_folder() {
  WORK="$(mktemp -d)"
  trap 'rm -rf "$WORK"; e2e_cleanup' EXIT
}

# description_shows TEXT: the menu's description line (the last row)
# shows TEXT: what an open pulldown has highlighted.
description_shows() { capture | tail -n 1 | grep -qF -- "$1"; }

# wait_description TEXT: waits until the description line shows TEXT.
wait_description() {
  wait_until "$E2E_TIMEOUT" "timed out waiting for the description: $1" description_shows "$1"
}

# menu_letter LETTER DESCRIPTION: in the open pulldown, chooses the item of
# LETTER whose description is DESCRIPTION. A letter chooses the item it
# finds when that is highlighted already and only highlights it otherwise,
# so the second press is made only once the description line shows the
# item highlighted: no press is left over to reach the form.
menu_letter() {
  if ! description_shows "$2"; then
    send_keys "$1"
    wait_description "$2"
  fi
  send_keys "$1"
}

# scrap_item LETTER: Alt E, down to Edit - Scrap, open it and choose the
# item of LETTER (C, S or P): the menu path, as terminals do not all send
# Ctrl Del, Ctrl Tab and Ctrl Ins.
scrap_item() {
  local description
  case "$1" in
    c | C) description="Cut Object(s) to Scrap" ;;
    s | S) description="Copy Object(s) to Scrap" ;;
    p | P) description="Paste Object(s) from Scrap" ;;
    *) fail "scrap_item: no scrap item of letter $1" ;;
  esac
  send_keys M-e
  wait_for "Select Object(s)"
  send_keys Down Down Down Down Down
  wait_description "Cut/Copy/Paste Scrap"
  send_keys Enter
  wait_for "Paste from Scrap"
  menu_letter "$1" "$description"
  wait_gone "Paste from Scrap"
}

# designer_quit: Alt Q, Yes, past the closing screen; the program must end
# with status 0 and give the screen back.
# field_help: in the editor, F1 in FIELD mode shows the mode's topic from
# the help file; a key closes it.
field_help() {
  send_keys M-2
  wait_for "► FIELD"
  send_keys F1
  wait_for "A field is where the user of the form types data."
  send_keys x
  wait_gone "Hit any key to exit"
}

designer_quit() {
  send_keys M-q
  wait_for "Are you sure you want to quit?"
  send_keys y
  wait_for "the Ashgrove Casement Library"
  send_keys Enter
  [ "$(wait_exit)" = 0 ] || fail "quitting did not end with status 0"
  wait_flag alternate_on 0
}

# scrivo_to_editor [SLOT]: the full edition past its banner, straight to
# the editor (no opening screen).
scrivo_to_editor() {
  wait_for "Scrivo Version 2.0  -  A Form Design Tool"
  screen_has "Demo" && fail "the full edition's banner says Demo"
  send_keys Enter
  wait_for "${1:-Form1  *unnamed*}"
  screen_has "Ashgrove Casement Functions" && fail "the demonstration's opening screen came up"
  return 0
}

# scrivo_quit: Alt Q and Yes end the full edition at once, with no closing
# screen.
scrivo_quit() {
  send_keys M-q
  wait_for "Are you sure you want to quit?"
  send_keys y
  [ "$(wait_exit)" = 0 ] || fail "quitting did not end with status 0"
  wait_flag alternate_on 0
}

# cursor: the terminal cursor, column then row.
cursor() { pane_flag cursor_x; pane_flag cursor_y; }

# wait_cursor X Y: waits until the terminal cursor stands at column X, row Y.
cursor_at() { [ "$(pane_flag cursor_x),$(pane_flag cursor_y)" = "$1,$2" ]; }
wait_cursor() {
  wait_until "$E2E_TIMEOUT" "cursor not at $1,$2" cursor_at "$1" "$2"
}

# define_field PROMPT TEMPLATE TYPE NAME: at the cursor, types a prompt, then
# its field, and completes the field definition dialog.
define_field() {
  local prompt="$1" template="$2" type="$3" name="$4"
  send_keys M-1
  wait_for "► PROMPT"
  send_text "$prompt"
  wait_for "$prompt"
  send_keys Enter
  wait_for "► FIELD"  # Auto Field after Prompt
  send_keys Right
  send_text "$template"
  wait_for "$prompt $template"
  send_keys Enter
  wait_for "UNSIGNED"  # the type pick list: Esc, and the type is typed
  send_keys Escape
  wait_gone "UNSIGNED"
  send_keys C-k
  send_text "$type"
  wait_for "Field Type: $type"
  send_keys Tab
  send_text "$name"
  wait_for "║║ $name "
  send_keys Tab Tab Enter  # past the check boxes to OK
  wait_gone "Field Type:"
}
