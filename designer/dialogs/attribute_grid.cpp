/*
 * Shows the logical attributes in a grid, lets the user pick one and returns its number.
 * AttributeGrid draws the entries and hands PickPosition three callbacks: one for keys, one for
 * the pointer and one that draws the cursor. The two move functions only compute a new position
 * from the old one and touch no window. A position is an entry number from 1, counted down the
 * columns, or kGridCancel.
 */
#include "designer/dialogs/attribute_grid.h"

#include <cstdio>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/picker_events.h"
#include "casement/input.h"

namespace {

constexpr int kGridRows = 20, kGridCols = 74;
constexpr int kGridScreenRow = 4, kGridScreenCol = 3;
constexpr int kGridPromptCol = 22;
constexpr int kCancelRow = 18, kGridCancelCol = 59;
constexpr int kPerColumn = 16;
constexpr int kColumns = 4;
// The columns are 18 apart: three for the number and its gap, twelve for the name and three blank.
constexpr int kNumberCols[kColumns] = {2, 20, 38, 56};
constexpr int kNameOffset = 3;
constexpr char kGridTitle[] = "<Current Logical Attributes>";

int first_column(int mode) { return mode == GRID_USER_ONLY ? 1 : 0; }
int column_of(int pos) { return (pos - 1) / kPerColumn; }
int grid_row_of(int pos) { return (pos - 1) % kPerColumn + 1; }
// The inverse of column_of and grid_row_of, with columns from 0 and rows from 1: entry 18 is
// column 1, row 2, and 1 * 16 + 2 gives 18 again.
int entry(int column, int row) { return column * kPerColumn + row; }

void grid_draw_cursor(HWND w, int pos, bool on) {
  if (pos == kGridCancel) {
    vputs(w, kCancelRow, kGridCancelCol, on ? kPickerCursorAttr : kPickerCancelAttr, kPickerCancelText);
    return;
  }
  char number[12];
  std::snprintf(number, sizeof number, "%2d", pos);
  vputs(w, grid_row_of(pos), kNumberCols[column_of(pos)], on ? kPickerCursorAttr : kPickerWindowAttr, number);
}

void draw_entries(HWND w) {
  const AttributeSet& a = CurrentSlot().attributes;
  for (int i = 1; i <= kAttributeCount; ++i) {
    grid_draw_cursor(w, i, false);
    char name[kAttributeNameRoom];
    // Pads or cuts the name to exactly twelve characters, so its colour fills the same width in
    // every row.
    std::snprintf(name, sizeof name, "%-12.12s", a.names[i]);
    vputs(w, grid_row_of(i), kNumberCols[column_of(i)] + kNameOffset, i, name);
  }
}

}  // namespace

int GridFirstEntry(int mode) { return entry(first_column(mode), 1); }

// Up and Down run on from column to column, Left and Right from row to row, and both pass through
// CANCEL at the ends. With GRID_USER_ONLY, Up from 17 gives CANCEL, where GRID_ALL gives 16; Right
// from 49 gives 18, the next row's first reachable entry.
int GridKeyMove(int mode, int pos, uint16_t key) {
  const int first = first_column(mode), last = kColumns - 1;
  if (pos == kGridCancel) {
    switch (key) {
      case KEY_UP:
      case KEY_LEFT: return kAttributeCount;
      case KEY_DOWN:
      case KEY_RIGHT: return GridFirstEntry(mode);
      default: return pos;
    }
  }
  int col = column_of(pos), row = grid_row_of(pos);
  switch (key) {
    case KEY_UP:
      if (row > 1) return pos - 1;
      return col == first ? kGridCancel : entry(col - 1, kPerColumn);
    case KEY_DOWN:
      if (row < kPerColumn) return pos + 1;
      return col == last ? kGridCancel : entry(col + 1, 1);
    case KEY_LEFT:
      if (col > first) return entry(col - 1, row);
      return row == 1 ? kGridCancel : entry(last, row - 1);
    case KEY_RIGHT:
      if (col < last) return entry(col + 1, row);
      return row == kPerColumn ? kGridCancel : entry(first, row + 1);
    default: return pos;
  }
}

// Positions outside the grid mean CANCEL, and the gaps between columns keep the cursor where it
// is. Screen row 7, column 25 falls in the second column's span of 23 to 37 and gives entry 16 + 3
// = 19.
int GridMouseMove(int mode, int pos, int row, int col) {
  int left_edge = mode == GRID_USER_ONLY ? 20 : 2;
  if (row < 5 || row > 20 || col <= left_edge || col >= 74) return kGridCancel;
  for (int c = first_column(mode); c < kColumns; ++c) {
    int from = kGridScreenCol + kNumberCols[c];
    if (col >= from && col <= from + 14) return entry(c, row - kGridScreenRow);
  }
  return pos;
}

int AttributeGrid(int mode, int prompt_attr, const char* prompt) {
  HWND w = OpenPickerWindow(kGridRows, kGridCols, kGridScreenRow, kGridScreenCol, kGridTitle);
  if (w < 0) {
    ReportWindowError(w);
    return -1;
  }
  draw_entries(w);
  if (prompt) vputs(w, 0, kGridPromptCol, prompt_attr, prompt);
  vputs(w, kCancelRow, kGridCancelCol, kPickerCancelAttr, kPickerCancelText);
  int pos = PickPosition(w, GridFirstEntry(mode),
                         {[mode](int p, uint16_t key) { return GridKeyMove(mode, p, key); },
                          [mode](int p, int row, int col) { return GridMouseMove(mode, p, row, col); },
                          [w](int p, bool on) { grid_draw_cursor(w, p, on); }});
  vdelete(w, 0);
  // CANCEL is 0 inside the grid but -1 to the caller, the same result as for a window that could
  // not be made.
  return pos == kGridCancel ? -1 : pos;
}
