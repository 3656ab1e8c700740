// Drawing the form's objects into the edit window's cells.
#include "designer/editor/edit_work.h"

#include <string>

int ObjectAttribute(const FormObject* o) {
  const FormParameters& p = CurrentSlot().form;
  bool alt = o->field && (o->field->flags & FF_ALTATTR);
  switch (o->kind) {
    case PROMPT: return alt ? p.alt_normal_prompt : p.normal_prompt;
    case FIELD: return alt ? p.alt_normal_field : p.normal_field;
    case MEMO:
    case TICKER: return p.normal_field;
    case SUBFORM: return p.subform_attr;
    default: return o->attribute;
  }
}

void BlankCells(int row, int column, int count) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w || row < 0 || row >= w->log_height) return;
  const WindowParameters& wp = CurrentSlot().window;
  int r = w->cursor_row, k = w->cursor_col;
  for (int c = column; c < column + count && c < w->log_width; ++c)
    if (c >= 0) vputc(h, row, c, wp.clear_attr, wp.clear_char);
  vgoto(h, r, k);
}

void DrawObject(const FormObject* o) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  if (o->kind == SUBFORM) {
    DrawSubformObject(o);
    return;
  }
  std::string text = ObjectText(o);
  // A ticker shows only its screen width of its text.
  if (o->kind == TICKER && static_cast<int>(text.size()) > o->width) text.resize(o->width > 0 ? o->width : 0);
  if (o->row < 0 || o->row >= w->log_height || o->column < 0 || o->column >= w->log_width) return;
  // Writing stops at the last column rather than piling up in it.
  if (static_cast<int>(text.size()) > w->log_width - o->column) text.resize(w->log_width - o->column);
  if (text.empty()) return;
  // vputs positions the window's cursor; the edit cursor stays put.
  int r = w->cursor_row, c = w->cursor_col;
  vputs(h, o->row, o->column, ObjectAttribute(o), text.c_str());
  vgoto(h, r, c);
}

void RedrawObjects() {
  FormObject* head = CurrentSlot().objects;
  if (!head) return;
  FormObject* o = head;
  do {
    DrawObject(o);
    o = o->next;
  } while (o != head);
}
