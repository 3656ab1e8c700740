// Placing and sizing windows: position, view, frame, titles and shadow.
#include <cstring>

#include "lib/screen/screen_internal.h"

namespace {

// Each call works out a new position, size or decoration on a Geometry copy, tests it with
// outer_rect and on_screen, and changes the window record only once it fits. Changes to the
// covered area of a shown window go through reshape, which gives up the old cells and repaints the
// stack; changes that keep the area redraw just the contents or the frame. vscroll and vviewat are
// thin forms of vview. Frame and title strings are held by pointer, with state bits telling which
// ones the window must free.
bool shown(const WindowRecord* w) { return w->options & WO_SHOWN; }

// Applies a change of geometry to a shown window: its old cells are given
// up, the change made, and the screen repainted around it.
template <typename F>
void reshape(WindowRecord* w, F change) {
  // unmark finds the window's cells by its z-number and must come before repaint, which marks the
  // new area and fills what is left over with background. A hidden window has no cells to give up,
  // so only the change is made.
  if (shown(w)) scr::unmark(w);
  change();
  if (shown(w)) {
    scr::repaint();
    scr::place_cursor(w);
  }
}

int title_index(int side) {
  // The side values are bits but the slots run top, right, bottom, left, so 4 maps to 1 and 2 maps
  // to 2. A sum of sides gives -1.
  switch (side) {
    case TITLE_TOP: return TI_TOP;
    case TITLE_RIGHT: return TI_RIGHT;
    case TITLE_BOTTOM: return TI_BOTTOM;
    case TITLE_LEFT: return TI_LEFT;
    default: return -1;
  }
}

// The direction bits have the same order as the shadow options, two places lower: 6 (bottom and
// right) becomes 0x18, WO_SHADOW_BOTTOM with WO_SHADOW_RIGHT.
uint16_t shadow_bits(int direction) { return static_cast<uint16_t>((direction & 15) << 2); }

}  // namespace

int vlocate(HWND h, int row, int col) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  if (row < 0 || row >= kzscreen.rows || col < 0 || col >= kzscreen.columns) return scr::fail(KZ_BADARG);
  // Row and column name the first interior cell, so a frame needs one cell before it.
  if (w->options & WO_FRAMED) {
    if (row == 0) row = 1;
    if (col == 0) col = 1;
  }
  scr::Geometry probe = scr::geometry_of(w);
  probe.screen_row = row;
  probe.screen_col = col;
  scr::Rect r = scr::outer_rect(probe);
  // A shadow above or to the left needs one cell more: with a frame and a top shadow, row 0 became
  // 1, the outer top is -1, and the row ends up as 2. Nothing is shifted for the bottom or right
  // edge; such a place is refused below.
  if (r.top < 0 && (w->options & WO_SHADOW_TOP)) ++row;
  if (r.left < 0 && (w->options & WO_SHADOW_LEFT)) ++col;
  probe.screen_row = row;
  probe.screen_col = col;
  if (!scr::on_screen(scr::outer_rect(probe))) return scr::fail(KZ_BADARG);
  reshape(w, [&] {
    w->screen_row = static_cast<int16_t>(row);
    w->screen_col = static_cast<int16_t>(col);
  });
  return scr::fail(KZSUCCESS);
}

int vview(HWND h, int prow, int pcol, int vrow, int vcol) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  if (prow < 1 || prow > kzscreen.rows || pcol < 1 || pcol > kzscreen.columns || vrow < 0 || vcol < 0 ||
      vrow + prow > w->log_height || vcol + pcol > w->log_width)
    return scr::fail(KZ_BADARG);
  // With the size unchanged the covered cells stay the same, so the stack needs no repaint and
  // only the contents are drawn.
  if (prow == w->phys_height && pcol == w->phys_width) {
    w->view_row = static_cast<int16_t>(vrow);
    w->view_col = static_cast<int16_t>(vcol);
    if (shown(w)) {
      scr::draw_contents(w);
      scr::place_cursor(w);
    }
    return scr::fail(KZSUCCESS);
  }
  scr::Geometry probe = scr::geometry_of(w);
  probe.phys_height = prow;
  probe.phys_width = pcol;
  scr::Rect r = scr::outer_rect(probe);
  // A window that grows past the bottom or right edge is moved back. On 25 rows, a framed window
  // at row 10 made 15 high has its outer bottom at 25, so it moves up by 25 - 25 + 1 = 1 to row 9.
  // If it then leaves at the top or left, the call fails with nothing changed.
  if (r.bottom >= kzscreen.rows) probe.screen_row -= r.bottom - kzscreen.rows + 1;
  if (r.right >= kzscreen.columns) probe.screen_col -= r.right - kzscreen.columns + 1;
  if (!scr::on_screen(scr::outer_rect(probe))) return scr::fail(KZ_BADARG);
  reshape(w, [&] {
    w->screen_row = static_cast<int16_t>(probe.screen_row);
    w->screen_col = static_cast<int16_t>(probe.screen_col);
    w->phys_height = static_cast<int16_t>(prow);
    w->phys_width = static_cast<int16_t>(pcol);
    w->view_row = static_cast<int16_t>(vrow);
    w->view_col = static_cast<int16_t>(vcol);
  });
  return scr::fail(KZSUCCESS);
}

