// Drawing controls: the label in the marked or normal attribute with its
// accelerator letter picked out, a box around each push button (the
// default frame while it is marked) and the mark of check boxes and radio
// buttons.
#include <cstring>

#include "lib/entry/field_kinds.h"
#include "casement/dialog.h"

namespace {

// Frame string order: horizontal, vertical, then the corners top-left,
// top-right, bottom-right, bottom-left.
enum { kHorizontal, kVertical, kTopLeft, kTopRight, kBottomRight, kBottomLeft };

int FrameChar(const char* frame, int which) {
  if (!frame || std::strlen(frame) <= static_cast<size_t>(which)) return ' ';
  return static_cast<unsigned char>(frame[which]);
}

// A cell outside the logical window is left out of the box.
void PutInside(HWND w, const WindowRecord* r, int row, int col, int attr, int ch) {
  if (row < 0 || col < 0 || row >= r->log_height || col >= r->log_width) return;
  vputc(w, row, col, attr, ch);
}

void DrawBox(HWND w, const Control* c, int attr) {
  const WindowRecord* r = vrecord(w);
  if (!r) return;
  const char* frame = (c->state & CS_MARKED) ? c->group->default_frame : c->group->button_frame;
  int len = static_cast<int>(std::strlen(c->label));
  int left = c->col - 1, right = c->col + len;
  int top = c->row - 1, bottom = c->row + 1;
  PutInside(w, r, top, left, attr, FrameChar(frame, kTopLeft));
  PutInside(w, r, top, right, attr, FrameChar(frame, kTopRight));
  PutInside(w, r, bottom, left, attr, FrameChar(frame, kBottomLeft));
  PutInside(w, r, bottom, right, attr, FrameChar(frame, kBottomRight));
  for (int x = left + 1; x < right; ++x) {
    PutInside(w, r, top, x, attr, FrameChar(frame, kHorizontal));
    PutInside(w, r, bottom, x, attr, FrameChar(frame, kHorizontal));
  }
  PutInside(w, r, c->row, left, attr, FrameChar(frame, kVertical));
  PutInside(w, r, c->row, right, attr, FrameChar(frame, kVertical));
}

int DrawControl(HWND w, const Control* c) {
  const ControlGroup* g = c->group;
  bool marked = (c->state & CS_MARKED) != 0;
  int attr = marked ? g->marked_attr : g->normal_attr;
  int rc = vputs(w, c->row, c->col, attr, c->label);
  if (rc != KZSUCCESS) return rc;
  if (c->accelerator) {
    const char* at = std::strchr(c->label, c->accelerator);
    if (at) vputc(w, c->row, c->col + static_cast<int>(at - c->label), g->accel_attr, c->accelerator);
  }
  switch (c->kind) {
    case PUSHBUTTON:
      DrawBox(w, c, attr);
      break;
    case CHECKBOX:
      vputc(w, c->row, c->col + c->cursor_offset, attr, marked ? g->check_on : g->check_off);
      break;
    case RADIOBUTTON:
      vputc(w, c->row, c->col + c->cursor_offset, attr, marked ? g->radio_on : g->radio_off);
      break;
  }
  return KZSUCCESS;
}

}  // namespace

int DrawControlGroup(ControlGroup* g) {
  if (!g || !g->transaction) return KZ_BADARG;
  HWND w = g->transaction->window;
  for (Control* head = g->first; head; head = head->next_set) {
    Control* c = head;
    do {
      int rc = DrawControl(w, c);
      if (rc != KZSUCCESS) return rc;
      c = c->next;
    } while (c != head);
  }
  return KZSUCCESS;
}
