// What both memo dialogs share: the checks of a memo window's shape and
// the options boxes.
#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/memo_dialog.h"

// Checks a memo's shape for both dialogs, where the first failing test decides the message, and
// builds their shared option boxes. A frame costs one more row and column: on 25 rows, a framed
// memo of 10 rows fits at row 13 (24) but not at 14 (25).
const char* MemoWindowProblem(const MemoShape& s, bool framed, int row, int col, int form_rows, int form_cols) {
  int f = framed ? 1 : 0;
  if (row + s.phys_rows + f > form_rows - 1 || col + s.phys_cols + f > form_cols - 1) return kMemoBeyondForm;
  if (s.log_rows < s.phys_rows || s.log_cols < s.phys_cols) return kMemoPhysicalLarger;
  if (s.log_rows < 1 || s.log_cols < 1 || s.phys_rows < 1 || s.phys_cols < 1) return kMemoInvalidWindow;
  if (s.top + s.phys_rows > s.log_rows || s.left + s.phys_cols > s.log_cols) return kMemoOffsetOutside;
  return nullptr;
}

const char* MemoDefaultsProblem(const MemoShape& s) {
  if (s.log_rows < s.phys_rows || s.log_cols < s.phys_cols) return kMemoPhysicalLarger;
  if (s.log_rows < 1 || s.log_cols < 1 || s.phys_rows < 1 || s.phys_cols < 1) return kMemoInvalidWindow;
  // With 20 logical rows, top 19 passes and 20 is refused, whatever the physical height.
  if (s.left >= s.log_cols || s.top >= s.log_rows) return kMemoOffsetOutside;
  return nullptr;
}

// The first box stands for the set, so the other two are given it to join.
bool AddMemoOptions(ControlGroup* g, int row, int col, int16_t* wordwrap, int16_t* zoom, int16_t* autoscroll) {
  Control* wrap = AddControl("[ ] Wordwrap", 'W', 1, CHECKBOX, row, col, nullptr, g, wordwrap, nullptr);
  return wrap && AddControl("[ ] Zoom", 'Z', 1, CHECKBOX, row + 1, col, wrap, g, zoom, nullptr) &&
         AddControl("[ ] Autoscroll", 'A', 1, CHECKBOX, row + 2, col, wrap, g, autoscroll, nullptr);
}
