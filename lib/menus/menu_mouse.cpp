// The mouse during a run: presses choose, the highlight follows the
// pointer, a press outside ends the run.
#include "lib/menus/menu_internal.h"

namespace mnu {

namespace {

struct Hit {
  int level = -1;  // index in the open chain; -1 when no group
  MenuItem* item = nullptr;
  bool inside = false;  // on one of the menu's windows
};

bool within(int row, int col, int top, int left, int rows, int cols) {
  return row >= top && row < top + rows && col >= left && col < left + cols;
}

Hit hit_test(const Run& r, int row, int col) {
  const MenuRecord* m = r.menu;
  Hit h;
  // The deepest window lies on top of the others.
  for (size_t k = r.open.size(); k-- > 0;) {
    const MenuGroup* g = r.open[k];
    int top, left, rows, cols;
    if (!interior(g, top, left, rows, cols)) continue;
    if (within(row, col, top, left, rows, cols)) {
      h.level = static_cast<int>(k);
      h.item = item_at(g, row - top, col - left);
      h.inside = true;
      return h;
    }
    bool fr = framed(m) && !(g == m->top && m->kind == MENU_BAR);
    if (fr && within(row, col, top - 1, left - 1, rows + 2, cols + 2)) {
      h.level = static_cast<int>(k);
      h.inside = true;
      return h;
    }
  }
  if (m->desc_window > 0) {
    int16_t saved = _kzerror;
    WindowRecord* d = vrecord(m->desc_window);
    _kzerror = saved;
    if (d && (d->options & WO_SHOWN) &&
        within(row, col, d->screen_row, d->screen_col, d->phys_height, d->phys_width))
      h.inside = true;
  }
  return h;
}

// The pointer rests on a selectable item of an open group.
void follow(Run& r, const Hit& h) {
  MenuRecord* m = r.menu;
  MenuGroup* g = r.open[h.level];
  if (h.item == g->highlighted) return;  // also keeps its open pulldown
  bool on_bar = h.level == 0 && g->horizontal;
  bool pulldown_open = r.open.size() > 1;
  close_to(r, h.level + 1);
  move_highlight(m, g, h.item);
  show_description(m, h.item);
  // Along the bar an open pulldown goes with the pointer.
  if (on_bar && pulldown_open && h.item->first_child) open_children(r, h.item);
}

}  // namespace

void handle_mouse(Run& r, const EventRecord& ev) {
  int buttons = ev.mouse_buttons;
  int pressed = buttons & ~r.buttons;
  r.buttons = buttons;
  if (r.right_pending) {
    if (!(buttons & MB_RIGHT)) r.done = true;
    return;
  }
  if (pressed & MB_RIGHT) {
    r.right_pending = true;
    return;
  }
  Hit h = hit_test(r, ev.mouse_row, ev.mouse_col);
  if (pressed & MB_LEFT) {
    if (h.item) {
      if (selectable(h.item)) {
        // A press on the item whose pulldown is open keeps that pulldown.
        bool open = false;
        for (size_t k = 1; k < r.open.size(); ++k)
          if (r.open[k]->owner == h.item) open = true;
        if (!open) navigate(r, h.item);
        if (!r.done) select(r, h.item);
      }
    } else if (!h.inside) {
      r.done = true;
    }
    return;
  }
  bool track = (buttons & MB_LEFT) || ((r.menu->options & MO_FOLLOW) && buttons == 0);
  if (track && h.item && selectable(h.item)) follow(r, h);
}

}  // namespace mnu
