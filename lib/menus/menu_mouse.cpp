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

// The shown selectable item nearest the view's edge on the side that `it`
// left by (the top edge when it lies above the view); null when none.
MenuItem* shown_nearest(MenuGroup* g, const MenuItem* it) {
  bool above = it->row < g->view;
  MenuItem* y = g->top;
  MenuItem* best = nullptr;
  do {
    if (!in_view(g, y)) break;
    if (selectable(y)) {
      best = y;
      if (above) break;
    }
    y = y->next;
  } while (y != g->first);
  return best;
}

// The wheel scrolls the list or pulldown under the pointer, else the one
// with the focus, by one item per notch when it is longer than its window.
// The highlight stays on a shown item, so that Enter chooses what is seen.
void wheel(Run& r, const Hit& h, int notches) {
  size_t level = h.level >= 0 ? static_cast<size_t>(h.level) : r.open.size() - 1;
  auto scrollable = [](const MenuGroup* g) { return !g->horizontal && g->window > 0 && g->content > g->height; };
  if (!scrollable(r.open[level])) level = r.open.size() - 1;
  MenuGroup* g = r.open[level];
  if (!scrollable(g) || !scroll_items(g, notches)) return;
  MenuRecord* m = r.menu;
  MenuItem* hi = g->highlighted;
  if (hi && !in_view(g, hi)) {
    // Its pulldown went out of sight with it.
    close_to(r, level + 1);
    g->highlighted = shown_nearest(g, hi);
    show_description(m, g->highlighted);
  }
  draw_group(m, g);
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
  if (ev.mouse_changes & MC_WHEEL) {
    wheel(r, h, ev.mouse_wheel);
    // What the pointer rests on now is another item.
    h = hit_test(r, ev.mouse_row, ev.mouse_col);
  }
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
