#!/usr/bin/env bash
# The demonstration's sample program runs data/demo.frm: the form shows
# as designed, typed values come out as Name=value lines in a file while
# the screen shows the form, an abandoned entry prints nothing, and a
# missing form gives the listing's error line.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
work_folder

APP="$BIN_DIR/sample_app"
[ -x "$APP" ] || fail "no program at $APP"
cp "$SRC_DIR/data/demo.frm" "$WORK/"

start_shell 80 25
run_in_shell "cd '$WORK' && '$APP' > values.txt"
wait_for "Customer Registration"
wait_for "Name:"
for text in "Ada Lovelace" "12 Byron St" "" "London" "UK" "1234" "Scrivo" "42" "2.0" "010292" "y" "SN-1"; do
  [ -n "$text" ] && send_text "$text"
  send_keys Tab
done
send_text "a note"; send_keys Tab          # the memo
for text in "486DX" "5" "33" "640" "120" "3" "DOS" "6.22" "EMM386" "4.49"; do
  send_text "$text"
  send_keys Tab
done
send_keys C-j
[ "$(wait_exit)" = 0 ] || fail "the sample program did not end with status 0"
wait_flag alternate_on 0
for line in "CustName=Ada Lovelace" "Address1=12 Byron St" "Address2=" "City=London" "State=UK" \
            "ZipCode=1234" "ProdID=42" "DatePurch=01/02/92" "UpgradeFlag=1" "NoteWin=a note" \
            "CPUModel=486DX" "MemSize=640" "FloppyType=3" "MemVer=4.49"; do
  grep -qxF -- "$line" "$WORK/values.txt" || fail "missing output line: $line ($(tr '\n' '|' < "$WORK/values.txt"))"
done

# Abandoned: nothing printed.
run_in_shell "cd '$WORK' && '$APP' > abandoned.txt"
wait_for "Customer Registration"
send_text "Somebody"
send_keys Escape
[ "$(wait_exit)" = 0 ] || fail "an abandoned entry did not end with status 0"
[ ! -s "$WORK/abandoned.txt" ] || fail "an abandoned entry printed: $(cat "$WORK/abandoned.txt")"

# No form: the listing's error line, on the screen that was given back.
rm "$WORK/demo.frm"
send_keys C-l
run_in_shell "cd '$WORK' && '$APP'"
wait_for " Error reading transaction = -107"
wait_for "Error opening resource file demo.FRM for read"
[ "$(wait_exit)" = 0 ] || fail "a missing form did not end with status 0"
shell_alive
echo "PASS sample_app"
