// Line drawing: the arrow keys of BKGRND mode draw box lines, or blank
// them in delete mode, as the cursor goes.
#include "designer/core/editor_state.h"
#include "designer/editor/background.h"
#include "designer/editor/edit_work.h"
#include "casement/input.h"
#include "casement/screen.h"

namespace {

enum LineChar { HORIZONTAL, VERTICAL, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };

// The line characters go in a frame string's order; a form whose own are
// missing draws with the single-line frame's.
int line_char(int index) {
  const char* chars = CurrentSlot().form.line_draw_chars;
  unsigned char c = static_cast<unsigned char>(chars[index]);
  return c ? c : static_cast<unsigned char>(SINGLEFRAME[index]);
}

// The cell one step from (row, col) in the key's direction, kept inside
// the form.
void step(int key, const WindowRecord* w, int& row, int& col) {
  switch (key) {
    case KEY_LEFT: if (col > 0) --col; break;
    case KEY_RIGHT: if (col < w->log_width - 1) ++col; break;
    case KEY_UP: if (row > 0) --row; break;
    case KEY_DOWN: if (row < w->log_height - 1) ++row; break;
    default: break;
  }
}

}  // namespace

int LineCharIndex(int previous, int key) {
  switch (key) {
    case KEY_LEFT:
      if (previous == KEY_UP) return TOP_RIGHT;
      if (previous == KEY_DOWN) return BOTTOM_RIGHT;
      return HORIZONTAL;
    case KEY_RIGHT:
      if (previous == KEY_UP) return TOP_LEFT;
      if (previous == KEY_DOWN) return BOTTOM_LEFT;
      return HORIZONTAL;
    case KEY_UP:
      if (previous == KEY_LEFT) return BOTTOM_LEFT;
      if (previous == KEY_RIGHT) return BOTTOM_RIGHT;
      return VERTICAL;
    default:  // Down
      if (previous == KEY_LEFT) return TOP_LEFT;
      if (previous == KEY_RIGHT) return TOP_RIGHT;
      return VERTICAL;
  }
}

bool LineDrawStep(int key) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return false;
  int row = w->cursor_row, col = w->cursor_col;
  if (ObjectAt(row, col)) {
    vbeep();
    return false;
  }
  BackgroundWork& b = Background();
  if (!gEditor.draw_delete) {
    const FormParameters& p = CurrentSlot().form;
    int attr = gEditor.linedraw_choice == CHOICE_CURRENT ? p.current_line_draw : p.line_draw;
    vputc(h, row, col, attr, line_char(LineCharIndex(b.previous_arrow, key)));
    MarkModified();
    b.previous_arrow = key;
    PutCursor(row, col);
    return true;
  }
  vputc(h, row, col, CurrentSlot().window.clear_attr, ' ');
  MarkModified();
  b.previous_arrow = key;
  PutCursor(row, col);
  int to_row = row, to_col = col;
  step(key, w, to_row, to_col);
  return !ObjectAt(to_row, to_col);
}
