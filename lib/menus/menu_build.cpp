// Building and releasing the menu tree, and the per-item settings.
#include <cctype>
#include <cstdlib>
#include <new>

#include "lib/menus/menu_internal.h"

namespace mnu {

// Builds, adjusts and frees a menu tree of items in circular sibling rings, one MenuGroup per
// ring. NewMenu makes the record with an empty top group, AddMenuItem appends to a ring and
// creates a child group for a parent's first child, and FreeMenu releases it all from the leaves
// up. The setters only change fields, flags and marks that a later RunMenu acts on. Labels and
// descriptions are kept as pointers, so the caller's text must outlive the menu.
int accelerator_of(const MenuItem* it) {
  bool alt = (it->flags & MI_ALTERNATE) && it->alt_label;
  int acc = alt ? it->alt_accelerator : it->accelerator;
  // Zero means no letter was given: "File" then answers to 'F', and an empty label still gives 0.
  if (acc == 0) {
    const char* t = alt ? it->alt_label : it->label;
    acc = t ? static_cast<unsigned char>(t[0]) : 0;
  }
  return acc;
}

char frame_char(const MenuRecord* m, int position) {
  // A frame needs at least six characters to be used. With exactly six, position 8 gives f[1].
  const char* f = (m->frame && text_len(m->frame) >= 6) ? m->frame : SINGLEFRAME;
  // Short frame strings have no junctions: the vertical stands in for them.
  if (position >= text_len(f)) position = 1;
  return f[position];
}

}  // namespace mnu

using mnu::fail;

namespace {

constexpr int kMaxGroupItems = 16000;

bool monochrome() { return kzscreen.video_mode != -1 && !kzscreen.colour; }

// Builds the item's key name from its binding; false when memory ran out.
bool build_key_name(MenuItem* it) {
  if (it->key_name) std::free(it->key_name);
  // Cleared before the early return and the allocation, so no path leaves a freed name behind.
  it->key_name = nullptr;
  // Key 0 is no binding, so a null name counts as success here.
  if (it->key == 0) return true;
  it->key_name = vkeyname(it->key);
  return it->key_name != nullptr;
}

// Expects the first item of a ring. Children go before their parent, and the group last, because
// every item in the ring shares it.
void free_items(MenuItem* first) {
  if (!first) return;
  MenuGroup* g = first->group;
  MenuItem* it = first;
  do {
    MenuItem* next = it->next;
    free_items(it->first_child);
    if (it->key_name) std::free(it->key_name);
    delete it;
    it = next;
  } while (it != first);
  if (g) {
    if (g->window) vdelete(g->window, 0);
    delete g;
  }
}

}  // namespace

MenuRecord* NewMenu(int kind) {
  if (kind < MENU_BAR || kind > MENU_HLIST) {
    fail(KZ_BADARG);
    return nullptr;
  }
  MenuRecord* m = new (std::nothrow) MenuRecord;
  MenuGroup* g = m ? new (std::nothrow) MenuGroup : nullptr;
  // Catches either allocation failing, since g stays null when m is null.
  if (!g) {
    delete m;
    fail(KZ_NOMEMORY);
    return nullptr;
  }
  m->kind = static_cast<int16_t>(kind);
  m->event = &m->own_event;
  m->top = g;
  g->horizontal = kind != MENU_VLIST;
  if (monochrome()) {
    m->window_attr = 1;
    m->item_attr = 1;
    m->accel_attr = 2;
  }
  _kzerror = KZSUCCESS;
  return m;
}

int SetMenuHelp(MenuRecord* menu, MenuHelpRoutine help) {
  if (!menu) return fail(KZ_BADARG);
  menu->help = std::move(help);
  return KZSUCCESS;
}

