// Memo windows: making one from the defaults or as a copy of another.
#include "designer/core/memo_window.h"

#include <cstdio>
#include <cstring>

#include "designer/core/param_records.h"

namespace {

// Frame and shadow go on while the window is hidden; a memo window that
// the screen cannot place there keeps its position for data entry to set.
void dress(HWND w, bool framed, int frame_attr, const char* frame, int shadow_attr, int shadow_char,
           int shadow_dir, int row, int col) {
  vlocate(w, row, col);
  if (framed && frame && std::strlen(frame) >= 6) vframe(w, frame_attr, frame);
  if (shadow_dir) vshadow(w, shadow_attr, shadow_char, shadow_dir);
  // The shadow's character and attribute are kept even without a direction,
  // for the shadow dialog to start from.
  if (WindowRecord* r = vrecord(w)) {
    r->shadow_attr = static_cast<int16_t>(shadow_attr);
    r->shadow_char = static_cast<int16_t>(shadow_char & 0xFF);
  }
}

}  // namespace

HWND CreateMemoWindow(const MemoDefaults& m, const char* frame, int row, int col) {
  HWND w = vcreate(m.log_rows, m.log_cols, m.window_attr, 0);
  if (w < 0) return w;
  vclearchar(w, m.clear_char ? m.clear_char : ' ');
  vclear(w);
  int rc = vview(w, m.phys_rows, m.phys_cols, m.offset_top, m.offset_left);
  if (rc < 0) {
    vdelete(w, 0);
    return static_cast<HWND>(rc);
  }
  dress(w, m.frame != 0, m.frame_attr, frame, m.shadow_attr, m.shadow_char, m.shadow_direction, row, col);
  if (WindowRecord* r = vrecord(w))
    for (int16_t& a : r->title_attr) a = m.title_attr;
  return w;
}

HWND CopyMemoWindow(HWND source, char* frame, int row, int col) {
  WindowRecord* s = vrecord(source);
  if (!s) return KZ_BADHANDLE;
  if (frame && !frame[0] && s->frame) std::snprintf(frame, 12, "%s", s->frame);
  HWND w = vcreate(s->log_height, s->log_width, s->clear_attr, 0);
  if (w < 0) return w;
  WindowRecord* r = vrecord(w);
  r->buffer = s->buffer;
  vclearchar(w, s->clear_char);
  int rc = vview(w, s->phys_height, s->phys_width, s->view_row, s->view_col);
  if (rc < 0) {
    vdelete(w, 0);
    return static_cast<HWND>(rc);
  }
  int dir = 0;
  if (s->options & WO_SHADOW_TOP) dir |= 1;
  if (s->options & WO_SHADOW_BOTTOM) dir |= 2;
  if (s->options & WO_SHADOW_RIGHT) dir |= 4;
  if (s->options & WO_SHADOW_LEFT) dir |= 8;
  dress(w, (s->options & WO_FRAMED) != 0, s->frame_attr, frame, s->shadow_attr, s->shadow_char, dir, row, col);
  r = vrecord(w);
  for (int i = 0; i < 4; ++i) r->title_attr[i] = s->title_attr[i];
  r->options = static_cast<uint16_t>((r->options & ~(WO_WORDWRAP | WO_AUTOSCROLL)) |
                                     (s->options & (WO_WORDWRAP | WO_AUTOSCROLL)));
  return w;
}
