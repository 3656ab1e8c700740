// Completing a field, memo or ticker definition: its dialog runs, and the
// definition is kept (the picture stored, the object drawn, the cursor
// placed after it) or abandoned.
#include "designer/editor/field_completion.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/ticker_dialog.h"
#include "designer/editor/edit_work.h"

void CompleteFieldDefinition() {
  FormObject* o = CurrentSlot().typing;
  if (!o || !o->field) return;
  if (o->kind == TICKER) {
    CompleteTickerDefinition();
    return;
  }
  EditWork& k = Work();
  int mode = k.dialog_mode;
  int row, col;
  CursorAt(row, col);
  k.dialog_redraw = false;
  int rc = o->kind == MEMO ? MemoWindowDialog() : DefineFieldDialog(mode, k.buffer.c_str(), &k.dialog_redraw);
  if (rc != 1) {
    if (mode == 3) {
      RestoreEdit();
    } else {
      DiscardTyping();
      PutCursor(row, col);
    }
    return;
  }
  // The picture: allocated before the old one goes, so that a failure
  // leaves the field with the picture it had.
  FieldDetail* f = o->field;
  const std::string& text = k.buffer;
  bool stored = true;
  if (!f->picture || std::strlen(f->picture) < text.size()) {
    char* p = new (std::nothrow) char[text.size() + 1];
    if (p) {
      delete[] f->picture;
      f->picture = p;
      f->picture[0] = 0;
    } else {
      stored = false;
    }
  }
  if (stored && !text.empty()) std::memcpy(f->picture, text.c_str(), text.size() + 1);
  if (stored) stored = SetObjectText(o, text);
  if (!stored) ShowMessageBox(kOutOfMemoryMessage);
  else o->width = static_cast<int16_t>(text.size());
  WindowRecord* w = vrecord(EditWindow());
  DrawObject(o);
  if (k.dialog_redraw && o->paired && o->prev && o->prev->kind == PROMPT && o->prev->field == o->field)
    DrawObject(o->prev);
  if (w && o->column + o->width < w->log_width) PutCursor(o->row, o->column + o->width);
  if (ObjectNameClashes(o)) {
    char message[96];
    std::snprintf(message, sizeof message, kDuplicateObjectNameWarning, o->name);
    ShowMessageBox(message);
  }
  EndTyping();
  CursorAt(row, col);
  if (w && col < w->log_width - 1) PutCursor(row, col + 1);
}

void CompleteTickerDefinition() {
  FormObject* o = CurrentSlot().typing;
  if (!o || o->kind != TICKER || !o->field) return;
  EditWork& k = Work();
  int mode = k.dialog_mode;
  int row, col;
  CursorAt(row, col);
  int old_width = o->width;
  if (DefineTickerDialog(mode) != 1) {
    if (mode == 3) {
      int r = k.return_row, c = k.return_col;
      EndTyping();
      PutCursor(r, c);
    } else {
      DiscardTyping();
      PutCursor(row, col);
    }
    return;
  }
  // The form shows the first screen-width characters of the picture.
  FieldDetail* f = o->field;
  if (!SetObjectText(o, f->picture ? f->picture : "")) ShowMessageBox(kOutOfMemoryMessage);
  o->width = f->screen_width;
  // A narrower ticker gives back the cells it no longer covers.
  BlankCells(o->row, o->column, old_width > o->width ? old_width : o->width);
  DrawObject(o);
  MarkModified();
  if (ObjectNameClashes(o)) {
    char message[96];
    std::snprintf(message, sizeof message, kDuplicateObjectNameWarning, o->name);
    ShowMessageBox(message);
  }
  EndTyping();
  WindowRecord* w = vrecord(EditWindow());
  if (w && o->column + o->width < w->log_width) PutCursor(o->row, o->column + o->width);
}

void EditTicker(FormObject* o) {
  EditWork& k = Work();
  CursorAt(k.return_row, k.return_col);
  k.dialog_mode = 3;
  CurrentSlot().typing = o;
  SetOperationState(OP_EDIT);
  up::SelectMode(TICKER);
  PutCursor(o->row, o->column);
  CompleteTickerDefinition();
}
