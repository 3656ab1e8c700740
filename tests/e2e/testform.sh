#!/usr/bin/env bash
# Test Current Form: two fields designed through the editor (an INTEGER and
# a DATE), run with Alt T, typed into, a bad date refused, Esc, and the
# designer's screen back as it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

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