int vscroll(HWND h, int drow, int dcol) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  // The view is not clamped: a step past the edge of the logical window makes vview return
  // KZ_BADARG and leaves the view where it was.
  return vview(h, w->phys_height, w->phys_width, w->view_row + drow, w->view_col + dcol);
}

int vviewat(HWND h, int vrow, int vcol) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  return vview(h, w->phys_height, w->phys_width, vrow, vcol);
}

int vframe(HWND h, int attr, const char* frame) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  if (!frame) {
    if (w->options & WO_FRAMED) {
      reshape(w, [&] {
        w->options &= static_cast<uint16_t>(~WO_FRAMED);
        // A frame string is freed only when the window owns it; otherwise it belongs to the
        // caller.
        if (w->state & WS_OWNS_FRAME) delete[] w->frame;
        w->state &= static_cast<uint16_t>(~WS_OWNS_FRAME);
        w->frame = nullptr;
      });
    }
    return scr::fail(KZSUCCESS);
  }
  if (attr > 64 || attr < -1) return scr::fail(KZ_BADARG);
  if (!(w->options & WO_FRAMED)) {
    // A window at the screen's edge moves inward so that its frame fits.
    scr::Geometry probe = scr::geometry_of(w);
    probe.options |= WO_FRAMED;
    scr::Rect r = scr::outer_rect(probe);
    if (r.top < 0) probe.screen_row -= r.top;
    if (r.left < 0) probe.screen_col -= r.left;
    if (!scr::on_screen(scr::outer_rect(probe))) return scr::fail(KZ_OFFSCREEN);
    // draw_frame reads characters 0 to 5 of the string, so a shorter one cannot be accepted.
    if (std::strlen(frame) < 6) return scr::fail(KZ_BADARG);
    // A first frame enlarges the covered area, so it must be set while the window is hidden. A
    // window that already has one may change it while shown, as the area stays the same.
    if (shown(w)) return scr::fail(KZ_BADSTATE);
    w->screen_row = static_cast<int16_t>(probe.screen_row);
    w->screen_col = static_cast<int16_t>(probe.screen_col);
  }
  if (std::strlen(frame) < 6) return scr::fail(KZ_BADARG);
  if ((w->state & WS_OWNS_FRAME) && w->frame != frame) delete[] w->frame;
  w->state &= static_cast<uint16_t>(~WS_OWNS_FRAME);
  // The pointer is kept, not a copy, so the caller's string must stay alive as long as the window
  // uses it.
  w->frame = frame;
  w->options |= WO_FRAMED;
  if (attr != -1) w->frame_attr = static_cast<int16_t>(attr);
  if (shown(w)) scr::draw_frame(w);
  return scr::fail(KZSUCCESS);
}

int vtitle(HWND h, int side, int just, int attr, const char* text) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  int i = title_index(side);
  if (i < 0 || attr > 64 || attr < -1) return scr::fail(KZ_BADARG);
  // An empty text removes the title, just as a null one does; the frame redrawn below then covers
  // the old letters.
  if (text && !*text) text = nullptr;
  // Each slot has its own ownership bit: slot 2, the bottom title, uses 0x0020 << 2 = 0x0080.
  uint16_t owned = static_cast<uint16_t>(WS_OWNS_TITLE << i);
  if ((w->state & owned) && w->titles[i] != text) delete[] w->titles[i];
  w->state &= static_cast<uint16_t>(~owned);
  w->titles[i] = text;
  // -1 keeps the present justification or attribute. A value of 0 or more is an offset along the
  // edge, the other negative ones are the named justifications.
  if (just != -1) w->title_just[i] = static_cast<int16_t>(just);
  if (attr != -1) w->title_attr[i] = static_cast<int16_t>(attr);
  if (shown(w) && (w->options & WO_FRAMED)) scr::draw_frame(w);
  return scr::fail(KZSUCCESS);
}

int vshadow(HWND h, int attr, int ch, int direction) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  if (ch == 0) {
    reshape(w, [&] {
      w->options &= static_cast<uint16_t>(~WO_SHADOW_MASK);
      w->shadow_char = 0;
    });
    return scr::fail(KZSUCCESS);
  }
  if (attr > 64 || attr < -1) return scr::fail(KZ_BADARG);
  if (direction != 9 && direction != 5 && direction != 10 && direction != 6) return scr::fail(KZ_BADARG);
  scr::Geometry probe = scr::geometry_of(w);
  // The old direction is taken out first, so a window has at most one vertical and one horizontal
  // strip.
  probe.options = static_cast<uint16_t>((w->options & ~WO_SHADOW_MASK) | shadow_bits(direction));
  if (!scr::on_screen(scr::outer_rect(probe))) return scr::fail(KZ_OFFSCREEN);
  bool had = w->options & WO_SHADOW_MASK;
  // As with a first frame, a shown window cannot gain a shadow, but one that has a shadow may
  // change it.
  if (shown(w) && !had) return scr::fail(KZ_BADSTATE);
  reshape(w, [&] {
    if (attr != -1) w->shadow_attr = static_cast<int16_t>(attr);
    if (ch != -1) w->shadow_char = static_cast<int16_t>(ch & 0xFF);
    w->options = probe.options;
  });
  return scr::fail(KZSUCCESS);
}
