// Insert Line and Delete Line: whole rows of the form move, with the
// objects on them; objects pushed off the form are destroyed after a
// question.
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/menu_items.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/background.h"
#include "designer/editor/background_texts.h"
#include "designer/editor/edit_work.h"
#include "casement/menu.h"

namespace {

std::vector<FormObject*> objects() {
  std::vector<FormObject*> v;
  FormObject* head = CurrentSlot().objects;
  if (!head) return v;
  FormObject* o = head;
  do {
    v.push_back(o);
    o = o->next;
  } while (o != head);
  return v;
}

bool any_on_row(int row) {
  for (FormObject* o : objects())
    if (o->row == row) return true;
  return false;
}

// On the last row or, should a smaller form have left one there, past it.
bool any_from_row(int row) {
  for (FormObject* o : objects())
    if (o->row >= row) return true;
  return false;
}

void move_object(FormObject* o, int rows) {
  BlankCells(o->row, o->column, ObjectCells(o));
  if (o->kind == SUBFORM) {
    // Its outline is drawn again where it goes.
    SubformLeaving(o);
    MoveSubform(o, o->row + rows, o->column);
    return;
  }
  o->row = static_cast<int16_t>(o->row + rows);
}

// Row `from` copied onto row `to`: the characters, in the form's
// background attribute.
void copy_row(WindowRecord* w, int from, int to) {
  int attr = CurrentSlot().window.clear_attr;
  for (int c = 0; c < w->log_width; ++c) {
    w->cell(to, c)[0] = w->cell(from, c)[0];
    w->cell(to, c)[1] = static_cast<uint8_t>(attr);
  }
}

// Where a row command acts: the edit window, the cursor and the form's
// last row. False when the command may not go ahead.
struct RowPlace {
  HWND h = 0;
  WindowRecord* w = nullptr;
  int row = 0, col = 0, last = 0;
};
bool row_command_place(MenuItem* item, RowPlace& p) {
  if (ItemDisabled(item)) return false;
  p.h = EditWindow();
  p.w = vrecord(p.h);
  if (!p.w || RowCommandRefused()) return false;
  p.row = p.w->cursor_row;
  p.col = p.w->cursor_col;
  p.last = p.w->log_height - 1;
  return true;
}

void finish(HWND h, int row, int col) {
  RedrawObjects();
  MarkModified();
  PutCursor(row, col);
  vrefresh(h);
}

}  // namespace

int InsertLineCommand(MenuItem* item) {
  RowPlace p;
  if (!row_command_place(item, p)) return 0;
  HWND h = p.h;
  WindowRecord* w = p.w;
  int row = p.row, col = p.col, last = p.last;
  if (any_from_row(last) && !AskYesNo(kInsertLineQuestion, 0)) return 0;
  LeaveSelectionForRows();
  for (FormObject* o : objects()) {
    if (o->row >= last) {
      BlankCells(o->row, o->column, ObjectCells(o));
      DestroyObject(o);
    } else if (o->row > row) {
      move_object(o, 1);
    }
  }
  for (int r = last - 1; r >= row + 1; --r) copy_row(w, r, r + 1);
  if (row + 1 <= last) BlankRowFrom(row + 1, 0);
  finish(h, row, col);
  return 0;
}

int DeleteLineCommand(MenuItem* item) {
  RowPlace p;
  if (!row_command_place(item, p)) return 0;
  HWND h = p.h;
  WindowRecord* w = p.w;
  int row = p.row, col = p.col, last = p.last;
  if (any_on_row(row) && !AskYesNo(kDeleteLineQuestion, 0)) return 0;
  LeaveSelectionForRows();
  for (FormObject* o : objects()) {
    if (o->row == row) DestroyObject(o);
    else if (o->row > row) move_object(o, -1);
  }
  vclearchar(h, CurrentSlot().window.clear_char);
  for (int r = row + 1; r <= last; ++r) copy_row(w, r, r - 1);
  BlankRowFrom(last, 0);
  finish(h, row, col);
  return 0;
}
