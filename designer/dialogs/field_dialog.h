// The field definition dialog.
#pragma once

// Runs the dialog on the object being defined: `mode` 1 for a new field (its
// type guessed from the picture `typed`), 3 for a change. 1 confirmed, with
// *alt_changed telling whether the Alt Attribute choice changed; -1
// cancelled or the dialog could not be made (reported).
int DefineFieldDialog(int mode, const char* typed, bool* alt_changed);
