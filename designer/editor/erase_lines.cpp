// Erasing: to the end of the line, to the end of the form, the whole
// form. Each asks first; the objects erased are destroyed. Its guards and
// its blanking of a row serve Insert Line and Delete Line too.
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/background.h"
#include "designer/editor/edit_work.h"
#include "casement/menu.h"

namespace {

// Destroys every object for which `doomed` holds; the list is walked from
// a copy, so destroying never disturbs the walk.
template <typename Pred>
void destroy_where(Pred doomed) {
  // The form's objects are a ring through next, closed at the head; a null head means an empty
  // form, and nothing is destroyed.
  std::vector<FormObject*> v;
  FormObject* head = CurrentSlot().objects;
  if (head) {
    FormObject* o = head;
    do {
      v.push_back(o);
      o = o->next;
    } while (o != head);
  }
  for (FormObject* o : v)
    if (doomed(o)) DestroyObject(o);
}

}  // namespace

// Beeps itself, so callers just return. Erasing could destroy the object being typed or edited, to
// which the typing state still points.
bool RowCommandRefused() {
  int s = gEditor.op_state;
  if (CurrentSlot().typing || s == OP_DEFINE || s == OP_EDIT || s == OP_ITEMEDIT) {
    vbeep();
    return true;
  }
  return false;
}

void LeaveSelectionForRows() {
  if (gEditor.op_state == OP_SELECT || SelectionExists()) EndSelection();
}

void BlankRowFrom(int row, int from) {
  WindowRecord* w = vrecord(EditWindow());
  if (!w || row < 0 || row >= w->log_height) return;
  const WindowParameters& wp = CurrentSlot().window;
  for (int c = from < 0 ? 0 : from; c < w->log_width; ++c) {
    w->cell(row, c)[0] = static_cast<uint8_t>(wp.clear_char);
    w->cell(row, c)[1] = static_cast<uint8_t>(wp.clear_attr);
  }
}

int EraseToEndOfLineCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w || RowCommandRefused()) return 0;
  if (!AskYesNo(kEraseToEndOfLineQuestion, 0)) return 0;
  // Done after the question, so answering no leaves the selection as it was.
  LeaveSelectionForRows();
  int row = w->cursor_row, col = w->cursor_col;
  BlankRowFrom(row, col);
  // Objects are chosen by their first column: with the cursor in column 8, one starting at 8 is
  // destroyed and one starting at 5 is kept.
  destroy_where([&](FormObject* o) { return o->row == row && o->column >= col; });
  MarkModified();
  PutCursor(row, col);
  vrefresh(h);
  return 0;
}

int EraseToEndOfFormCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w || RowCommandRefused()) return 0;
  if (!AskYesNo(kEraseToEndOfFormQuestion, 0)) return 0;
  LeaveSelectionForRows();
  int row = w->cursor_row, col = w->cursor_col;
  BlankRowFrom(row, col);
  // The cursor's row is blanked from the cursor on, the rows below it from column 0. The test for
  // objects follows the same split.
  for (int r = row + 1; r < w->log_height; ++r) BlankRowFrom(r, 0);
  destroy_where([&](FormObject* o) { return (o->row == row && o->column >= col) || o->row > row; });
  MarkModified();
  PutCursor(row, col);
  vrefresh(h);
  return 0;
}

int EraseAllCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w || RowCommandRefused()) return 0;
  if (!AskYesNo(kEraseAllQuestion, 0)) return 0;
  LeaveSelectionForRows();
  // Kept so that the cursor can be put back after the window is cleared.
  int row = w->cursor_row, col = w->cursor_col;
  int16_t fill = w->clear_attr;
  // The form's own clear attribute is lent to the window record for the vclear call, and the
  // record's value is restored right after, so later clears are not affected.
  w->clear_attr = CurrentSlot().window.clear_attr;
  vclear(h);
  w->clear_attr = fill;
  destroy_where([](FormObject*) { return true; });
  MarkModified();
  PutCursor(row, col);
  vrefresh(h);
  return 0;
}
