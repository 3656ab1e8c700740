#!/usr/bin/env bash
# Programs on the headless screen run with no terminal at all (no
# controlling one either): the guide's test of the sample form types into
# it and checks the screen and the variables; a program ends with vexit's
# status; one whose keys run out while it waits ends with a message and
# status 1 instead of hanging.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
work_folder

no_terminal() {  # no_terminal COMMAND...: run in a session of its own, stdin /dev/null
  timeout 60 setsid -w "$@" </dev/null
}

TEST="$BIN_DIR/guide_form_test"
[ -x "$TEST" ] || fail "no program at $TEST"
cp "$SRC_DIR/data/demo.frm" "$WORK/"
status=0
out=$(cd "$WORK" && no_terminal "$TEST" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the guide's form test ended with $status: $out"
[ -z "$out" ] || fail "the guide's form test printed: $out"
# The demonstration's listing, compiled as C, runs the form as a user fills
# it in, and its variables hold what was typed.
LISTING="$BIN_DIR/sample_listing"
[ -x "$LISTING" ] || fail "no program at $LISTING"
status=0
out=$(cd "$WORK" && no_terminal "$LISTING" 2>&1) || status=$?
want="CustName=Ada Lovelace City=London ZipCode=1234 DatePurch=01/02/92 UpgradeFlag=1 MemSize=640 FloppyType=3 MemVer=4.49"
[ "$status" -eq 0 ] && [ "$out" = "$want" ] || fail "the listing as C ended with $status and printed: $out"
# The guide's example of the program's own types passes its checks.
status=0
out=$(cd "$WORK" && no_terminal "$BIN_DIR/guide_own_types" 2>&1) || status=$?
[ "$status" -eq 0 ] && [ -z "$out" ] || fail "the guide's own types ended with $status: $out"
# The guide's example of UTF-8 text passes its checks, in both ways.
for how in "" codepage; do
  status=0
  out=$(cd "$WORK" && no_terminal "$BIN_DIR/guide_utf8_text" $how 2>&1) || status=$?
  [ "$status" -eq 0 ] && [ -z "$out" ] || fail "the guide's UTF-8 text ($how) ended with $status: $out"
done
# Without the form it fails, and says so.
rm "$WORK/demo.frm"
status=0
out=$(cd "$WORK" && no_terminal "$TEST" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "the guide's form test passed without its form"
grep -qF "FAIL: Error opening resource file demo.FRM for read" <<<"$out" || fail "without the form it printed: $out"

KEYS="$BIN_DIR/e2e_headless_keys"
status=0
out=$(no_terminal "$KEYS" "a" $'\e[A\t' $'\e' 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "vexit(0) ended the headless program with $status: $out"
[ "$out" = $'0061\n4800\n0009\n001B' ] || fail "the keys read were: $out"

status=0
out=$(no_terminal "$KEYS" "xy" 2>"$WORK/err") || status=$?
[ "$status" -eq 1 ] || fail "a program whose keys ran out ended with $status"
[ "$out" = $'0078\n0079' ] || fail "before its keys ran out it read: $out"
grep -qF "e2e_headless_keys: waits for input, and the headless screen has none left to give." "$WORK/err" ||
  fail "a program whose keys ran out said: $(cat "$WORK/err")"
echo "PASS headless"
