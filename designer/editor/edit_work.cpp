/*
 * Holds the one EditWork record that the editor's functions share, with helpers for object text
 * and the cursor. Work hands out a reference to a static record, and ResetEditWork assigns
 * defaults over it, so references already held stay valid. ObjectText and SetObjectText choose the
 * same string by the object's kind, one to read it and the other to replace it.
 */
#include "designer/editor/edit_work.h"

#include <cstring>
#include <new>

EditWork& Work() {
  static EditWork w;
  return w;
}

void ResetEditWork() { Work() = EditWork{}; }

const char* ObjectText(const FormObject* o) {
  const char* t = nullptr;
  if (o->kind == ATSAY) t = o->atsay ? o->atsay->text : nullptr;
  else if (o->kind == PROMPT) t = o->field ? o->field->prompt_text : nullptr;
  else if (o->field) t = o->field->display_text;
  return t ? t : "";
}

bool SetObjectText(FormObject* o, const std::string& text) {
  char** slot = nullptr;
  if (o->kind == ATSAY) slot = o->atsay ? &o->atsay->text : nullptr;
  else if (o->kind == PROMPT) slot = o->field ? &o->field->prompt_text : nullptr;
  else if (o->field) slot = &o->field->display_text;
  if (!slot) return false;
  // Allocated before the old text is freed, so a failure leaves the object's text as it was.
  char* t = new (std::nothrow) char[text.size() + 1];
  if (!t) {
    _kzerror = KZ_NOMEMORY;
    return false;
  }
  std::memcpy(t, text.c_str(), text.size() + 1);
  delete[] *slot;
  *slot = t;
  return true;
}

int AtsayTypingAttribute() {
  const FormParameters& p = CurrentSlot().form;
  return gEditor.atsay_choice == CHOICE_CURRENT ? p.current_atsay : p.atsay;
}

void CursorAt(int& row, int& column) {
  WindowRecord* w = vrecord(EditWindow());
  row = w ? w->cursor_row : 0;
  column = w ? w->cursor_col : 0;
}

void PutCursor(int row, int column) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  if (row >= w->log_height) row = w->log_height - 1;
  if (column >= w->log_width) column = w->log_width - 1;
  // Tested after the far limits, so negative input ends at 0.
  if (row < 0) row = 0;
  if (column < 0) column = 0;
  vgoto(h, row, column);
}
