#!/usr/bin/env bash
# Test Current Form: two fields designed through the editor (an INTEGER and
# a DATE), run with Alt T, typed into, a bad date refused, Esc, and the
# designer's screen back as it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

cursor() { pane_flag cursor_x; pane_flag cursor_y; }

# wait_cursor X Y: waits until the terminal cursor stands at column X, row Y.
wait_cursor() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(pane_flag cursor_x),$(pane_flag cursor_y)" = "$1,$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "cursor not at $1,$2 but $(pane_flag cursor_x),$(pane_flag cursor_y)"
    sleep 0.1
  done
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
  wait_for "UNSIGNED"  # the type pick list
  send_keys Enter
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

start_app "'$APP'"
designer_to_editor

send_keys Down Down Right Right
wait_for "Row:  2,Col:  2"
define_field "Qty:" "999" "INTEGER" "qty"
wait_for "Row:  2,Col: 11"
send_keys Down Down Left Left Left Left Left Left Left Left Left
wait_for "Row:  4,Col:  2"
define_field "Day:" "99/99/99" "DATE" "day"
wait_for "Day: 99/99/99"

before=$(capture)
before_cursor=$(cursor)

# The form runs in its own window; the designer's windows are gone.
send_keys M-t
wait_gone "Form1  *unnamed*"
wait_for "Day:   /  /"
screen_has "PROMPT" && fail "the tool palette stayed during the test"
send_text "42"
wait_for "Qty: 42"
send_keys Tab
wait_cursor 8 5

# 13/31/99 is no date: Tab keeps the cursor in the field, so Ctrl-K then
# clears the date and not the quantity.
send_text "133199"
wait_for "Day: 13/31/99"
send_keys Tab C-k
wait_for "Day:   /  /"
screen_has "Qty: 42" || fail "the refused date let the cursor leave its field"
send_text "123199"
wait_for "Day: 12/31/99"
send_keys Tab
wait_cursor 8 3

# Esc leaves data entry; the designer's screen is back unchanged.
send_keys Escape
wait_for "Form1  *unnamed*"
wait_gone "12/31/99"
[ "$(capture)" = "$before" ] || fail "the designer's screen differs after the test:
$(diff <(echo "$before") <(capture) || true)"
[ "$(cursor)" = "$before_cursor" ] || fail "cursor moved: $(cursor | tr '\n' ' ') instead of $(echo $before_cursor)"

# The form is unchanged: testing again shows the same empty fields.
send_keys M-t
wait_for "Day:   /  /"
screen_has "Qty: 42" && fail "a typed value was kept"
send_keys Escape
wait_for "Form1  *unnamed*"

designer_quit
