#!/usr/bin/env bash
# The guide's examples run as docs/casement.md says: stored keys type a
# form by themselves; a dialog, a form of typed fields, checks holding
# their data and the special fields take typed keys; what each prints goes
# to a file while the screen shows the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
work_folder

run() {  # run NAME: the example with its output sent to $WORK/NAME.txt
  [ -x "$BIN_DIR/guide_$1" ] || fail "no program guide_$1"
  run_in_shell "'$BIN_DIR/guide_$1' > '$WORK/$1.txt'"
}
finished() {  # finished NAME LINE...: status 0, the screen given back, the lines printed
  local name="$1"
  shift
  [ "$(wait_exit)" = 0 ] || fail "$name did not end with status 0"
  wait_flag alternate_on 0
  for line in "$@"; do
    grep -qxF -- "$line" "$WORK/$name.txt" || fail "$name printed no line: $line ($(cat "$WORK/$name.txt"))"
  done
}

start_shell 80 25
run playback
finished playback "result=0 Name=Ada Age=36"

run dialog
wait_for "Newsletter"
send_text "Grace"
send_keys Tab Space Tab Enter
finished dialog "Name=Grace" "Subscribe=1"
run dialog
wait_for "Newsletter"
send_keys Escape
finished dialog "Cancelled"

run typed_fields
wait_for "Due date:"
send_text "022993"; send_keys Tab
wait_for "02/29/93"
wait_for "Not a valid date"        # 02/29/93 was refused, and the library says why
send_keys Enter
wait_gone "Not a valid date"
screen_has "Amount:" || fail "the form is not shown"
send_keys C-k                      # the cursor stayed
send_text "022992"; send_keys Tab
send_text "1234.5"; send_keys Tab
wait_for "1,234.50"
send_text "12"; send_keys C-j
finished typed_fields "Due=02/29/92" "Amount=1234.50" "Copies=12"

run field_checks
wait_for "Reference:"
send_keys Tab
send_text "20"; send_keys Tab      # more than the stock: the lambda's check keeps the cursor
wait_for "Not that many in stock"
send_keys Enter
wait_gone "Not that many in stock"
send_keys C-k
send_text "5"; send_keys C-j       # no reference yet: the C check holds the entry
wait_for "  5"
send_keys BTab
send_text "ab12"; send_keys C-j
finished field_checks "Reference=AB12" "Quantity=5" "Refused=1"

run special_fields
wait_for "Subject:"
send_text "Order"; send_keys Tab
send_text "A memo wraps its words at the end of each row"; send_keys Tab
send_text "a comment far longer than twenty cells"; send_keys Tab
wait_for "r than twenty cells"
send_text "3"; send_keys Tab
send_text "bolts"; send_keys C-j
finished special_fields "Subject=Order" "Comment=a comment far longer than twenty cells" "3 x bolts"
grep -qF "Notes=A memo wraps its words at the" "$WORK/special_fields.txt" || fail "the memo's text was not printed"
shell_alive
echo "PASS guide"
