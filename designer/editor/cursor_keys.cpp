// Cursor movement in the edit window.
#include "designer/editor/editor_commands.h"
#include "designer/shell/editor_state.h"
#include "lib/input/input.h"
#include "lib/screen/screen.h"

namespace {

// The sides of the frame that the last click hit, kept from EditWindowClick until ApplyFrameScroll
// uses them.
struct FrameScroll {
  bool up = false, down = false, left = false, right = false;
};
FrameScroll& frame_scroll() {
  static FrameScroll f;
  return f;
}

}  // namespace

// Steps copies of the origin until the cursor's cell is inside, then changes the view once. With
// 60 visible columns from column 30 and the cursor in column 12, vc stops at 12.
void KeepCursorVisible() {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  int vr = w->view_row, vc = w->view_col;
  while (w->cursor_row < vr) --vr;
  while (vr + w->phys_height <= w->cursor_row) ++vr;
  while (w->cursor_col < vc) --vc;
  while (vc + w->phys_width <= w->cursor_col) ++vc;
  if (vr != w->view_row || vc != w->view_col) vviewat(h, vr, vc);
  vgoto(h, w->cursor_row, w->cursor_col);
}

int MoveCursorKey(int key) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return 0;
  int r = w->cursor_row, c = w->cursor_col;
  switch (key) {
    case KEY_LEFT: if (c > 0) --c; break;
    case KEY_RIGHT: if (c < w->log_width - 1) ++c; break;
    case KEY_UP: if (r > 0) --r; break;
    case KEY_DOWN: if (r < w->log_height - 1) ++r; break;
    default: return 0;
  }
  // An arrow at the form's edge leaves r and c as they were but still comes through here, so a
  // cursor that had been scrolled out of sight is shown again.
  vgoto(h, r, c);
  KeepCursorVisible();
  return 0;
}

void TypingKey(int) {}

void EditWindowClick(int screen_row, int screen_col) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  // From screen to form cells: screen row 5 in a window whose interior starts at row 3, with the
  // view at row 10, is form row 12.
  int row = screen_row - w->screen_row + w->view_row;
  int col = screen_col - w->screen_col + w->view_col;
  FrameScroll& f = frame_scroll();
  f.up = screen_row == w->screen_row - 1;
  f.down = screen_row == w->screen_row + w->phys_height;
  f.left = screen_col == w->screen_col - 1;
  f.right = screen_col == w->screen_col + w->phys_width;
  // A click on the frame of a scrolled view can map to the form cell hidden just beyond it. The
  // cursor goes there, and the later scroll step brings the cell into view.
  if (row >= 0 && row < w->log_height && col >= 0 && col < w->log_width) vgoto(h, row, col);
}

void ApplyFrameScroll() {
  FrameScroll& f = frame_scroll();
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (w) {
    int vr = w->view_row, vc = w->view_col;
    if (f.up && vr > 0) --vr;
    if (f.down && vr + w->phys_height < w->log_height) ++vr;
    if (f.left && vc > 0) --vc;
    if (f.right && vc + w->phys_width < w->log_width) ++vc;
    if (vr != w->view_row || vc != w->view_col) vviewat(h, vr, vc);
  }
  // Forgets the click, so the next call does not scroll again.
  f = FrameScroll{};
}

CommandHandler EditorHandlerOf(CommandId) { return nullptr; }
