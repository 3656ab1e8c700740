// The memo field dialogs: the memo's window parameters, and the defaults
// new memo windows start from.
#pragma once
#include <cstdint>

#include "lib/screen/screen.h"

struct FormObject;
struct MemoDefaults;

// Runs "Memo Window Parameters" on the memo being defined (its window is
// made first from the form's memo defaults when it has none): 1 on OK, -1
// on Cancel, Esc or a failure (reported).
int MemoWindowDialog();
// Runs "Memo Field Default Parameters" on the program's default record
// (forms started afterwards take it): 1 on OK, -1 otherwise.
int MemoDefaultsDialog();

// A memo window as the defaults describe it, at a form position: the
// handle, or the library's negative result with nothing left behind. The
// frame text is the caller's and must outlive the window.
HWND CreateMemoWindow(const MemoDefaults& m, const char* frame, int row, int col);
// A new window with the source window's cells, size, view, frame, shadow,
// title attributes and options, at a form position. `frame` (12 bytes) is
// the copy's frame text; when empty it takes the source's.
HWND CopyMemoWindow(HWND source, char* frame, int row, int col);

// --- the pure checks ----------------------------------------------------------
struct MemoShape {
  int log_rows = 0, log_cols = 0;
  int phys_rows = 0, phys_cols = 0;
  int top = 0, left = 0;  // first shown row and column
};
// The first message the memo window's OK refuses with, or null. The memo
// field stands at (row, col) of a form of form_rows by form_cols.
const char* MemoWindowProblem(const MemoShape& s, bool framed, int row, int col, int form_rows, int form_cols);
// The defaults dialog's OK check: the offsets are looked at alone.
const char* MemoDefaultsProblem(const MemoShape& s);
