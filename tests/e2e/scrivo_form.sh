#!/usr/bin/env bash
# scrivo-form as a user runs it, with no terminal at all: its command line
# (help, version, usage errors with status 2), the demo form to JSON and
# back byte for byte, plain and compressed, bad input refused with the
# reader's message and status 1 (nothing written), and the program built
# from the declarations it wrote for data/demo.frm, run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
work_folder

TOOL="$BIN_DIR/scrivo-form"
[ -x "$TOOL" ] || fail "no program at $TOOL"
no_terminal() { timeout 60 setsid -w "$@" </dev/null; }
# runs STATUS COMMAND...: the command ends with that status; its output is
# in $WORK/out and $WORK/err.
runs() {
  local want=$1 status=0
  shift
  no_terminal "$@" >"$WORK/out" 2>"$WORK/err" || status=$?
  [ "$status" -eq "$want" ] || fail "'$*' ended with $status, not $want: $(cat "$WORK/err")"
}

runs 0 "$TOOL" --help
grep -q "^usage: scrivo-form to-json FORM \[JSON\]" "$WORK/out" || fail "--help printed: $(cat "$WORK/out")"
[ ! -s "$WORK/err" ] || fail "--help wrote to standard error"
runs 0 "$TOOL" --version
[ "$(cat "$WORK/out")" = "scrivo-form 2.0.0" ] || fail "--version printed: $(cat "$WORK/out")"
# Help, a version or declarations that cannot be written are a failure.
for args in "--help" "--version" "declare $SRC_DIR/data/demo.frm"; do
  runs 1 sh -c "\"$TOOL\" $args >/dev/full"
  grep -qF "scrivo-form: standard output: cannot be written" "$WORK/err" || fail "'$args' on a full disk: $(cat "$WORK/err")"
done
for args in "--frobnicate" "" "to-json" "from-json a.json" "declare a b" "convert a.frm"; do
  # shellcheck disable=SC2086
  runs 2 "$TOOL" $args
  grep -q "^usage: scrivo-form" "$WORK/err" || fail "'$args' did not give the usage on standard error"
  [ ! -s "$WORK/out" ] || fail "'$args' wrote to standard output"
done

cd "$WORK"
cp "$SRC_DIR/data/demo.frm" demo.frm
runs 0 "$TOOL" to-json demo.frm demo.json
runs 0 "$TOOL" from-json demo.json again.frm
cmp -s demo.frm again.frm || fail "demo.frm -> JSON -> file changed the bytes"
runs 0 "$TOOL" to-json again.frm
cmp -s demo.json "$WORK/out" || fail "the text of the file made from the text differs"
# Stored plain, through standard input, and back to the same text.
sed -e 's/"compressed": true/"compressed": false/' -e '/"packed":/d' -e 's/^  \],$/  ]/' demo.json >plain.json
runs 0 sh -c "\"$TOOL\" from-json - plain.frm <plain.json"
[ "$(od -An -tu1 -j12 -N1 plain.frm | tr -d ' ')" -eq 0 ] || fail "the plain text made a compressed file"
runs 0 "$TOOL" to-json plain.frm plain-again.json
runs 0 "$TOOL" from-json plain-again.json plain-again.frm
cmp -s plain.frm plain-again.frm || fail "the plain form's round trip changed the bytes"

# Bad input: the reader's message, status 1, nothing written.
head -c 200 demo.frm >short.frm
runs 1 "$TOOL" to-json short.frm short.json
grep -qF "scrivo-form: short.frm: Resource file short.frm is damaged" "$WORK/err" || fail "a short file: $(cat "$WORK/err")"
[ ! -e short.json ] || fail "a short file left a text behind"
mkfifo pipe.frm
runs 1 "$TOOL" declare pipe.frm
grep -qF "Error opening resource file pipe.frm for read" "$WORK/err" || fail "a FIFO: $(cat "$WORK/err")"
printf '{"format": "scrivo-form 1",\n "compressed": tru}' >broken.json
runs 1 "$TOOL" from-json broken.json broken.frm
grep -qF "scrivo-form: broken.json: line 2, column 16: not a JSON value" "$WORK/err" || fail "broken JSON: $(cat "$WORK/err")"
# A text that makes a form the reader refuses: an atsay's attribute past 64.
sed 's/"attribute": 6,/"attribute": 99,/' demo.json >bad-attr.json
cmp -s demo.json bad-attr.json && fail "the demo form has no atsay to spoil"
cp demo.frm kept.frm
runs 1 "$TOOL" from-json bad-attr.json kept.frm
grep -qF "Resource file kept.frm is damaged" "$WORK/err" || fail "a refused form: $(cat "$WORK/err")"
cmp -s demo.frm kept.frm || fail "a refused text changed the file it would have replaced"

# The declarations of the demo form, and the program built from them.
runs 0 "$TOOL" declare demo.frm
for line in "char CustName[31];" "int ZipCode;" "bool UpgradeFlag;" "HWND NoteWin;"; do
  grep -qF "$line" "$WORK/out" || fail "the declarations lack $line: $(cat "$WORK/out")"
done
grep -q "^DATAPTR demo_data\[\] = {CustName, .*&NoteWin, .*NULL};$" "$WORK/out" || fail "the DATAPTR array: $(cat "$WORK/out")"
cmp -s "$WORK/out" "$BIN_DIR/generated/demo_declarations.h" || fail "the built program's declarations are not the tool's"
for program in declared_demo declared_demo_cpp; do
  runs 0 "$BIN_DIR/$program"
  [ ! -s "$WORK/out" ] || fail "$program, of the declarations, printed: $(cat "$WORK/out")"
done
echo "PASS scrivo_form"