MenuItem* AddMenuItem(const char* label, const char* description, int accelerator, int key,
                      MenuItem* parent, MenuRecord* menu, MenuHandler handler) {
  if (!menu || !label || (parent && parent->menu != menu)) {
    fail(KZ_BADARG);
    return nullptr;
  }
  MenuItem* it = new (std::nothrow) MenuItem;
  if (!it) {
    fail(KZ_NOMEMORY);
    return nullptr;
  }
  it->menu = menu;
  it->parent = parent;
  it->label = label;
  it->description = description;
  // Only the low 8 bits are kept, so 0x141 is stored as 0x41; the key keeps 16.
  it->accelerator = static_cast<uint8_t>(accelerator);
  it->key = static_cast<uint16_t>(key);
  it->handler = std::move(handler);
  it->level = parent ? static_cast<int16_t>(parent->level + 1) : 0;
  it->flags = MI_STAYOPEN | MI_REDRAW | MI_ENDRUN;
  if (!build_key_name(it)) {
    delete it;
    fail(KZ_NOMEMORY);
    return nullptr;
  }
  // Siblings share the first child's group, so g is null only for a parent without children.
  MenuGroup* g = parent ? (parent->first_child ? parent->first_child->group : nullptr) : menu->top;
  // Rows and counts are 16-bit: a group stops short of their limit.
  if (g && g->count >= kMaxGroupItems) {
    if (it->key_name) std::free(it->key_name);
    delete it;
    fail(KZ_BADARG);
    return nullptr;
  }
  if (!g) {
    g = new (std::nothrow) MenuGroup;
    if (!g) {
      if (it->key_name) std::free(it->key_name);
      delete it;
      fail(KZ_NOMEMORY);
      return nullptr;
    }
    g->owner = parent;
  }
  it->group = g;
  MenuItem*& first = parent ? parent->first_child : menu->first;
  if (!first) {
    first = it;
    g->first = it;
    it->next = it->previous = it;
    if (parent) parent->state |= MS_PULLDOWN;
  } else {
    // The first item's previous is the last one, so appending needs no walk. Adding C to A, B
    // gives B-C-A, with A's previous now C.
    MenuItem* last = first->previous;
    last->next = it;
    it->previous = last;
    it->next = first;
    first->previous = it;
  }
  ++g->count;
  _kzerror = KZSUCCESS;
  return it;
}

int MenuDescriptions(MenuRecord* menu, int on) {
  if (!menu) return fail(KZ_BADARG);
  if (on) menu->options |= MO_DESCRIPTION;
  else menu->options &= ~MO_DESCRIPTION;
  return KZSUCCESS;
}

// The flag sits on the following item and is toggled, so a second call removes the separator. The
// last item has none after it and is refused.
int SeparateMenuItem(MenuItem* item) {
  if (!item) return fail(KZ_BADARG);
  MenuItem* next = item->next;
  if (!next || next == item->group->first) return fail(KZ_BADARG);
  next->flags ^= MI_SEPARATOR;
  return KZSUCCESS;
}

int ClearMenuRequest(MenuItem* item) {
  if (!item) return fail(KZ_BADARG);
  for (MenuItem* it = item; it; it = it->parent) it->state &= ~MS_OPENREQUEST;
  return KZSUCCESS;
}

// A run starts at the top group and descends through marked items, so every ancestor needs the
// mark too.
int SetMenuRequest(MenuItem* item) {
  if (!item) return fail(KZ_BADARG);
  for (MenuItem* it = item; it; it = it->parent) it->state |= MS_OPENREQUEST;
  return KZSUCCESS;
}

// A null item is accepted: the next run then starts at the first selectable one, unless a request
// is set.
int SetMenuCurrent(MenuRecord* menu, MenuItem* item) {
  if (!menu || (item && item->menu != menu)) return fail(KZ_BADARG);
  menu->current = item;
  return KZSUCCESS;
}

int SetMenuItemAlternate(MenuItem* item, const char* alt_label, int alt_accelerator) {
  if (!item) return fail(KZ_BADARG);
  item->alt_label = alt_label;
  item->alt_accelerator = static_cast<uint8_t>(alt_accelerator);
  if (!alt_label) item->flags &= ~MI_ALTERNATE;
  return KZSUCCESS;
}

int SetMenuItemFlags(MenuItem* item, int set, int clear) {
  if (!item) return fail(KZ_BADARG);
  // Clearing comes first, so a bit in both masks ends up set: flags 5, set 2, clear 6 gives 3.
  item->flags = static_cast<uint8_t>((item->flags & ~clear) | set);
  return KZSUCCESS;
}

int SetMenuItemKey(MenuItem* item, int key) {
  if (!item) return fail(KZ_BADARG);
  item->key = static_cast<uint16_t>(key);
  if (!build_key_name(item)) return fail(KZ_NOMEMORY);
  return KZSUCCESS;
}

int SetMenuItemHelp(MenuItem* item, MenuHelpRoutine help, const char* help_file) {
  if (!item) return fail(KZ_BADARG);
  // run_help tries this routine, then the menu's, and shows the file only when neither is set.
  item->help = std::move(help);
  item->help_file = help_file;
  return KZSUCCESS;
}

const char* MenuItemText(const MenuItem* item) {
  if (!item) return "";
  if ((item->flags & MI_ALTERNATE) && item->alt_label) return item->alt_label;
  return item->label ? item->label : "";
}

int FreeMenu(MenuRecord* menu) {
  if (!menu) return fail(KZ_BADARG);
  // A handler cannot pull the menu away from under its own run.
  if (menu->options & MO_RUNNING) return fail(KZ_BADSTATE);
  DropMenuLayout(menu);
  // free_items reaches a group through its items, so an empty menu's top group must be deleted
  // directly.
  MenuGroup* top = menu->top;
  if (menu->first) free_items(menu->first);  // releases the top group too
  else delete top;
  delete menu;
  return KZSUCCESS;
}
