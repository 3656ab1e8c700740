// Subform set-up (its windows and first rows), drawing rows, and
// DrawSubform into a form's window.
#include <algorithm>
#include <cstdio>
#include <new>

#include "lib/entry/field_kinds.h"
#include "lib/entry/subform_internal.h"

namespace sub {

namespace {

struct Geometry {
  // separator, frame and numbers are 0 or 1, so they can be added straight into row and column
  // sums.
  int title_lines, separator, frame, numbers, number_width;
  int width;        // W: logical columns of the data and title windows
  int data_rows;    // rows of the data window
  int phys_width;   // physical width of the data window
  int data_row, data_col;  // place in the transaction's logical window
};

Geometry geometry(const SubformRecord* s) {
  Geometry g;
  g.title_lines = title_line_count(s);
  g.separator = (s->options & SO_SEPARATOR) ? 1 : 0;
  g.frame = (s->options & SO_FRAME) ? 1 : 0;
  g.numbers = (s->options & SO_ROWNUMBERS) ? 1 : 0;
  g.number_width = number_width(s);
  // The logical width is never below the physical one computed from either base, so the view fits
  // inside the window.
  g.width = std::max<int>(s->row_width, s->max_columns);
  g.data_rows = data_rows(s, g.title_lines);
  int base = (s->options & SO_AUTOSIZE) ? std::min<int>(s->row_width, kzscreen.columns) : s->max_columns;
  // The frame takes a column on each side and the row numbers take theirs. With max_columns 40, a
  // frame and max_rows 20 this leaves 40 - 2 - 3 = 35.
  g.phys_width = base - 2 * g.frame - (g.numbers ? g.number_width : 0);
  g.data_row = s->row + g.title_lines + g.separator + g.frame;
  g.data_col = s->column + (g.numbers ? g.number_width : 0) + g.frame;
  return g;
}

// Handles are zeroed as well as deleted, because set_up takes a positive data_window as proof that
// the subform is built. Rows already added are kept and counted by the next build.
void delete_windows(SubformRecord* s) {
  for (HWND* h : {&s->data_window, &s->title_window, &s->number_window, &s->outer_window}) {
    if (*h > 0) vdelete(*h, 0);
    *h = 0;
  }
  delete s->title_lines;
  s->title_lines = nullptr;
}

// A hidden window of the given logical and physical size, or a negative code.
int make_window(int rows, int cols, int attr, int phys_rows, int phys_cols) {
  HWND h = vcreate(rows, cols, attr, 0);
  // A handle of 0 is no usable window either, and is turned into a negative code so that callers
  // need only test for below zero.
  if (h <= 0) return h < 0 ? static_cast<int>(h) : static_cast<int>(KZ_NOMEMORY);
  if (vview(h, phys_rows, phys_cols, 0, 0) < 0) {
    vdelete(h, 0);
    return KZ_BADARG;
  }
  vclearchar(h, ' ');
  vclear(h);
  return h;
}

// Each window handle is stored in the record as soon as it exists. An early return or an exception
// therefore leaves nothing behind that delete_windows, called by set_up, cannot find.
int build(SubformRecord* s) {
  if (!s->first_item) return KZ_BADARG;
  Geometry g = geometry(s);
  // Row indexes are 16-bit words.
  if (static_cast<long>(s->max_rows) * (s->row_spaces + 1) > 32767 || s->row_spaces < 0) return KZ_BADARG;
  // Dividing instead of multiplying keeps the product of rows and width within 32767 without
  // computing a product that might overflow.
  if (g.data_rows < 1 || g.phys_width < 1 || g.width > 32767 / std::max(1, g.data_rows)) return KZ_BADARG;
  if (g.data_rows > kzscreen.rows || g.phys_width > kzscreen.columns) return KZ_BADARG;
  int title_rows = g.title_lines + ((g.title_lines && g.separator) ? 1 : 0);
  if (!(s->options & SO_HIDETITLE)) {
    s->title_lines = new SubformTitleLines();
    build_title_lines(s, *s->title_lines);
    int h = make_window(title_rows, g.width, s->frame_attr, title_rows, g.phys_width);
    if (h < 0) return h;
    s->title_window = static_cast<HWND>(h);
    for (int i = 0; i < g.title_lines; ++i) {
      const std::string& line = s->title_lines->line[g.title_lines - 1 - i];
      vputs(s->title_window, i, 0, s->frame_attr, line.substr(0, static_cast<size_t>(g.width)).c_str());
    }
    if (g.separator)
      vputs(s->title_window, g.title_lines, 0, s->frame_attr,
            std::string(static_cast<size_t>(g.width), static_cast<char>(s->separator)).c_str());
  }
  int h = make_window(g.data_rows, g.width, s->window_attr, g.data_rows, g.phys_width);
  if (h < 0) return h;
  s->data_window = static_cast<HWND>(h);
  if (g.numbers) {
    // The window is 4 columns wide to match the "%-4d" of draw_row, and its view shows just the
    // first number_width of them.
    h = make_window(g.data_rows, 4, s->frame_attr, g.data_rows, g.number_width);
    if (h < 0) return h;
    s->number_window = static_cast<HWND>(h);
  }
  // Besides carrying the frame, this window backs the corner above the row numbers, which the
  // title window does not cover. Its size leaves out the border.
  if (g.frame || (g.numbers && !(s->options & SO_HIDETITLE))) {
    int rows = g.data_rows + ((s->options & SO_HIDETITLE) ? 0 : title_rows);
    int cols = g.phys_width + (g.numbers ? g.number_width : 0);
    if (rows > kzscreen.rows || cols > kzscreen.columns) return KZ_BADARG;
    h = make_window(rows, cols, s->frame_attr, rows, cols);
    if (h < 0) return h;
    s->outer_window = static_cast<HWND>(h);
    if (g.frame && vframe(s->outer_window, s->frame_attr, s->frame) < 0) return KZ_BADARG;
  }
  int fill = s->screen_rows - g.title_lines;
  for (int n = 1; n <= fill && s->rows_in_use < s->max_rows; n += s->row_spaces + 1) {
    // With row_spaces 1 and a fill of 6, n takes 1, 3 and 5. If two rows exist already, they cover
    // 4 lines, so the first two steps add nothing and the third adds a row.
    if (s->rows_in_use * (s->row_spaces + 1) >= n) continue;  // rows made earlier count
    int rc = add_row(s);
    if (rc < 0) return rc;
  }
  if (!s->current_cell) s->current_cell = s->first_item->first_cell;
  // draw_row subtracts first_shown_row, so it has to be reset before the rows are drawn.
  s->first_shown_row = 0;
  draw_all_rows(s);
  return KZSUCCESS;
}

}  // namespace

int set_up(SubformRecord* s) {
  // Windows are built once, so both running and drawing may call this freely. Options that shape
  // the windows must be set before the first call.
  if (s->data_window > 0) return KZSUCCESS;
  int rc;
  // build uses plain new and strings, which throw; here that becomes KZ_NOMEMORY and takes the
  // same clean-up path as other failures.
  try {
    rc = build(s);
  } catch (const std::bad_alloc&) {
    rc = KZ_NOMEMORY;
  }
  if (rc < 0) delete_windows(s);
  return fail(rc);
}

void draw_row(SubformRecord* s, SubformCell* any, int attr) {
  if (!any || s->data_window <= 0) return;
  WindowRecord* w = vrecord(s->data_window);
  if (!w) return;
  int line = any->row - s->first_shown_row;
  // Rows scrolled out of the window are ignored, which lets draw_all_rows pass every row in use
  // without working out which are visible.
  if (line < 0 || line >= w->log_height) return;
  SubformCell* first = any;
  while (first->item != s->first_item) first = first->left;
  if (s->number_window > 0) {
    char number[16];
    // data_row counts from 0, the numbers shown count from 1.
    std::snprintf(number, sizeof number, "%-4d", data_row(s, first) + 1);
    vputs(s->number_window, line, 0, s->frame_attr, number);
  }
  SubformCell* c = first;
  for (int n = 0; n < s->item_count; ++n, c = c->right)
    vputs(s->data_window, line, c->item->column, attr, c->work->display.c_str());
}

void draw_all_rows(SubformRecord* s) {
  if (!s->first_item) return;
  SubformCell* c = s->first_item->first_cell;
  // The count of rows in use bounds the walk, and the null test ends it if the column runs out
  // first.
  for (int r = 0; c && r < s->rows_in_use; ++r, c = c->below) draw_row(s, c, s->normal_attr);
}

}  // namespace sub

