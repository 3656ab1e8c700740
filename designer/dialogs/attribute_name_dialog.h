// The dialog that asks for the name of a new logical attribute, and the
// rule that turns what was typed into a stored name.
#pragma once

constexpr int kAttributeNameLength = 12;

// Edits `name` (room for 12 characters and a NUL). 1 for OK, -1 for
// CANCEL or Esc, and -1 when its window or dialog cannot be made (reported).
int NewAttributeNameDialog(char* name);

// The stored form of a typed name: exactly twelve characters, each letter
// in upper case at its position, every other position (digits,
// punctuation, blanks, past the end of the text) a blank; then a NUL.
void StoreAttributeName(char* stored, const char* typed);
