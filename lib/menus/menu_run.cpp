// Running a menu: the event loop, opening and closing pulldowns, the keys
// and choosing items.
#include "lib/menus/menu_internal.h"

namespace mnu {

namespace {

bool mouse_used(const MenuRecord* m) { return (m->options & MO_MOUSE) != 0; }

bool shown(HWND h) {
  WindowRecord* w = h > 0 ? vrecord(h) : nullptr;
  return w && (w->options & WO_SHOWN);
}

MenuGroup* child_group(const MenuItem* it) {
  return it && it->first_child ? it->first_child->group : nullptr;
}

void describe_focus(Run& r) { show_description(r.menu, r.focus()->highlighted); }

void end_with_error(Run& r, int rc) {
  r.error = rc;
  r.done = true;
  r.result = nullptr;
}

// Shows the open windows again, redrawn, from the bottom up.
void show_again(Run& r) {
  MenuRecord* m = r.menu;
  for (MenuGroup* g : r.open) {
    if (g->window <= 0) continue;
    draw_group(m, g);
    vshow(g->window, 1, 0);
  }
  if (m->desc_window > 0 && description_line(m)) vshow(m->desc_window, 1, 0);
  describe_focus(r);
}

// Left or right inside a pulldown: the neighbouring title's pulldown.
void neighbour_title(Run& r, int dir) {
  MenuRecord* m = r.menu;
  MenuItem* title = r.open[1]->owner;
  while (title->parent) title = title->parent;
  MenuItem* next = step_selectable(title, dir);
  if (!next) return;
  close_to(r, 1);
  move_highlight(m, m->top, next);
  if (next->first_child) open_children(r, next);
  else describe_focus(r);
}

// A letter chooses a title at once. Inside a pulldown it first moves the
// highlight to the next item that has it; pressed again it chooses the
// highlighted item. So a letter no other item has takes two presses,
// and of two items that share one the second press chooses the one the
// first press reached. The only item with the letter, highlighted
// already, is chosen at once.
void on_accelerator(Run& r, int ch) {
  MenuRecord* m = r.menu;
  MenuGroup* g = r.focus();
  MenuItem* hl = g->highlighted;
  if (hl && same_letter(m, r.previous_key, ch) && answers_to(m, hl, ch)) {
    select(r, hl);
    return;
  }
  MenuItem* found = find_accelerator(m, g, hl, ch);
  if (!found) return;
  bool title = g == m->top && m->kind == MENU_BAR;
  move_highlight(m, g, found);
  describe_focus(r);
  if (title || found == hl) select(r, found);
}

bool is_move_key(const MenuRecord* m, uint16_t k) {
  return k == m->bar_left_key || k == m->bar_right_key || k == m->bar_up_key ||
         k == m->bar_down_key || k == m->pull_left_key || k == m->pull_right_key ||
         k == m->pull_up_key || k == m->pull_down_key;
}

void on_move_key(Run& r, uint16_t k) {
  MenuRecord* m = r.menu;
  MenuGroup* g = r.focus();
  MenuItem* hl = g->highlighted;
  if (g->horizontal) {
    int dir = k == m->bar_left_key ? -1 : k == m->bar_right_key ? 1 : 0;
    if (dir) {
      MenuItem* next = hl ? step_selectable(hl, dir) : first_selectable(g);
      if (next && next != hl) {
        move_highlight(m, g, next);
        describe_focus(r);
      }
    } else if (k == m->bar_down_key) {
      // A horizontal list's children open below it like a bar's pulldown,
      // and work like one (Esc closes them).
      if (hl && hl->first_child && selectable(hl)) open_children(r, hl);
    }
    return;
  }
  int dir = k == m->pull_up_key ? -1 : k == m->pull_down_key ? 1 : 0;
  if (dir) {
    MenuItem* next = hl ? step_selectable(hl, dir) : nullptr;
    if (next && next != hl) {
      move_highlight(m, g, next);
      describe_focus(r);
    }
    return;
  }
  if (k != m->pull_left_key && k != m->pull_right_key) return;
  if (r.open.size() < 2) return;  // the top-level vertical list
  if (m->kind == MENU_VLIST) close_to(r, r.open.size() - 1);
  else neighbour_title(r, k == m->pull_left_key ? -1 : 1);
}

void on_key(Run& r, uint16_t k) {
  MenuRecord* m = r.menu;
  MenuItem* hl = r.focus()->highlighted;
  if (k == m->select_key) {
    select(r, hl);
  } else if (k == m->cancel_key) {
    if (r.open.size() > 1) close_to(r, r.open.size() - 1);
    else r.done = true;
  } else if (is_move_key(m, k)) {
    on_move_key(r, k);
  } else if (k == m->help_key) {
    run_help(r, hl);
  } else if (k != 0 && (k & 0xFF00) == 0) {
    on_accelerator(r, k);
  } else if (MenuItem* bound = find_binding(m, k)) {
    navigate(r, bound);
    if (!r.done) choose(r, bound);
  }
}

// Where the run starts: an open request, else the remembered item.
void start(Run& r) {
  MenuRecord* m = r.menu;
  MenuGroup* g = m->top;
  MenuItem* requested = nullptr;
  MenuItem* it = g->first;
  do {
    if ((it->state & MS_OPENREQUEST) && selectable(it)) {
      requested = it;
      break;
    }
    it = it->next;
  } while (it != g->first);
  if (requested) {
    // Follow the requests down as far as they lead.
    while (requested && !r.done) {
      requested->state &= ~MS_OPENREQUEST;
      navigate(r, requested);
      if (!requested->first_child) break;
      open_children(r, requested);
      MenuItem* deeper = nullptr;
      MenuItem* c = requested->first_child;
      do {
        if ((c->state & MS_OPENREQUEST) && c->first_child && selectable(c)) deeper = c;
        c = c->next;
      } while (!deeper && c != requested->first_child);
      requested = deeper;
    }
    return;
  }
  MenuItem* cur = m->current;
  if (cur && cur->menu != m) cur = nullptr;
  if (!cur) cur = first_selectable(g);
  if (!cur) {
    describe_focus(r);
    return;
  }
  navigate(r, cur);
}

}  // namespace

int open_children(Run& r, MenuItem* it) {
  MenuRecord* m = r.menu;
  MenuGroup* g = child_group(it);
  if (!g) return KZSUCCESS;
  int rc = layout_group(m, g);
  if (rc == 0) rc = place_group(m, g, it->group, it);
  if (rc < 0) {
    end_with_error(r, rc);
    return rc;
  }
  g->highlighted = first_selectable(g);
  rc = open_window(m, g);
  if (rc < 0) {
    end_with_error(r, rc);
    return rc;
  }
  it->state |= MS_OPEN;
  r.open.push_back(g);
  describe_focus(r);
  return KZSUCCESS;
}

void close_to(Run& r, size_t keep) {
  if (keep < 1) keep = 1;
  bool closed = false;
  while (r.open.size() > keep) {
    MenuGroup* g = r.open.back();
    close_window(g);
    if (g->owner) g->owner->state &= ~MS_OPEN;
    r.open.pop_back();
    closed = true;
  }
  if (closed) describe_focus(r);
}

void navigate(Run& r, MenuItem* it) {
  MenuRecord* m = r.menu;
  // The chain of items whose pulldowns lead to `it`, title first.
  std::vector<MenuItem*> path;
  for (MenuItem* p = it->parent; p; p = p->parent) path.insert(path.begin(), p);
  size_t keep = 1;
  while (keep < r.open.size() && keep <= path.size() && r.open[keep] == child_group(path[keep - 1]))
    ++keep;
  close_to(r, keep);
  for (size_t j = keep; j <= path.size() && !r.done; ++j) {
    move_highlight(m, r.open[j - 1], path[j - 1]);
    open_children(r, path[j - 1]);
  }
  if (r.done) return;
  MenuGroup* g = r.focus();
  move_highlight(m, g, selectable(it) ? it : (selectable(g->highlighted) ? g->highlighted : first_selectable(g)));
  describe_focus(r);
}

void select(Run& r, MenuItem* it) {
  if (!it || !selectable(it)) return;
  if (!it->first_child) {
    choose(r, it);
    return;
  }
  MenuGroup* g = child_group(it);
  for (size_t k = 1; k < r.open.size(); ++k) {
    if (r.open[k] == g) {  // already open: it only takes the focus back
      close_to(r, k + 1);
      return;
    }
  }
  open_children(r, it);
}

void choose(Run& r, MenuItem* it) {
  MenuRecord* m = r.menu;
  if (!selectable(it)) return;
  if (it->first_child) {
    select(r, it);
    return;
  }
  MenuGroup* g = it->group;
  if (it->alt_label) {
    it->flags ^= MI_ALTERNATE;
    if (g->window > 0) {
      draw_item(m, g, it);
      if (g->highlighted == it) highlight(m, g, it);
    }
  }
  uint8_t flags = it->flags;
  if (it->handler) {
    bool hide = !(flags & MI_STAYOPEN);
    if (hide)
      for (size_t k = r.open.size(); k-- > 1;)
        if (r.open[k]->window > 0) vshow(r.open[k]->window, 0, 0);
    // The description line goes too, whatever stays: under a dialog that
    // the handler opens it would describe nothing the user can choose.
    bool described = shown(m->desc_window);
    if (described) vshow(m->desc_window, 0, 0);
    it->handler(it);
    if (mouse_used(m)) vmouseshow(1);  // the handler may have hidden it
    // A run that goes on needs its pulldowns back even without the redraw flag.
    if ((flags & MI_REDRAW) || (hide && !(flags & MI_ENDRUN))) {
      show_again(r);
    } else if (described && !(flags & MI_ENDRUN) && m->desc_window > 0) {
      vshow(m->desc_window, 1, 0);
      describe_focus(r);
    }
  }
  if (flags & MI_ENDRUN) {
    r.result = it;
    r.done = true;
  }
}

}  // namespace mnu