int DrawSubform(SubformRecord* s, HWND window) {
  if (!s) return sub::fail(KZ_BADARG);
  if (!vrecord(window)) return _kzerror;
  // The windows must exist before anything is drawn, as the sizes below come from the data window.
  // A form can thus show a subform that has not been run yet.
  int rc = sub::set_up(s);
  if (rc < 0) return rc;
  int title_lines = sub::title_line_count(s);
  int separator = (s->options & SO_SEPARATOR) ? 1 : 0;
  int frame = (s->options & SO_FRAME) ? 1 : 0;
  int numbers = (s->options & SO_ROWNUMBERS) ? sub::number_width(s) : 0;
  WindowRecord* data = vrecord(s->data_window);
  int inner_rows = data->phys_height + title_lines + ((title_lines && separator) ? 1 : 0);
  int inner_cols = data->phys_width + numbers;
  int top = s->row, left = s->column;
  // Keeps the first error and goes on, so one failing character does not stop the rest of the
  // drawing.
  auto put = [&](int row, int col, int ch, int attr) {
    int r = vputc(window, row, col, attr, ch & 0xFF);
    if (r < 0 && rc == 0) rc = r;
  };
  if (frame) {
    const unsigned char* f = reinterpret_cast<const unsigned char*>(s->frame);
    // The inner rows lie strictly between the borders: top 2 with 5 inner rows gives bottom 8 and
    // content on rows 3 to 7.
    int bottom = top + inner_rows + 1, right = left + inner_cols + 1;
    put(top, left, f[2], s->frame_attr);
    put(top, right, f[3], s->frame_attr);
    put(bottom, right, f[4], s->frame_attr);
    put(bottom, left, f[5], s->frame_attr);
    for (int c = left + 1; c < right; ++c) {
      put(top, c, f[0], s->frame_attr);
      put(bottom, c, f[0], s->frame_attr);
    }
    for (int r = top + 1; r < bottom; ++r) {
      put(r, left, f[1], s->frame_attr);
      put(r, right, f[1], s->frame_attr);
    }
  }
  int row0 = top + frame, col0 = left + frame + numbers;
  int width = data->phys_width;
  // build allocates title_lines only when titles are shown; without them row0 stays where it is
  // and the data starts directly below the frame.
  if (s->title_lines) {
    for (int i = 0; i < title_lines; ++i) {
      std::string line = s->title_lines->line[title_lines - 1 - i];
      line.resize(static_cast<size_t>(std::max(width, 0)), ' ');
      int r = vputs(window, row0 + i, col0, s->frame_attr, line.c_str());
      if (r < 0 && rc == 0) rc = r;
    }
    if (separator) {
      std::string line(static_cast<size_t>(width), static_cast<char>(s->separator));
      vputs(window, row0 + title_lines, col0, s->frame_attr, line.c_str());
    }
    row0 += title_lines + separator;
  }
  SubformCell* first = s->first_item->first_cell;
  SubformCell* c = first;
  for (int r = 0; c && r < s->rows_in_use; ++r, c = c->below) {
    int line = c->row - s->first_shown_row;
    // The form gets the same rows that the data window shows, so the subform's scroll position
    // carries over.
    if (line < 0 || line >= data->phys_height) continue;
    if (numbers) {
      char number[16];
      std::snprintf(number, sizeof number, "%-*d", numbers, sub::data_row(s, c) + 1);
      // Exactly `numbers` characters are written, padding included: row index 6 with a width of 3
      // becomes "7" and two blanks.
      vputs(window, row0 + line, left + frame, s->frame_attr, std::string(number, static_cast<size_t>(numbers)).c_str());
    }
    SubformCell* cell = c;
    for (int n = 0; n < s->item_count; ++n, cell = cell->right) {
      // Only the columns the data window shows.
      int from = cell->item->column - data->view_col;
      const std::string& text = cell->work->display;
      // Clipping goes character by character. With view_col 10, an item at column 8 and the text
      // "ABCDE", from is -2, so A and B are dropped and C lands in the first visible column.
      for (int k = 0; k < static_cast<int>(text.size()); ++k) {
        int col = from + k;
        if (col < 0 || col >= width) continue;
        put(row0 + line, col0 + col, static_cast<unsigned char>(text[static_cast<size_t>(k)]), s->normal_attr);
      }
    }
  }
  return sub::fail(rc);
}

// Builds the windows and first rows ahead of a run, which then finds them ready.
int SetUpSubformField(TransactionRecord* t, int index) {
  if (!t || index < 0 || index > t->last_field) return KZ_BADARG;
  auto* s = static_cast<SubformRecord*>(t->fields[index].data);
  if (!s) return KZ_BADARG;
  return sub::set_up(s);
}
