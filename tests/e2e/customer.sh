#!/usr/bin/env bash
# The customer form: typed values of several types come out as Name=value
# lines when the entry is accepted and saving is confirmed; an abandoned
# entry, or one whose saving is declined, prints nothing. The terminal is
# given back every way.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/customer"
[ -x "$APP" ] || fail "no program at $APP"

title="Customer and Product Registration"

# --- accepted ------------------------------------------------------------------
start_app "'$APP'" 80 50
wait_for "$title"
wait_for "Customer name:"
send_text "Ada Lovelace"; send_keys Tab
send_text "12 Byron St"; send_keys Tab Tab
send_text "London"; send_keys Tab
send_text "uk"; send_keys Tab
send_text "90210"; send_keys Tab
send_text "Scrivo"; send_keys Tab
send_text "42"; send_keys Tab
send_text "1.0"; send_keys Tab
send_text "022992"; send_keys Tab
wait_for "02/29/92"
send_text "123456"; send_keys Tab
send_text "19.95"; send_keys Tab
wait_for '$$$$$19.95'
send_text "y"
send_keys C-j
wait_for "Save this record?"
wait_for "YES"
send_keys Enter
status=$(wait_exit)
[ "$status" = 0 ] || fail "accepted entry exited with $status"
wait_flag alternate_on 0
out=$(capture)
for line in "CustName=Ada Lovelace" "Address1=12 Byron St" "Address2=" "City=London" \
            "State=uk" "ZipCode=90210" "ProdName=Scrivo" "ProdID=42" "ProdVer=1.0" \
            "DatePurch=02/29/92" "TimePurch=12:34:56" "Price=1995" "UpgradeFlag=1" \
            "MemSize=0" "MemVer="; do
  grep -qxF -- "$line" <<<"$out" || fail "missing output line: $line"
done

# --- abandoned -----------------------------------------------------------------
send_keys C-l
wait_gone "CustName="
run_in_shell "'$APP'"
wait_for "$title"
send_text "Somebody"; send_keys Tab
send_text "Somewhere"
send_keys Escape
status=$(wait_exit)
[ "$status" = 0 ] || fail "abandoned entry exited with $status"
wait_flag alternate_on 0
[ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is still hidden"
if capture | grep -q "CustName="; then fail "an abandoned entry printed values"; fi

# --- accepted, but not saved: N in the confirmation, then Esc ----------------------
for answer in n Escape; do
  send_keys C-l
  run_in_shell "'$APP'"
  wait_for "$title"
  send_text "Nobody"
  send_keys C-j
  wait_for "Save this record?"
  send_keys "$answer"
  status=$(wait_exit)
  [ "$status" = 0 ] || fail "declined saving exited with $status"
  wait_flag alternate_on 0
  if capture | grep -q "CustName="; then fail "declined saving ($answer) printed values"; fi
done
# --- the memo, the ticker and the subform --------------------------------------
send_keys C-l
run_in_shell "'$APP'"
wait_for "$title"
send_text "Grace"
for _ in $(seq 24); do send_keys Tab; done
comment="This comment is longer than its twenty columns on screen"
send_text "$comment"
wait_for "y columns on screen"        # the ticker scrolled sideways
send_keys Tab
send_text "A memo field wraps its words at the end of each row of its window"
wait_for "its words at the"            # typing wrapped into the next row
send_keys Tab
send_text "Scrivo"; send_keys Tab
send_text "2.0"; send_keys Tab
send_text "010293"
for _ in $(seq 6); do send_keys Down; done
wait_for "  7  "                       # the subform scrolled past its five rows
send_keys BTab BTab
send_text "Casement"
send_keys C-j
wait_for "Save this record?"
send_keys Enter
status=$(wait_exit)
[ "$status" = 0 ] || fail "the extended entry exited with $status"
wait_flag alternate_on 0
out=$(capture -S -60)
for line in "CustName=Grace" "Comment=$comment" \
            "NoteWin=A memo field wraps its words at the end of each row of its window" \
            "Software1=Scrivo,2.0,010293" "Software7=Casement,,"; do
  grep -qxF -- "$line" <<<"$out" || fail "missing output line: $line"
done
shell_alive
echo "PASS customer"
