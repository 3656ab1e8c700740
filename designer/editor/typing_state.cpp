// The define and edit states of the object being typed: how an edit
// begins (the text and the row saved) and how either state ends: kept,
// discarded, or the edited object put back as it was.
#include <cstring>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"

// Leaves the define or edit state with the object kept or gone.
void EndTyping() {
  CurrentSlot().typing = nullptr;
  EditWork& k = Work();
  k.buffer.clear();
  k.buffer.shrink_to_fit();
  k.edit_first_key = false;
  k.edit_row = RowSnapshot{};
  SetOperationState(OP_NONE);
}

void DiscardTyping() {
  FormObject* t = CurrentSlot().typing;
  if (!t) return;
  EditWork& k = Work();
  int cells = static_cast<int>(k.buffer.size());
  if (t->width > cells) cells = t->width;
  BlankCells(t->row, t->column, cells);
  DestroyObject(t);
  int r = k.return_row, c = k.return_col;
  EndTyping();
  PutCursor(r, c);
}

void RestoreEdit() {
  FormObject* t = CurrentSlot().typing;
  if (!t) return;
  EditWork& k = Work();
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  // The row goes back as Edit found it, shifts included.
  if (w && k.edit_row.row >= 0 && k.edit_row.row < w->log_height &&
      static_cast<int>(k.edit_row.cells.size()) == w->log_width * 2) {
    std::memcpy(w->cell(k.edit_row.row, 0), k.edit_row.cells.data(), k.edit_row.cells.size());
    for (auto& [o, column] : k.edit_row.columns) o->column = column;
  } else {
    BlankCells(t->row, t->column, t->width);
  }
  t->width = static_cast<int16_t>(std::strlen(ObjectText(t)));
  t->attribute = k.edit_attribute;
  DrawObject(t);
  int r = k.return_row, c = k.return_col;
  EndTyping();
  PutCursor(r, c);
  if (h) vrefresh(h);
}

void BeginEdit(FormObject* o) {
  EditWork& k = Work();
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  // The text and the row are saved first: without memory the edit does
  // not start.
  try {
    k.buffer = ObjectText(o);
    k.edit_row = RowSnapshot{};
    k.edit_row.row = o->row;
    k.edit_row.cells.assign(w->cell(o->row, 0), w->cell(o->row, 0) + w->log_width * 2);
    if (FormObject* head = CurrentSlot().objects) {
      FormObject* it = head;
      do {
        if (it->row == o->row) k.edit_row.columns.emplace_back(it, it->column);
        it = it->next;
      } while (it != head);
    }
  } catch (const std::bad_alloc&) {
    k.buffer.clear();
    k.edit_row = RowSnapshot{};
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  CursorAt(k.return_row, k.return_col);
  o->width = static_cast<int16_t>(k.buffer.size());
  k.edit_attribute = o->attribute;
  k.edit_first_key = true;
  k.dialog_mode = 3;
  CurrentSlot().typing = o;
  SetOperationState(OP_EDIT);
  up::SelectMode(o->kind);
  PutCursor(o->row, o->column + (o->width > 0 ? o->width - 1 : 0));
  MarkModified();
}
