// The memo field dialogs: the memo's window parameters, and the defaults
// new memo windows start from.
#pragma once
#include <cstdint>

#include "designer/core/memo_window.h"
#include "casement/dialog.h"

struct FormObject;

// Runs "Memo Window Parameters" on the memo being defined (its window is
// made first from the form's memo defaults when it has none): 1 on OK, -1
// on Cancel, Esc or a failure (reported).
int MemoWindowDialog();
// Runs "Memo Field Default Parameters" on the program's default record
// (forms started afterwards take it): 1 on OK, -1 otherwise.
int MemoDefaultsDialog();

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

// The Wordwrap, Zoom and Autoscroll boxes, one set, from (row, col) down.
bool AddMemoOptions(ControlGroup* g, int row, int col, int16_t* wordwrap, int16_t* zoom, int16_t* autoscroll);
