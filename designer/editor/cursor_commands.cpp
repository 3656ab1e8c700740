// Moving the cursor and the view of the edit window: arrows, the Move
// Cursor and Scroll Form commands, keeping the cursor in view.
#include "designer/editor/editor_commands.h"

#include "designer/core/menu_items.h"
#include "designer/editor/background.h"
#include "designer/editor/edit_work.h"
#include "casement/input.h"
#include "casement/menu.h"

namespace {

// The cursor at (row, column), kept inside the form and, while a selection
// exists, so that the whole selection would land inside it.
void move_cursor_to(int row, int column) {
  WindowRecord* w = vrecord(EditWindow());
  if (!w) return;
  if (SelectionExists()) {
    int rows = 1, cols = 1;
    SelectionExtent(rows, cols);
    // A selection of 3 rows on a form of 25 stops the cursor at row 22, so that its last row falls
    // on 24. PutCursor does the remaining clamping.
    if (row + rows > w->log_height) row = w->log_height - rows;
    if (column + cols > w->log_width) column = w->log_width - cols;
  }
  PutCursor(row, column);
}

// Sets the view origin; the window is redrawn when it changed.
void view_at(int top, int left) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  if (top > w->log_height - w->phys_height) top = w->log_height - w->phys_height;
  if (left > w->log_width - w->phys_width) left = w->log_width - w->phys_width;
  // The lower limit is applied last: a form of 20 rows in a window of 25 gives a highest origin of
  // -5, which must end as 0.
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  if (top != w->view_row || left != w->view_col) vviewat(h, top, left);
}


// The common last step of the Move Cursor and Scroll Form handlers. Markers are placed relative to
// the view, so this has to follow both the view change and the cursor move.
void finish_move() {
  PlaceMarkers();
  if (EditWindow()) vrefresh(EditWindow());
}

int left_margin(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  view_at(w->view_row, 0);
  move_cursor_to(w->cursor_row, 0);
  finish_move();
  return 0;
}

int right_margin(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  // The origin that shows the last column is the form's width less the window's: 100 columns in a
  // window of 80 give 20.
  view_at(w->view_row, w->log_width - w->phys_width);
  move_cursor_to(w->cursor_row, w->log_width - 1);
  finish_move();
  return 0;
}

int page_up(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  // The cursor goes to the top row of the new page and keeps its column. With 20 visible rows, an
  // origin of 30 becomes 10, and one of 5 becomes 0.
  int top = w->view_row - w->phys_height;
  if (top < 0) top = 0;
  view_at(top, w->view_col);
  move_cursor_to(top, w->cursor_col);
  finish_move();
  return 0;
}

int page_down(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  int top = w->view_row + w->phys_height;
  int limit = w->log_height - w->phys_height;
  // The last page is a full one: with 60 rows, 25 of them visible, an origin of 20 would become 45
  // but stops at 35. A form shorter than the window makes the limit negative, which view_at and
  // PutCursor clamp to 0.
  if (top > limit) top = limit;
  view_at(top, w->view_col);
  move_cursor_to(top, w->cursor_col);
  finish_move();
  return 0;
}

int start_of_page(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  // The view stays where it is; only the cursor moves, to the top-left visible cell.
  move_cursor_to(w->view_row, w->view_col);
  finish_move();
  return 0;
}

int end_of_page(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  // In a window larger than the form this cell lies outside it, and PutCursor brings the cursor
  // back to the last row or column.
  move_cursor_to(w->view_row + w->phys_height - 1, w->view_col + w->phys_width - 1);
  finish_move();
  return 0;
}

int start_of_form(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  view_at(0, 0);
  move_cursor_to(0, 0);
  finish_move();
  return 0;
}

int end_of_form(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  view_at(w->log_height - w->phys_height, w->log_width - w->phys_width);
  // While a selection exists the cursor stops short of the last cell, so that the whole selection
  // still fits.
  move_cursor_to(w->log_height - 1, w->log_width - 1);
  finish_move();
  return 0;
}

int scroll_right(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  if (w->view_col < w->log_width - w->phys_width) view_at(w->view_row, w->view_col + 1);
  // The view has already moved here. The cursor keeps its cell unless that cell left the view:
  // when the origin goes from 4 to 5, a cursor on column 4 is moved to 5.
  if (w->cursor_col < w->view_col) move_cursor_to(w->cursor_row, w->view_col);
  finish_move();
  return 0;
}

int scroll_left(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  if (w->view_col > 0) view_at(w->view_row, w->view_col - 1);
  // The right edge is tested this time: with 80 visible columns and the origin now 4, the last
  // visible column is 83, so a cursor on 84 moves to 83.
  if (w->cursor_col > w->view_col + w->phys_width - 1) move_cursor_to(w->cursor_row, w->view_col + w->phys_width - 1);
  finish_move();
  return 0;
}

// Up is the way the text moves: the view origin goes one row further down the form. The cursor is
// pulled along only when its row leaves at the top.
int scroll_up(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  if (w->view_row < w->log_height - w->phys_height) view_at(w->view_row + 1, w->view_col);
  if (w->cursor_row < w->view_row) move_cursor_to(w->view_row, w->cursor_col);
  finish_move();
  return 0;
}

