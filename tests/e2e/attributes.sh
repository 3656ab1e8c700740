#!/usr/bin/env bash
# Logical attributes in a real terminal: Misc > Show Attributes (Alt K)
# shows the grid and ignores Esc; Create Attributes through its steps
# renames entry 20, and the grid shows the new name afterwards.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

APP="$BIN_DIR/radizo"
[ -x "$APP" ] || fail "no program at $APP"

start_app "'$APP'"
designer_to_editor

# Show Attributes: the grid with its title, prompt and entries.
send_keys M-k
wait_for "<Current Logical Attributes>"
wait_for "Display logical attributes"
wait_for " 1 NORML"
wait_for "64 REVMARK"
wait_for "CANCEL"
# Esc means nothing in the grid: the keys after it still move its cursor
# (from entry 1 through CANCEL to entry 64) and Enter closes it; the
# edit window's cursor never moved.
send_keys Escape
send_keys Up Up Enter
wait_gone "<Current Logical Attributes>"
wait_for "Row:  0,Col:  0"

# The same from the Misc. pulldown: Show Attributes is its second item.
send_keys M-m
wait_for "Show Attributes"
send_keys Down Enter
wait_for "<Current Logical Attributes>"
send_keys Up Enter
wait_gone "<Current Logical Attributes>"

# Create Attributes, the first item of the Misc. pulldown.
send_keys M-m
wait_for "Create Attributes"
send_keys Enter
wait_for "Select background"
wait_for "<Create Attribute>"
send_keys Down Enter
wait_for "Select foreground"
wait_for "FOREGROUND"
for _ in $(seq 14); do send_keys Down; done
send_keys Enter
wait_for "Blinking attribute?"
send_keys y
wait_for "Select attribute to replace"
send_keys Down Down Down Enter
wait_for "Enter name for new attribute"
send_text "ab-1cd"
send_keys Enter Enter
wait_gone "Enter name for new attribute"

# The grid shows entry 20 under its new name.
send_keys M-k
wait_for "<Current Logical Attributes>"
wait_for "20 AB  CD"
send_keys Up Enter
wait_gone "<Current Logical Attributes>"

designer_quit
