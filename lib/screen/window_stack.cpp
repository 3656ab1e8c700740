// Stacking: the display list, the ownership map, repainting and the cursor.
#include "lib/screen/screen_internal.h"
#include "platform/platform.h"

namespace scr {

namespace {

// Each shown window has a z-number, and the ownership map holds for each cell the highest z
// covering it, with 0 for background and 1 for a cell just given up. Drawing asks may_write before
// each cell, so windows can be drawn in any order without overwriting those above. show puts a
// window at the head of the display list and draws it alone; hide gives up its cells and has
// repaint fill the gap. The cursor goes to the topmost window if that window wants it.
WindowSlot& slot(HWND h) { return kzscreen.window_table[h]; }

// Where a shadow lies: a vertical strip at column vcol over rows
// [vtop, vbottom] and a horizontal strip at row hrow over [hleft, hright].
struct Shadow {
  // For a frame over rows 5 to 10 and columns 10 to 30 with a shadow at the bottom right, vcol is
  // 31 over rows 6 to 11 and hrow is 11 over columns 11 to 31. Both strips contain the cell where
  // they meet.
  int vcol, vtop, vbottom, hrow, hleft, hright;
};

Shadow shadow_of(const WindowRecord* w) {
  Rect f = outer_rect(w, false);
  bool bottom = w->options & WO_SHADOW_BOTTOM;
  bool right = w->options & WO_SHADOW_RIGHT;
  int dv = bottom ? 1 : -1;
  int dh = right ? 1 : -1;
  return Shadow{right ? f.right + 1 : f.left - 1, f.top + dv, f.bottom + dv,
                bottom ? f.bottom + 1 : f.top - 1, f.left + dh, f.right + dh};
}

bool has_shadow(const WindowRecord* w) { return (w->options & WO_SHADOW_MASK) != 0; }

// The two corners of the shadowed rectangle that no strip reaches.
bool unreached_corner(const WindowRecord* w, const Shadow& s, int row, int col) {
  // In the example above these are (5, 31) and (11, 10). They lie inside the outer rectangle but
  // are not drawn, so mark must skip them or whatever lies beneath would be blocked there.
  if (col == s.vcol && (row < s.vtop || row > s.vbottom)) return true;
  if (row == s.hrow && (col < s.hleft || col > s.hright)) return true;
  return false;
}

void draw_shadow(WindowRecord* w) {
  if (!has_shadow(w) || !w->shadow_char) return;
  Shadow s = shadow_of(w);
  for (int r = s.vtop; r <= s.vbottom; ++r)
    if (may_write(w, r, s.vcol)) put_screen(r, s.vcol, w->shadow_char, w->shadow_attr);
  // The cell at vcol was already drawn by the vertical strip.
  for (int c = s.hleft; c <= s.hright; ++c)
    if (c != s.vcol && may_write(w, s.hrow, c)) put_screen(s.hrow, c, w->shadow_char, w->shadow_attr);
}

int title_length(const char* t) {
  int n = 0;
  while (t && t[n]) ++n;
  return n;
}

// First cell of a title along an edge of the given length.
int title_offset(int just, int edge, int len) {
  int off;
  // On an edge of 20 a title of 5 starts at 7 when centred and at 15 when right-justified. One
  // longer than the edge would start before it, so it starts at 0 and draw_frame cuts off its end.
  if (just == CENTERJUST) off = (edge - len) / 2;
  else if (just == RIGHTJUST) off = edge - len;
  else if (just < 0) off = 0;
  else off = just;
  return off < 0 ? 0 : off;
}

void put_if(WindowRecord* w, int row, int col, int ch, int attr) {
  if (may_write(w, row, col)) put_screen(row, col, ch, attr);
}

}  // namespace

Geometry geometry_of(const WindowRecord* w) {
  return Geometry{w->options, w->screen_row, w->screen_col, w->phys_height, w->phys_width};
}

Rect outer_rect(const WindowRecord* w, bool with_shadow) { return outer_rect(geometry_of(w), with_shadow); }

Rect outer_rect(const Geometry& g, bool with_shadow) {
  const Geometry* w = &g;
  // Both ends are included, hence the - 1. The frame adds a cell on each side, the shadow one cell
  // on each of its two sides.
  Rect r{w->screen_row, w->screen_col, w->screen_row + w->phys_height - 1,
         w->screen_col + w->phys_width - 1};
  if (w->options & WO_FRAMED) {
    --r.top;
    --r.left;
    ++r.bottom;
    ++r.right;
  }
  if (with_shadow) {
    if (w->options & WO_SHADOW_TOP) --r.top;
    if (w->options & WO_SHADOW_BOTTOM) ++r.bottom;
    if (w->options & WO_SHADOW_LEFT) --r.left;
    if (w->options & WO_SHADOW_RIGHT) ++r.right;
  }
  return r;
}

bool on_screen(const Rect& r) {
  return r.top >= 0 && r.left >= 0 && r.bottom < kzscreen.rows && r.right < kzscreen.columns;
}

bool may_write(const WindowRecord* w, int row, int col) {
  if (row < 0 || col < 0 || row >= kzscreen.rows || col >= kzscreen.columns || row >= kOwnerRows ||
      col >= kOwnerCols)
    return false;
  // Nothing lies above the topmost window, so the map need not be asked. The bit must therefore be
  // taken from the old top before another window is placed over it.
  if (w->state & WS_TOPMOST) return true;
  // Equal means the cell is the window's own. Lower values, including 0 and 1, belong to something
  // beneath it or to nothing.
  return kzscreen.owner[row * kOwnerCols + col] <= w->z;
}

void put_screen(int row, int col, int ch, int attr) {
  // An attribute outside 0..64 falls back to map entry 0, so the lookup stays inside the table.
  int a = (attr >= 0 && attr <= 64) ? attr : 0;
  plat::backend().put_cell(row, col, static_cast<uint8_t>(ch), static_cast<uint8_t>(kzscreen.attr_map[a]));
}

void show_cell(WindowRecord* w, int row, int col) {
  if (!(w->options & WO_SHOWN)) return;
  if (row < w->view_row || row >= w->view_row + w->phys_height || col < w->view_col ||
      col >= w->view_col + w->phys_width)
    return;
  // Logical to screen: with the view starting at row 5 and the window at screen row 10, logical
  // row 7 lands on 10 + 7 - 5 = 12.
  int sr = w->screen_row + row - w->view_row;
  int sc = w->screen_col + col - w->view_col;
  if (!may_write(w, sr, sc)) return;
  const uint8_t* cell = w->cell(row, col);
  put_screen(sr, sc, cell[0], cell[1]);
}

void mark(WindowRecord* w) {
  Rect r = outer_rect(w, true);
  bool shadowed = has_shadow(w);
  Shadow s{};
  if (shadowed) s = shadow_of(w);
  uint8_t z = static_cast<uint8_t>(w->z);
  for (int row = r.top < 0 ? 0 : r.top; row <= r.bottom && row < kOwnerRows; ++row) {
    for (int col = r.left < 0 ? 0 : r.left; col <= r.right && col < kOwnerCols; ++col) {
      if (shadowed && unreached_corner(w, s, row, col)) continue;
      uint8_t& b = kzscreen.owner[row * kOwnerCols + col];
      // Only a lower value is raised, so windows may be marked in any order and the highest z
      // still wins.
      if (b < z) b = z;
    }
  }
}

void unmark(WindowRecord* w) {
  uint8_t z = static_cast<uint8_t>(w->z);
  // Cells are found by z-number, not by rectangle, so this works after the geometry has changed
  // but needs the z the window was marked with. The value 1 is below every window's z, so any
  // window may claim the cell; repaint fills those that stay at 1.
  for (uint8_t& b : kzscreen.owner)
    if (b == z) b = 1;
}

void draw_frame(WindowRecord* w) {
  if (w->options & WO_FRAMED && w->frame) {
    const unsigned char* f = reinterpret_cast<const unsigned char*>(w->frame);
    int top = w->screen_row - 1, left = w->screen_col - 1;
    int bottom = w->screen_row + w->phys_height, right = w->screen_col + w->phys_width;
    int fa = w->frame_attr;
    // The corners in the string run clockwise from the top left.
    put_if(w, top, left, f[2], fa);
    put_if(w, top, right, f[3], fa);
    put_if(w, bottom, right, f[4], fa);
    put_if(w, bottom, left, f[5], fa);
    for (int c = left + 1; c < right; ++c) {
      put_if(w, top, c, f[0], fa);
      put_if(w, bottom, c, f[0], fa);
    }
    for (int r = top + 1; r < bottom; ++r) {
      put_if(w, r, left, f[1], fa);
      put_if(w, r, right, f[1], fa);
    }
    // Titles: top and bottom run along the horizontal edges, left and
    // right downwards; each is cut at the end of its edge.
    for (int i = 0; i < 4; ++i) {
      const char* t = w->titles[i];
      int len = title_length(t);
      if (!len) continue;
      bool horizontal = i == TI_TOP || i == TI_BOTTOM;
      // The edge is the interior's length, so a title does not reach the corners.
      int edge = horizontal ? w->phys_width : w->phys_height;
      int off = title_offset(w->title_just[i], edge, len);
      for (int k = 0; k < len && off + k < edge; ++k) {
        int ch = static_cast<unsigned char>(t[k]);
        if (i == TI_TOP) put_if(w, top, w->screen_col + off + k, ch, w->title_attr[i]);
        else if (i == TI_BOTTOM) put_if(w, bottom, w->screen_col + off + k, ch, w->title_attr[i]);
        else if (i == TI_LEFT) put_if(w, w->screen_row + off + k, left, ch, w->title_attr[i]);
        else put_if(w, w->screen_row + off + k, right, ch, w->title_attr[i]);
      }
    }
  }
  draw_shadow(w);
}

void draw_contents(WindowRecord* w) {
  for (int r = 0; r < w->phys_height; ++r) {
    int lr = w->view_row + r;
    if (lr >= w->log_height) break;
    int sr = w->screen_row + r;
    for (int c = 0; c < w->phys_width; ++c) {
      int lc = w->view_col + c;
      if (lc >= w->log_width) break;
      int sc = w->screen_col + c;
      if (!may_write(w, sr, sc)) continue;
      const uint8_t* cell = w->cell(lr, lc);
      put_screen(sr, sc, cell[0], cell[1]);
    }
  }
}

void draw_window(WindowRecord* w) {
  draw_frame(w);
  draw_contents(w);
}

WindowRecord* topmost() {
  HWND h = kzscreen.display_head;
  return h ? slot(h).rec : nullptr;
}

void hide_cursor_of(WindowRecord* w) {
  if (w->state & WS_CURSOR_SHOWN) {
    vcursoroff();
    w->state &= static_cast<uint16_t>(~WS_CURSOR_SHOWN);
  }
}

void place_cursor(WindowRecord* w) {
  // Only the holder may move the screen cursor. A holder whose cursor is scrolled out of view
  // keeps WS_HOLDS_CURSOR, so the cursor comes back when the view returns to it.
  if (!(w->state & WS_HOLDS_CURSOR)) return;
  bool in_view = w->cursor_row >= w->view_row && w->cursor_row < w->view_row + w->phys_height &&
                 w->cursor_col >= w->view_col && w->cursor_col < w->view_col + w->phys_width;
  if (in_view) {
    plat::backend().cursor_pos(w->screen_row + w->cursor_row - w->view_row,
                               w->screen_col + w->cursor_col - w->view_col);
    if (!(w->state & WS_CURSOR_SHOWN)) {
      vcursoron();
      w->state |= WS_CURSOR_SHOWN;
    }
  } else {
    hide_cursor_of(w);
  }
}

void take_cursor(WindowRecord* w) {
  if (!(w->options & WO_WANTS_CURSOR)) return;
  w->state |= WS_HOLDS_CURSOR;
  place_cursor(w);
}

void repaint() {
  ScreenState& s = kzscreen;
  // All windows are marked before the first is drawn, so that may_write sees the final owner of
  // each cell and no covered part appears for a moment.
  for (HWND h = s.display_head; h; h = slot(h).next) {
    WindowRecord* w = slot(h).rec;
    mark(w);
    w->state |= WS_REPAINT;
  }
  for (HWND h = s.display_head; h; h = slot(h).next) {
    WindowRecord* w = slot(h).rec;
    if (w->state & WS_REPAINT) {
      draw_window(w);
      w->state &= static_cast<uint16_t>(~WS_REPAINT);
    }
  }
  for (int r = 0; r < s.rows && r < kOwnerRows; ++r) {
    for (int c = 0; c < s.columns; ++c) {
      uint8_t& b = s.owner[r * kOwnerCols + c];
      // A cell still at 1 was claimed by no window, so it goes back to background.
      if (b == 1) {
        put_screen(r, c, s.back_char, s.back_attr);
        b = 0;
      }
    }
  }
}

}  // namespace scr

