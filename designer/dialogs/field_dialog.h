// The field definition dialog, and the flag boxes it shares with the
// ticker dialog.
#pragma once
#include <cstdint>

struct ControlGroup;

// One check box of a field's flag word: the bits it clears, those it sets
// when on, and its place among the sixteen check-box values.
struct FlagBox {
  const char* label;
  char accelerator;
  uint16_t bits;
  uint16_t on_bits;
  int index;
  int row, col;
};
// The boxes as one set, so that every accelerator reaches its box from any
// of them, each bound to checks[index]. False on failure.
bool AddFlagBoxes(ControlGroup* g, const FlagBox* boxes, int count, int16_t checks[16]);
// The boxes' values as a flag word shows them.
void ReadFlagBoxes(const FlagBox* boxes, int count, uint16_t flags, int16_t checks[16]);
// The flag word with the boxes' values written into it.
uint16_t WriteFlagBoxes(const FlagBox* boxes, int count, uint16_t flags, const int16_t checks[16]);

// The sixteen check-box values a new field starts from: the default field
// flags of the current form's parameters.
void DefaultCheckValues(int16_t checks[16]);

// Runs the dialog on the object being defined: `mode` 1 for a new field (its
// type guessed from the picture `typed`), 3 for a change. 1 confirmed, with
// *alt_changed telling whether the Alt Attribute choice changed; -1
// cancelled or the dialog could not be made (reported).
int DefineFieldDialog(int mode, const char* typed, bool* alt_changed);
