// Moving the current cell of a subform: items, rows, pages, and keeping
// the current cell in view.
#include <algorithm>

#include "lib/entry/subform_internal.h"

namespace sub {

namespace {

const EntryKeys& keys() { return kzentry.keys; }

// The items form a ring, so the one before the first is the last.
SubformItem* last_item(const SubformRecord* s) { return s->first_item->previous; }
int last_row(const SubformRecord* s) { return s->rows_in_use - 1; }
int step(const SubformRecord* s) { return s->row_spaces + 1; }

// A cell's row counts window lines, so it must go through data_row() before it is compared with a
// number of rows.
bool very_last(const SubformRecord* s, const SubformCell* c) {
  return c->item == last_item(s) && data_row(s, c) == last_row(s);
}
bool very_first(const SubformRecord* s, const SubformCell* c) {
  return c->item == s->first_item && c->row == 0;
}

// Moves go through here so that the windows scroll along with the current cell.
void set_current(SubformRecord* s, SubformCell* c) {
  s->current_cell = c;
  keep_in_view(s);
}

// Adds a row below the last one; false when memory ran out.
bool grow(SubformRecord* s) {
  // add_row() also succeeds when it adds nothing, so the count tells whether there is a new row to
  // draw.
  int before = s->rows_in_use;
  if (add_row(s) < 0) return false;
  if (s->rows_in_use > before) draw_row(s, s->first_item->first_cell->above, s->normal_attr);
  return true;
}

int next_item(SubformRecord* s) {
  // One full cycle at most, so that a row of Skip items cannot hang.
  for (int n = 0; n < s->item_count; ++n) {
    SubformCell* c = s->current_cell;
    // The row has to be added before the step: the links of the last row lead round to row 0, so
    // going below it would otherwise jump to the top.
    if (very_last(s, c)) {
      if (data_row(s, c) + 1 >= s->max_rows) return keys().next_page;  // F10
      if (!grow(s)) return ABORT_NOMEMORY;
    }
    SubformCell* next = c->right;
    // A row's right links form a ring, so stepping off the last item gives the first item of the
    // same row. Cursor wrap turns that into the row below.
    if (next->item == s->first_item && (s->options & SO_CURSORWRAP)) next = next->below;
    set_current(s, next);
    if (!(next->item->options & SI_SKIP)) break;
  }
  return 0;
}

// Mirror of next_item(), but it adds no rows: at the first item of row 0 it hands back the F9 key
// and the current cell stays.
int previous_item(SubformRecord* s) {
  for (int n = 0; n < s->item_count; ++n) {
    SubformCell* c = s->current_cell;
    if (very_first(s, c)) return keys().previous_page;  // F9
    SubformCell* next = c->left;
    if (c->item == s->first_item && (s->options & SO_CURSORWRAP) && c->row > 0) next = next->above;
    set_current(s, next);
    if (!(next->item->options & SI_SKIP)) break;
  }
  return 0;
}

// At the maximum the F10 key is returned and nothing moves. Otherwise a missing row is added
// first, because below the last row the ring leads back to the first.
int down(SubformRecord* s) {
  SubformCell* c = s->current_cell;
  int row = data_row(s, c);
  if (row + 1 >= s->max_rows) return keys().next_page;
  if (row == last_row(s) && !grow(s)) return ABORT_NOMEMORY;
  set_current(s, c->below);
  return 0;
}

int up(SubformRecord* s) {
  SubformCell* c = s->current_cell;
  if (c->row == 0) return keys().previous_page;
  set_current(s, c->above);
  return 0;
}

// Rows a page holds, counted in steps of row spaces + 1.
int page_rows(const SubformRecord* s) {
  // The window's real height counts when there is one, else the height asked for. The result is at
  // least 1, so paging moves even when a step is taller than the window.
  int height = s->screen_rows;
  if (WindowRecord* w = s->data_window > 0 ? vrecord(s->data_window) : nullptr) height = w->phys_height;
  return std::max(1, height / step(s));
}

int shown_rows(const SubformRecord* s) { return page_rows(s); }

int first_shown_data_row(const SubformRecord* s) { return s->first_shown_row / step(s); }

// The row must lie between 0 and the last row in use. The column of cells is a ring, so a row
// outside that range would keep the loops turning forever. The view is adjusted once, at the end.
void go_to_row(SubformRecord* s, int row) {
  SubformCell* c = s->current_cell;
  while (data_row(s, c) > row) c = c->above;
  while (data_row(s, c) < row) c = c->below;
  set_current(s, c);
}

// Goes to the top of the shown page, then one page further up. With row_spaces 0, 5 lines, row 10
// shown first and row 12 current, it goes to 10 and then to 5, which becomes the first shown row.
// Row 0 ends it without a key to leave with.
int page_up(SubformRecord* s) {
  go_to_row(s, std::max(0, std::min(first_shown_data_row(s), data_row(s, s->current_cell))));
  for (int n = 0; n < page_rows(s) && s->current_cell->row > 0; ++n) set_current(s, s->current_cell->above);
  return 0;
}

int page_down(SubformRecord* s) {
  // With row_spaces 0, 5 lines, row 10 shown first and row 12 current, this gives 14. Five steps
  // down reach 19 and scroll the first shown row to 15, where the last go_to_row() puts the
  // cursor.
  int last_shown = std::min(first_shown_data_row(s) + shown_rows(s) - 1, last_row(s));
  if (data_row(s, s->current_cell) < last_shown) go_to_row(s, last_shown);
  for (int n = 0; n < page_rows(s); ++n) {
    int row = data_row(s, s->current_cell);
    if (row + 1 >= s->max_rows) break;
    if (row == last_row(s) && !grow(s)) return ABORT_NOMEMORY;
    set_current(s, s->current_cell->below);
  }
  go_to_row(s, std::min(first_shown_data_row(s), data_row(s, s->current_cell)));
  return 0;
}

// Goes to the last row allowed, not the last in use: with 3 rows in use and a maximum of 50 it
// creates 47 rows and ends on data row 49. If memory runs out, the rows added so far stay and the
// cursor does not move.
int last_allowed_row(SubformRecord* s) {
  while (s->rows_in_use < s->max_rows)
    if (!grow(s)) return ABORT_NOMEMORY;
  go_to_row(s, last_row(s));
  return 0;
}

int view_col(const SubformRecord* s) {
  WindowRecord* w = s->data_window > 0 ? vrecord(s->data_window) : nullptr;
  return w ? w->view_col : 0;
}
int view_width(const SubformRecord* s) {
  WindowRecord* w = s->data_window > 0 ? vrecord(s->data_window) : nullptr;
  return w ? w->phys_width : s->max_columns;
}

// Ctrl-Home (direction -1) and Ctrl-End (+1).
int page_sideways(SubformRecord* s, int direction) {
  SubformItem* end = direction < 0 ? s->first_item : last_item(s);
  // The starting view column is read before any move, since each set_current() below may scroll
  // the window.
  int start = view_col(s), width = view_width(s);
  SubformCell* c = s->current_cell;
  for (int n = 0; n < s->item_count && c->item != end; ++n) {
    c = direction < 0 ? c->left : c->right;
    set_current(s, c);
    // Stops at the first item that has scrolled the view by a full window width; short of that,
    // the walk ends on the row's outermost item.
    if (std::abs(view_col(s) - start) >= width) break;
  }
  for (int n = 0; n < s->item_count && (c->item->options & SI_SKIP) && c->item != end; ++n) {
    c = direction < 0 ? c->left : c->right;
    set_current(s, c);
  }
  // Ending on a Skip item at the row's end: back to the nearest item that
  // can take the cursor, or stay where the move began.
  for (int n = 0; n < s->item_count && (c->item->options & SI_SKIP); ++n) {
    c = direction < 0 ? c->right : c->left;
    if (c->item == end) break;
  }
  // The walk back used only the local cell, so the skipped items were never made current; only the
  // final one is.
  set_current(s, c);
  return 0;
}

}  // namespace

// Has to name the same keys as move(), which does nothing for a key it does not know.
bool is_movement_key(int key) {
  const EntryKeys& k = keys();
  return key == k.next || key == k.next_word || key == k.previous || key == k.previous_word ||
         key == k.down || key == k.up || key == k.page_up || key == k.page_down || key == k.first ||
         key == k.last || key == k.page_left || key == k.page_right;
}

// Keys are compared in this order, so if two movements share a key the earlier one wins.
int move(SubformRecord* s, int key) {
  if (!s->first_item || !s->current_cell) return 0;
  const EntryKeys& k = keys();
  if (key == k.next || key == k.next_word) return next_item(s);
  if (key == k.previous || key == k.previous_word) return previous_item(s);
  if (key == k.down) return down(s);
  if (key == k.up) return up(s);
  if (key == k.page_up) return page_up(s);
  if (key == k.page_down) return page_down(s);
  if (key == k.first) {
    go_to_row(s, 0);
    return 0;
  }
  if (key == k.last) return last_allowed_row(s);
  if (key == k.page_left) return page_sideways(s, -1);
  if (key == k.page_right) return page_sideways(s, +1);
  return 0;
}

// The walk stays in the row and uses a local cell, so the view moves at most once. If every item
// is a Skip item, the current cell stays as it is.
void skip_forward(SubformRecord* s) {
  SubformCell* c = s->current_cell;
  for (int n = 0; c && n < s->item_count && (c->item->options & SI_SKIP); ++n) c = c->right;
  if (c && !(c->item->options & SI_SKIP)) set_current(s, c);
}

namespace {

void set_view_col(SubformRecord* s, int col) {
  WindowRecord* w = vrecord(s->data_window);
  // With a logical width of 100 and 60 columns shown, column 70 becomes 40. A window no wider than
  // its view stays at 0.
  col = std::max(0, std::min(col, w->log_width - w->phys_width));
  if (col == w->view_col) return;
  vviewat(s->data_window, w->view_row, col);
  if (s->title_window > 0) {
    WindowRecord* t = vrecord(s->title_window);
    // The titles follow the data but are held to their own window's limit, as its widths may
    // differ.
    if (t) vviewat(s->title_window, t->view_row, std::max(0, std::min(col, t->log_width - t->phys_width)));
  }
}

void redraw_rows(SubformRecord* s) {
  // Drawing covers only lines that have a data row, so old text would remain on spacing lines and
  // below the last row.
  vclear(s->data_window);
  if (s->number_window > 0) vclear(s->number_window);
  draw_all_rows(s);
}

}  // namespace

void keep_in_view(SubformRecord* s) {
  SubformCell* c = s->current_cell;
  WindowRecord* w = (c && s->data_window > 0) ? vrecord(s->data_window) : nullptr;
  if (!w) return;
  bool moved = false;
  // The view moves in whole steps so that a data row stays on its top line. With step 2, 5 lines
  // and row 6 current, first_shown_row goes from 0 to 2, which puts the row on the last line.
  while (c->row < s->first_shown_row) {
    s->first_shown_row = static_cast<int16_t>(std::max(0, s->first_shown_row - step(s)));
    moved = true;
  }
  while (c->row > s->first_shown_row + w->phys_height - 1) {
    s->first_shown_row = static_cast<int16_t>(s->first_shown_row + step(s));
    moved = true;
  }
  if (moved) redraw_rows(s);
  const SubformItem* item = c->item;
  int col = item->column, width = item->width, pw = w->phys_width;
  if (col < w->view_col || col + width > w->view_col + pw) {
    // An item to the right is brought to the left edge, and one to the left is shown with its
    // right end at the window's edge: column 50, width 10 in a 40-column window gives 20. An item
    // wider than the window shows its start, or its end when right-justified. set_view_col()
    // limits the result.
    int target;
    if (col > w->view_col)
      target = ((item->options & SI_RIGHTJUST) && width > pw) ? col + width - pw : col;
    else
      target = (width >= pw && !(item->options & SI_RIGHTJUST)) ? col : col + width - pw;
    set_view_col(s, target);
  }
}

void follow_column(SubformRecord* s, int column) {
  WindowRecord* w = s->data_window > 0 ? vrecord(s->data_window) : nullptr;
  if (!w) return;
  while (column < w->view_col && w->view_col > 0) set_view_col(s, w->view_col - 1);
  // The second condition ends the loop at the right limit, where set_view_col() would no longer
  // move the view.
  while (column >= w->view_col + w->phys_width && w->view_col + w->phys_width < w->log_width)
    set_view_col(s, w->view_col + 1);
}

}  // namespace sub
