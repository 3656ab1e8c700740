// Typing background text: characters written straight into the form's
// cells, which are no objects.
#include "designer/core/editor_state.h"
#include "designer/editor/background.h"
#include "designer/editor/edit_work.h"
#include "casement/input.h"

BackgroundWork& Background() { return Work().background; }

int BackgroundTypingAttribute() {
  const FormParameters& p = CurrentSlot().form;
  return gEditor.background_choice == CHOICE_CURRENT ? p.current_background : p.background;
}

void WriteBackgroundChar(int ch) {
  WindowRecord* w = EditRecord();
  if (!w) return;
  int row = w->cursor_row, col = w->cursor_col;
  if (ObjectAt(row, col) || SelectionExists()) {
    vbeep();
    return;
  }
  MarkModified();
  // In insert mode the row first makes room at the cursor; if it cannot, the character is not
  // written.
  if (gEditor.insert_mode && !ShiftRow(row, col, 1)) return;
  vputc(EditWindow(), row, col, BackgroundTypingAttribute(), ch & 0xFF);
  // PutCursor clamps, so after typing in the last column the cursor stays there.
  PutCursor(row, col + 1);
}

void TypeBackgroundKey(int key) {
  WindowRecord* w = EditRecord();
  if (!w) return;
  int row = w->cursor_row, col = w->cursor_col;
  switch (key) {
    case KEY_ENTER:
      // Enter writes nothing. On the last row it only returns to column 0.
      PutCursor(row + 1 < w->log_height ? row + 1 : row, 0);
      return;
    case KEY_ESC:
      return;
    case KEY_BACKSPACE:
      // The cell to the left is the one that goes, so that is the cell tested for an object.
      if (col == 0 || ObjectAt(row, col - 1)) return;
      if (gEditor.insert_mode) {
        // With the cursor at column 5, the cells from 5 on move to 4 and on, covering the deleted
        // one.
        if (!ShiftRow(row, col, -1)) return;
      } else {
        vputc(EditWindow(), row, col - 1, CurrentSlot().window.clear_attr, w->clear_char & 0xFF);
      }
      PutCursor(row, col - 1);
      MarkModified();
      return;
    case KEY_DEL:
      if (ObjectAt(row, col)) return;
      // On the last column there is nothing to pull: the cell is blanked.
      if (col + 1 < w->log_width) {
        // The shift starts one cell right of the cursor: at column 5, the cells from 6 on move
        // left and cover 5.
        if (!ShiftRow(row, col + 1, -1)) return;
      } else {
        BlankCells(row, col, 1);
      }
      PutCursor(row, col);
      MarkModified();
      return;
    default:
      break;
  }
  if (key >= 0x20 && key < 0xFF) WriteBackgroundChar(key);
  else vbeep();
}
