// The calls that change a menu's size, place, frame, marks, mouse use and
// colours.
#include "lib/menus/menu_internal.h"

using mnu::fail;

namespace {

// Falls back to 25 rows, and below to 80 columns, when kzscreen holds no positive size, so the
// range checks still have a limit.
int screen_rows() { return kzscreen.rows > 0 ? kzscreen.rows : 25; }
int screen_cols() { return kzscreen.columns > 0 ? kzscreen.columns : 80; }

void set_bit(MenuRecord* m, uint16_t bit, bool on) {
  if (on) m->options |= bit;
  else m->options &= ~bit;
}

// -1 means "leave as it is", so a caller can change one setting of several.
void keep_or_set(int16_t& field, int value) {
  if (value != -1) field = static_cast<int16_t>(value);
}

}  // namespace

// One row less than the screen is the most accepted: 24 on a 25-row screen.
int SetMenuRows(MenuRecord* menu, int rows) {
  if (!menu || rows < 1 || rows > screen_rows() - 1) return fail(KZ_BADARG);
  menu->list_rows = static_cast<int16_t>(rows);
  return KZSUCCESS;
}

// The width must exceed the menu's spacing and stay below the screen's: at most 79 of 80 columns.
int SetMenuWidth(MenuRecord* menu, int width) {
  if (!menu || width <= menu->spacing || width >= screen_cols()) return fail(KZ_BADARG);
  menu->bar_width = static_cast<int16_t>(width);
  return KZSUCCESS;
}

// Counts from 0, so 24, 79 is the last place accepted on a 25 by 80 screen.
int SetMenuPosition(MenuRecord* menu, int row, int column) {
  if (!menu || row < 0 || row >= screen_rows() || column < 0 || column >= screen_cols())
    return fail(KZ_BADARG);
  menu->bar_row = static_cast<int16_t>(row);
  menu->bar_col = static_cast<int16_t>(column);
  return KZSUCCESS;
}

int ShowMenuKeys(MenuRecord* menu, int on) {
  if (!menu) return fail(KZ_BADARG);
  set_bit(menu, MO_KEYNAMES, on != 0);
  return KZSUCCESS;
}

int SetMenuFrame(MenuRecord* menu, const char* frame) {
  if (!menu) return fail(KZ_BADARG);
  // Null only clears the option; menu->frame keeps its value.
  if (!frame) {
    set_bit(menu, MO_FRAME, false);
    return KZSUCCESS;
  }
  int n = mnu::text_len(frame);
  if (n < 6 || n > 11) return fail(KZ_BADARG);
  menu->frame = frame;
  set_bit(menu, MO_FRAME, true);
  return KZSUCCESS;
}

int SetMenuMarks(MenuRecord* menu, int width, int mark_char) {
  // -1 passes because it keeps the old width; 0 to 9 replace it.
  if (!menu || width < -1 || width > 9) return fail(KZ_BADARG);
  keep_or_set(menu->mark_width, width);
  keep_or_set(menu->mark_char, mark_char);
  return KZSUCCESS;
}

int SetMenuMouse(MenuRecord* menu, int mouse, int follow) {
  if (!menu) return fail(KZ_BADARG);
  set_bit(menu, MO_MOUSE, mouse != 0);
  // Only 1 turns following on, unlike `mouse`, where anything but 0 counts. With it off,
  // handle_mouse still tracks the pointer while the left button is held.
  set_bit(menu, MO_FOLLOW, follow == 1);
  return KZSUCCESS;
}

int SetMenuColors(MenuRecord* menu, int top, int window, int item, int selected, int prot,
                  int desc, int accel, int shadow) {
  if (!menu) return fail(KZ_BADARG);
  const int values[8] = {top, window, item, selected, prot, desc, accel, shadow};
  // All eight are checked before the first is stored, so a refused call changes no colour.
  for (int v : values)
    if (v < -1 || v > 64) return fail(KZ_BADARG);
  keep_or_set(menu->top_attr, top);
  keep_or_set(menu->window_attr, window);
  keep_or_set(menu->item_attr, item);
  keep_or_set(menu->selected_attr, selected);
  keep_or_set(menu->protected_attr, prot);
  keep_or_set(menu->desc_attr, desc);
  keep_or_set(menu->accel_attr, accel);
  keep_or_set(menu->shadow_attr, shadow);
  return KZSUCCESS;
}
