// Resizing a form's logical window, with the designer's reports.
#pragma once
#include "lib/screen/screen.h"

// Gives a library window a new logical size; -1 rows or columns means the
// screen's. 0, KZ_BADARG (size refused, message shown) or KZ_NOMEMORY.
int ResizeLogicalWindow(HWND w, int rows, int cols, bool keep_contents, int old_rows, int old_cols);