using mnu::fail;

MenuItem* RunMenu(MenuRecord* menu, MenuIdleRoutine idle) {
  if (!menu || !menu->first) {
    fail(KZ_BADARG);
    return nullptr;
  }
  if (menu->options & MO_RUNNING) {
    fail(KZ_BADSTATE);
    return nullptr;
  }
  EventRecord* ev = menu->event ? menu->event : &menu->own_event;
  bool mouse = (menu->options & MO_MOUSE) != 0;
  vinitevent(mouse ? EM_LIBRARY_MOUSE | EM_WHEEL : EM_LIBRARY_NOMOUSE, ev);
  ev->idle = std::move(idle);
  menu->options |= MO_RUNNING;
  int rc = LayoutMenu(menu);
  if (rc < 0) {
    menu->options &= ~MO_RUNNING;
    fail(rc);
    return nullptr;
  }
  mnu::Run r;
  r.menu = menu;
  r.open.push_back(menu->top);
  // The bar comes to the top unless it is there already (LayoutMenu has
  // brought its cells up to date).
  WindowRecord* bar = vrecord(menu->bar_window);
  if (bar && (!(bar->options & WO_SHOWN) || !(bar->state & WS_TOPMOST))) vshow(menu->bar_window, 1, 0);
  if (menu->desc_window > 0) vshow(menu->desc_window, 1, 0);
  mnu::start(r);
  if (mouse) vmouseshow(1);
  r.buttons = ev->mouse_buttons;
  while (!r.done) {
    vgetevent(ev);
    if (ev->type == EVT_MOUSE) {
      mnu::handle_mouse(r, *ev);
      r.previous_key = 0;
    } else if (ev->type == EVT_KEY && ev->key != -1) {
      mnu::on_key(r, static_cast<uint16_t>(ev->key));
      r.previous_key = ev->key;
    }
  }
  if (mouse) vmouseshow(0);
  MenuItem* ended = r.result ? r.result : r.focus()->highlighted;
  mnu::close_to(r, 1);
  if (ended) menu->current = ended;
  menu->options &= ~MO_RUNNING;
  if (menu->kind == MENU_BAR) {
    if (menu->top->highlighted) mnu::draw_item(menu, menu->top, menu->top->highlighted);
    if (menu->desc_window > 0) {
      int16_t saved = _kzerror;
      WindowRecord* d = vrecord(menu->desc_window);
      if (d && (d->options & WO_SHOWN)) vshow(menu->desc_window, 0, 0);
      _kzerror = saved;
    }
  } else {
    DropMenuLayout(menu);
  }
  _kzerror = static_cast<int16_t>(r.error);
  return r.result;
}
