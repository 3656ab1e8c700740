// KEY BINDINGS, the full edition's "  Set Key Bindings  " in CUSTOMIZE
// SCRIVO: every command that has a key, with its key, page by page. A
// command chosen takes the next key pressed, unless another command has
// that key already or the designer needs it for itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One command of the list: its index in the key table and its name as the
// list shows it, its place in the menus ("File > Load").
struct KeyBindingRow {
  int command;
  std::string name;
};

// The keys the designer keeps for itself, whatever the bindings: F1, F2,
// the arrows, Del, and every key that types a character (Enter, Esc, Tab
// and Backspace among them).
bool DesignerOwnKey(uint16_t key);

// Why `key` may not become the key of rows[row], given every command's key
// in `keys` (indexed by command): the message to show, or "" when it may.
std::string KeyBindingRefusal(const std::vector<KeyBindingRow>& rows, const uint16_t* keys, int row, uint16_t key);

// Runs the dialog over `keys` (kCommandCount entries, indexed by command):
// 1 OK, with the rows' keys changed in place; -1 CANCEL, Esc or a dialog
// that could not be made (reported), with every key as it was.
int KeyBindingsDialog(const std::vector<KeyBindingRow>& rows, uint16_t* keys);
