/*
 * Gives a window a new cell buffer and row table, and swaps one character and attribute pair for
 * another in its cells. The new storage is built and filled before the window is touched, so a
 * refused size or a lack of memory leaves the window unchanged.
 */
#include "designer/dialogs/resize_window.h"

#include <cstring>
#include <new>
#include <vector>

#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"

int ResizeLogicalWindow(HWND h, int rows, int cols, bool keep, int old_rows, int old_cols) {
  WindowRecord* w = vrecord(h);
  if (!w) return _kzerror;
  if (rows == -1) rows = kzscreen.rows;
  if (cols == -1) cols = kzscreen.columns;
  // With at most 32767 cells of two bytes, each row offset stays below 65536 and fits the 16-bit
  // row table.
  if (rows < 1 || cols < 1 || static_cast<long>(rows) * cols > 32767) {
    ShowMessageBox(kResizeErrorMessage);
    return KZ_BADARG;
  }
  std::vector<uint8_t> cells;
  std::vector<uint16_t> table;
  try {
    cells.resize(static_cast<size_t>(rows) * cols * 2);
    table.resize(rows);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return KZ_NOMEMORY;
  }
  for (int r = 0; r < rows; ++r) table[r] = static_cast<uint16_t>(r * cols * 2);
  for (size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = static_cast<uint8_t>(w->clear_char);
    cells[i + 1] = static_cast<uint8_t>(w->clear_attr);
  }
  if (keep) {
    int rr = old_rows < rows ? old_rows : rows;
    int cc = old_cols < cols ? old_cols : cols;
    // The caller's old size may exceed what the window really holds, so the copy is also limited
    // to the window's own size.
    if (rr > w->log_height) rr = w->log_height;
    if (cc > w->log_width) cc = w->log_width;
    for (int r = 0; r < rr; ++r)
      std::memcpy(&cells[table[r]], w->cell(r, 0), static_cast<size_t>(cc) * 2);
  }
  w->buffer.swap(cells);
  w->row_table.swap(table);
  w->log_height = static_cast<int16_t>(rows);
  w->log_width = static_cast<int16_t>(cols);
  if (w->phys_height > rows) w->phys_height = static_cast<int16_t>(rows);
  if (w->phys_width > cols) w->phys_width = static_cast<int16_t>(cols);
  // The physical size was cut first, so the view cannot become negative: for 20 rows, a physical
  // height of 10 and a view row of 15, the view moves to 10.
  if (w->view_row + w->phys_height > rows) w->view_row = static_cast<int16_t>(rows - w->phys_height);
  if (w->view_col + w->phys_width > cols) w->view_col = static_cast<int16_t>(cols - w->phys_width);
  w->cursor_row = w->cursor_col = 0;
  vcursoroff();
  return KZSUCCESS;
}

void RecolourClearedCells(WindowRecord* w, int old_char, int old_attr, int new_char, int new_attr) {
  for (int r = 0; r < w->log_height; ++r)
    for (int c = 0; c < w->log_width; ++c) {
      uint8_t* cell = w->cell(r, c);
      // Only the pair is compared, so a character typed by the user that equals the old clear pair
      // changes as well.
      if (cell[0] == static_cast<uint8_t>(old_char) && cell[1] == static_cast<uint8_t>(old_attr)) {
        cell[0] = static_cast<uint8_t>(new_char);
        cell[1] = static_cast<uint8_t>(new_attr);
      }
    }
}