// The origin goes one row back towards the start of the form, and a cursor left below the last
// visible row is pulled up to it.
int scroll_down(MenuItem* item) {
  WindowRecord* w = EditRecord();
  if (ItemDisabled(item) || !w) return 0;
  if (w->view_row > 0) view_at(w->view_row - 1, w->view_col);
  if (w->cursor_row > w->view_row + w->phys_height - 1) move_cursor_to(w->view_row + w->phys_height - 1, w->cursor_col);
  finish_move();
  return 0;
}

}  // namespace

// A null result means that the command is not one of the cursor or scroll commands.
CommandHandler CursorCommandOf(CommandId c) {
  switch (c) {
    case CommandId::ControlMoveLeftMargin: return left_margin;
    case CommandId::ControlMoveRightMargin: return right_margin;
    case CommandId::ControlMovePageUp: return page_up;
    case CommandId::ControlMovePageDown: return page_down;
    case CommandId::ControlMoveStartOfPage: return start_of_page;
    case CommandId::ControlMoveEndOfPage: return end_of_page;
    case CommandId::ControlMoveStartOfForm: return start_of_form;
    case CommandId::ControlMoveEndOfForm: return end_of_form;
    case CommandId::ControlScrollRight: return scroll_right;
    case CommandId::ControlScrollLeft: return scroll_left;
    case CommandId::ControlScrollUp: return scroll_up;
    case CommandId::ControlScrollDown: return scroll_down;
    default: return nullptr;
  }
}

// Moves the view by the least that shows the cursor. With 20 visible rows from origin 0, a cursor
// on row 22 gives origin 3, which puts it on the last visible row.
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
  PlaceMarkers();
  vrefresh(h);
}

int MoveCursorKey(int key) {
  WindowRecord* w = EditRecord();
  if (!w) return 0;
  int r = w->cursor_row, c = w->cursor_col;
  FormObject* typing = CurrentSlot().typing;
  // With line drawing on, the arrows of BKGRND mode draw (or delete) on
  // the cell they leave; while a selection is made they only move.
  bool arrow = key == KEY_LEFT || key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN;
  // LineDrawStep must stay last in this condition, because it changes the form and may run only
  // when the other tests pass. When it returns false the key is used up and the cursor does not
  // move.
  if (arrow && gEditor.mode == BKGRND && gEditor.line_draw && !typing && gEditor.op_state != OP_SELECT &&
      !SelectionExists() && !LineDrawStep(key))
    return 0;
  // A selected subform item's marker moves along the bar only.
  int first, last;
  if (ItemCursorRange(first, last)) {
    if ((key == KEY_LEFT && c <= first) || (key == KEY_RIGHT && c >= last) || key == KEY_UP || key == KEY_DOWN) {
      vbeep();
      return 0;
    }
  }
  switch (key) {
    case KEY_LEFT:
      // While an object is typed, its first column is the left limit.
      if (typing && c <= typing->column) {
        vbeep();
        return 0;
      }
      if (c > 0) --c;
      break;
    case KEY_RIGHT: {
      // While typing, the cursor may stand one cell past the text: an object at column 10 with
      // width 5 fills 10 to 14 and lets the cursor reach 15, unless the form ends sooner.
      int stop = typing ? typing->column + typing->width : w->log_width - 1;
      if (stop > w->log_width - 1) stop = w->log_width - 1;
      if (typing && c >= stop) {
        vbeep();
        return 0;
      }
      if (c < w->log_width - 1) ++c;
      break;
    }
    case KEY_UP:
      if (r > 0) --r;
      break;
    case KEY_DOWN:
      if (r < w->log_height - 1) ++r;
      break;
    default:
      return 0;
  }
  move_cursor_to(r, c);
  // The move may have been clamped for a selection, so the view follows the cursor's final place,
  // not r and c.
  KeepCursorVisible();
  return 0;
}

// Scrolls the view only and leaves the cursor's cell alone, so the cursor may go out of sight
// until KeepCursorVisible next runs. A form that fits the window's height does not scroll.
void WheelScroll(HWND h, int notches) {
  WindowRecord* w = vrecord(h);
  if (!w || w->log_height <= w->phys_height) return;
  int vr = w->view_row + notches * WHEEL_ROWS;
  int last = w->log_height - w->phys_height;
  vr = vr < 0 ? 0 : vr > last ? last : vr;
  if (vr != w->view_row) vviewat(h, vr, w->view_col);
}

// Carries out the scrolling asked for by a click on the frame, one row or column per call for each
// side, without moving the cursor.
void ApplyFrameScroll() {
  EditWork& k = Work();
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (w && (k.scroll_up || k.scroll_down || k.scroll_left || k.scroll_right)) {
    int vr = w->view_row, vc = w->view_col;
    if (k.scroll_up && vr > 0) --vr;
    if (k.scroll_down && vr + w->phys_height < w->log_height) ++vr;
    if (k.scroll_left && vc > 0) --vc;
    if (k.scroll_right && vc + w->phys_width < w->log_width) ++vc;
    if (vr != w->view_row || vc != w->view_col) vviewat(h, vr, vc);
  }
  // The requests are cleared even when nothing could scroll, so that an old click does not act on
  // a later event.
  k.scroll_up = k.scroll_down = k.scroll_left = k.scroll_right = false;
  // After every event, menu runs included (which bring the edit window to
  // the front), the markers go back over the selection.
  PlaceMarkers();
}
