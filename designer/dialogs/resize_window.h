// Resizing a form's or a memo's logical window, with the designer's
// reports, and giving its cleared cells a new clear character.
#pragma once
#include "casement/screen.h"

// Gives a library window a new logical size; -1 rows or columns means the
// screen's. 0, KZ_BADARG (size refused, message shown) or KZ_NOMEMORY.
int ResizeLogicalWindow(HWND w, int rows, int cols, bool keep_contents, int old_rows, int old_cols);
// The cells that hold the old clear character in the old clear attribute
// (those the window's clearing left) take the new ones.
void RecolourClearedCells(WindowRecord* w, int old_char, int old_attr, int new_char, int new_attr);
