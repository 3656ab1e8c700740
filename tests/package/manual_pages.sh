#!/usr/bin/env bash
# The manual pages: each installs into its section under a temporary
# prefix, where `man -M` finds it, and renders without a warning; each
# names the version the programs print, and every page it refers to is
# one of them.
set -euo pipefail
: "${BIN_DIR:?the build folder}" "${SRC_DIR:?the source folder}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BIN_DIR" --prefix "$work/prefix" >"$work/install.log"
manual="$work/prefix/share/man"
version=$("$BIN_DIR/scrivo" --version | sed -n '1s/^scrivo (Scrivo) //p')
[ -n "$version" ] || fail "scrivo --version names no version"

pages=0
for page in "$SRC_DIR"/docs/man/*.[1-8]; do
  file=$(basename "$page")
  name=${file%.*} section=${file##*.}
  pages=$((pages + 1))
  [ -f "$manual/man$section/$file" ] || fail "$file is not installed in man$section"
  # The formatter with every warning on, then man itself as a reader runs it.
  warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
  [ -z "$warnings" ] || fail "$file: $warnings"
  shown=$(MANWIDTH=80 man --warnings -M "$manual" -P cat "$section" "$name" 2>"$work/man.err")
  [ -s "$work/man.err" ] && fail "man $section $name: $(cat "$work/man.err")"
  grep -q '^NAME' <<<"$shown" || fail "man $section $name shows no NAME: $shown"
  grep -Eq "^ +$name +- " <<<"$shown" || fail "man $section $name: its NAME line is not its own"
  head -n 1 "$page" | grep -q "\"[A-Za-z]* $version\"" || fail "$file does not name version $version: $(head -n 1 "$page")"
  # A command's page describes the program as it is: it answers --help,
  # and each command its synopsis names is one the help names.
  if [ "$section" = 1 ]; then
    help=$("$BIN_DIR/$name" --help </dev/null) || fail "$name --help: exit status $?"
    while read -r command; do
      grep -qF -- "$command" <<<"$help" || fail "$file names '$command', which $name --help does not"
    done < <(awk '/^\.SH SYNOPSIS/ { s = 1; next } /^\.SH/ { s = 0 }
                  s && /^\.B [^ ]+ [^ ]+$/ { c = substr($0, 4); gsub(/\\-/, "-", c); print c }' "$page")
  fi
  # Every .BR name (n) it refers to is a page of the package.
  while read -r ref; do
    [ -f "$SRC_DIR/docs/man/$ref" ] || fail "$file refers to $ref, which is not a page here"
  done < <(sed -n 's/^\.BR \([a-z\\-]*\) (\([1-8]\)).*/\1.\2/p' "$page" | sed 's/\\-/-/g')
done
[ "$pages" -ge 4 ] || fail "only $pages manual pages"
echo "PASS manual_pages ($pages pages)"
