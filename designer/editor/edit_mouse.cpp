// A left-button release on the edit window: the cursor goes there, the
// frame scrolls the view, and the click acts by operation state.
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/editor_commands.h"

void EditWindowClick(int screen_row, int screen_col) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  int row = screen_row - w->screen_row + w->view_row;
  int col = screen_col - w->screen_col + w->view_col;
  EditWork& k = Work();
  // The interior covers phys_height rows from screen_row, so the frame is the row before and the
  // row after it; columns work alike. All four flags are set anew by each click, and
  // ApplyFrameScroll moves the view later.
  k.scroll_up = screen_row == w->screen_row - 1;
  k.scroll_down = screen_row == w->screen_row + w->phys_height;
  k.scroll_left = screen_col == w->screen_col - 1;
  k.scroll_right = screen_col == w->screen_col + w->phys_width;
  bool inside = row >= 0 && row < w->log_height && col >= 0 && col < w->log_width;
  // The cursor moves before the state is looked at; the branches that refuse the click have to put
  // it back themselves.
  if (inside) vgoto(h, row, col);
  if (k.scroll_up || k.scroll_down || k.scroll_left || k.scroll_right) return;
  // A subform definition keeps the cursor on its bar.
  if (gEditor.mode == SUBFORM && SubformDefining()) {
    // The position is passed on even when it lies outside the form.
    SubformClick(row, col);
    return;
  }
  FormObject* at = inside ? ObjectAt(row, col) : nullptr;
  FormObject* typing = CurrentSlot().typing;
  switch (gEditor.op_state) {
    case OP_DEFINE: {
      if (!typing) return;
      // Clicks within the text are accepted, the cell after it included: column 10 and width 5
      // allow columns 10 to 15.
      if (row == typing->row && col >= typing->column && col <= typing->column + typing->width) return;
      if (AskCancelDefinition()) DiscardTyping();
      else PutCursor(typing->row, typing->column + typing->width);
      return;
    }
    case OP_SELECT:
      if (!at || k.block_open || gEditor.selected_count > 1) return;
      // A click on another object moves the selection to it. A click on the one already selected
      // skips this line, and the toggle below unselects it.
      if (gEditor.selected_count == 1 && gEditor.selection != at) ToggleSingle(gEditor.selection);
      ToggleSingle(at);
      return;
    case OP_EDIT:
      vbeep();
      if (typing) PutCursor(typing->row, typing->column + typing->width);
      return;
    default:
      if (at) ToggleSingle(at);
      return;
  }
}
