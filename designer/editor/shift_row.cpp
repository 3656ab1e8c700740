// Insert mode: shifting the rest of a row by one cell.
#include "designer/editor/edit_work.h"

bool ShiftRow(int row, int column, int count) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w || row < 0 || row >= w->log_height) return false;
  const int width = w->log_width;
  // The last cell in use: text in the cells, or an object's own extent
  // (a prompt may end in blanks that must not be pushed off the row).
  int last = -1;
  for (int c = width - 1; c >= 0 && last < 0; --c) {
    uint8_t ch = w->cell(row, c)[0];
    if (ch != ' ' && ch != static_cast<uint8_t>(w->clear_char)) last = c;
  }
  FormObject* typing = CurrentSlot().typing;
  FormObject* head = CurrentSlot().objects;
  if (head) {
    FormObject* o = head;
    do {
      if (o->row == row && o != typing) {
        int end = o->column + ObjectCells(o) - 1;
        if (end > last) last = end;
      }
      o = o->next;
    } while (o != head);
  }
  if (typing && typing->row == row) {
    int end = typing->column + static_cast<int>(Work().buffer.size()) - 1;
    if (end > last) last = end;
  }
  int free_cells = width - 1 - last;
  if (count == 0 || column + count < 0 || count > free_cells || column < 0 || column >= width) {
    vbeep();
    return false;
  }
  if (head) {
    FormObject* o = head;
    do {
      // A subform takes its header and items along.
      if (o->row == row && o->column >= column && o->width != 0) {
        if (o->kind == SUBFORM) MoveSubform(o, o->row, o->column + count);
        else o->column = static_cast<int16_t>(o->column + count);
      }
      o = o->next;
    } while (o != head);
  }
  const WindowParameters& wp = CurrentSlot().window;
  auto copy_cell = [&](int from, int to) {
    w->cell(row, to)[0] = w->cell(row, from)[0];
    w->cell(row, to)[1] = w->cell(row, from)[1];
  };
  auto blank = [&](int c) {
    w->cell(row, c)[0] = static_cast<uint8_t>(wp.clear_char);
    w->cell(row, c)[1] = static_cast<uint8_t>(wp.clear_attr);
  };
  if (count > 0) {
    for (int c = width - 1 - count; c >= column; --c) copy_cell(c, c + count);
    for (int c = column; c < column + count && c < width; ++c) blank(c);
  } else {
    for (int c = column; c < width; ++c) copy_cell(c, c + count);
    for (int c = width + count; c < width; ++c) blank(c);
  }
  vrefresh(h);
  return true;
}