namespace {

WindowSlot& slot(HWND h) { return kzscreen.window_table[h]; }

void unlink(HWND h) {
  WindowSlot& sl = slot(h);
  if (sl.prev) slot(sl.prev).next = sl.next;
  else kzscreen.display_head = sl.next;
  if (sl.next) slot(sl.next).prev = sl.prev;
  sl.prev = sl.next = 0;
}

void link_at_head(HWND h) {
  // The window must not be in the list already; show unlinks a shown one first.
  WindowSlot& sl = slot(h);
  sl.prev = 0;
  sl.next = kzscreen.display_head;
  if (kzscreen.display_head) slot(kzscreen.display_head).prev = h;
  kzscreen.display_head = h;
}

// z-numbers run out at 255: number the shown windows again from the bottom.
void renumber() {
  ScreenState& s = kzscreen;
  // The old marks must go first, since mark only raises values and would keep the higher old
  // numbers. Three shown windows get 2, 3 and 4 from the bottom up, and next_z becomes 5.
  for (uint8_t& b : s.owner) b = 0;
  HWND bottom = s.display_head;
  while (bottom && slot(bottom).next) bottom = slot(bottom).next;
  int16_t z = 2;
  for (HWND h = bottom; h; h = slot(h).prev) {
    WindowRecord* w = slot(h).rec;
    w->z = z++;
    scr::mark(w);
  }
  s.next_z = z;
}

void lose_top(WindowRecord* top) {
  // The hold is dropped along with the top bit, so later place_cursor calls for this window do
  // nothing.
  top->state &= static_cast<uint16_t>(~(WS_TOPMOST | WS_HOLDS_CURSOR));
  scr::hide_cursor_of(top);
}

int show(WindowRecord* w) {
  ScreenState& s = kzscreen;
  WindowRecord* top = scr::topmost();
  if (top) lose_top(top);
  if (s.next_z >= 255) renumber();
  // A window that is already shown keeps its area, so mark simply raises its old cells to the new
  // number and no unmark is needed.
  w->z = s.next_z++;
  if (w->options & WO_SHOWN) {
    unlink(w->handle);
  } else {
    ++s.visible_count;
  }
  link_at_head(w->handle);
  w->state |= WS_TOPMOST;
  w->options |= WO_SHOWN;
  scr::mark(w);
  // A window coming to the top uncovers nothing, so it is drawn alone without a repaint of the
  // others.
  scr::draw_window(w);
  scr::take_cursor(w);
  return KZSUCCESS;
}

int hide(WindowRecord* w) {
  ScreenState& s = kzscreen;
  if (!(w->options & WO_SHOWN)) return scr::fail(KZ_NOTSHOWN);
  --s.visible_count;
  // It must leave the list before repaint, which would otherwise mark and draw it again.
  unlink(w->handle);
  scr::hide_cursor_of(w);
  w->state &= static_cast<uint16_t>(~(WS_TOPMOST | WS_HOLDS_CURSOR));
  w->options &= static_cast<uint16_t>(~WO_SHOWN);
  // This needs the old z-number, so it comes before z is set to 0.
  scr::unmark(w);
  // The newest number can be handed out again, as no cell carries it any more: hiding z 5 with
  // next_z at 6 brings next_z back to 5.
  if (w->z == s.next_z - 1) --s.next_z;
  w->z = 0;
  scr::repaint();
  if (WindowRecord* top = scr::topmost()) {
    top->state |= WS_TOPMOST;
    scr::take_cursor(top);
  }
  if (s.visible_count == 0) s.next_z = 2;
  return KZSUCCESS;
}

}  // namespace

int vshow(HWND h, int on, int make_current) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  int rc = on ? show(w) : hide(w);
  // A failed hide returns before the current window is changed.
  if (rc) return rc;
  if (make_current) kzscreen.current = w;
  return scr::fail(KZSUCCESS);
}

int vpop(HWND h) { return vshow(h, 1, 1); }

int vrefresh(HWND h) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  // A hidden window needs no drawing; its buffer is shown when vshow next draws it.
  if (w->options & WO_SHOWN) {
    scr::draw_window(w);
    scr::place_cursor(w);
  }
  return KZSUCCESS;
}
