// Finding items by key: the next selectable sibling, accelerator letters
// and key bindings.
#include <cctype>

#include "lib/menus/menu_internal.h"

namespace mnu {

namespace {

// Searches the circular sibling lists for an item by key, with each lap ending back at its
// starting item. Bindings are looked up through the whole tree, accelerators in one group only,
// and both accept only selectable items.
MenuItem* search_binding(MenuItem* first, uint16_t key) {
  if (!first) return nullptr;
  MenuItem* it = first;
  do {
    if (it->key == key && selectable(it)) return it;
    // Children are searched before the next sibling, and even when the item itself is not
    // selectable.
    if (MenuItem* deeper = search_binding(it->first_child, key)) return deeper;
    it = it->next;
  } while (it != first);
  return nullptr;
}

}  // namespace

MenuItem* step_selectable(MenuItem* from, int dir) {
  if (!from) return nullptr;
  // One lap at most: a group with nothing selectable yields nothing.
  MenuItem* it = from;
  do {
    it = dir > 0 ? it->next : it->previous;
    if (selectable(it)) return it;
  } while (it != from);
  return nullptr;
}

MenuItem* first_selectable(const MenuGroup* g) {
  if (!g || !g->first) return nullptr;
  if (selectable(g->first)) return g->first;
  return step_selectable(g->first, 1);
}

// Callers pass characters as unsigned char values, since toupper is undefined for other negative
// ones.
bool same_letter(const MenuRecord* m, int a, int b) {
  if (m->options & MO_EXACTCASE) return a == b;
  return std::toupper(a) == std::toupper(b);
}

bool answers_to(const MenuRecord* m, const MenuItem* it, int ch) {
  if (!selectable(it) || ch == 0 || ch == ' ') return false;
  int acc = accelerator_of(it);
  return acc != 0 && acc != ' ' && same_letter(m, acc, ch);
}

MenuItem* find_accelerator(const MenuRecord* m, const MenuGroup* g, const MenuItem* highlighted, int ch) {
  if (!g || !g->first) return nullptr;
  // The highlighted item must belong to g, because the lap follows its links.
  const MenuItem* start = highlighted ? highlighted->next : g->first;
  const MenuItem* it = start;
  do {
    if (answers_to(m, it, ch)) return const_cast<MenuItem*>(it);
    it = it->next;
  } while (it != start);
  return nullptr;
}

MenuItem* find_binding(const MenuRecord* m, uint16_t key) {
  // Zero would otherwise match items whose key field is 0.
  if (key == 0) return nullptr;
  return search_binding(m->first, key);
}

}  // namespace mnu
