// Shared inside the menu files only: layout, drawing, key search and the
// state of one run.
#pragma once
#include <string>
#include <vector>

#include "casement/menu.h"

namespace mnu {

// Stores a result code in _kzerror and returns it.
inline int fail(int code) {
  return SetError(code, nullptr);
}

inline int text_len(const char* t) {
  int n = 0;
  while (t && t[n]) ++n;
  return n;
}

inline bool selectable(const MenuItem* it) {
  return it && !(it->flags & (MI_PROTECTED | MI_NOSELECT));
}

// Length of the longer of the label and the alternate label.
inline int longer_label(const MenuItem* it) {
  int a = text_len(it->label), b = text_len(it->alt_label);
  return a > b ? a : b;
}

// The accelerator letter in use now (0 = none).
int accelerator_of(const MenuItem* it);

// The top group of a menu bar, laid out in a row.
inline bool is_bar(const MenuRecord* m, const MenuGroup* g) {
  return g == m->top && m->kind == MENU_BAR;
}

inline bool framed(const MenuRecord* m) { return (m->options & MO_FRAME) != 0; }
inline bool shadowed(const MenuRecord* m) {
  return (m->options & MO_SHADOW) && m->shadow_char != 0;
}
// Whether descriptions stand beside the items (no description line window).
inline bool descriptions_beside(const MenuRecord* m) {
  return (m->options & MO_DESCRIPTION) && (m->desc_row < 0 || m->desc_col < 0);
}
inline bool description_line(const MenuRecord* m) {
  return (m->options & MO_DESCRIPTION) && m->desc_row >= 0 && m->desc_col >= 0;
}
// Frame characters for separators and lines, also when the frame is off.
char frame_char(const MenuRecord* m, int position);

// --- layout (menu_layout.cpp) ------------------------------------------------
// Gives the items of a group their rows or columns and sizes the group.
// Returns 0 or -111 (titles wider than the bar while they may not be).
int layout_group(MenuRecord* m, MenuGroup* g);
// A window's footprint on the screen: outer size with frame and shadow.
struct Footprint {
  int rows, cols;  // frame included
  int top, left, bottom, right;  // extra cells of the shadow on each side
};
Footprint footprint(const MenuRecord* m, const MenuGroup* g);
// Places a pulldown (or child list) of the item on the screen; fills the
// group's outer_row and outer_col. `parent` is the open group that holds
// the item. Returns 0 or -111.
int place_group(MenuRecord* m, MenuGroup* g, const MenuGroup* parent, const MenuItem* owner);
// Moves a window of the given footprint up and left within the shift
// limits so that it fits; returns 0 or -111.
int fit_with_limits(const MenuRecord* m, int& row, int& col, const Footprint& f);

// --- windows and drawing (menu_draw.cpp) ----------------------------------------
// Creates, fills and shows the window of a laid-out, placed group.
int open_window(MenuRecord* m, MenuGroup* g);
void close_window(MenuGroup* g);
// Composes and writes every row (or the bar) of the group's window.
void draw_group(MenuRecord* m, MenuGroup* g);
// Redraws one item in its normal colours (highlight off).
void draw_item(MenuRecord* m, MenuGroup* g, MenuItem* it);
// Recolours the item's cells in the selected attribute.
void highlight(MenuRecord* m, MenuGroup* g, MenuItem* it);
// Moves the group's highlight, scrolling the view when needed and
// repainting only the two items (or the view, after a scroll).
void move_highlight(MenuRecord* m, MenuGroup* g, MenuItem* to);
// Scrolls so that the item is in view; true when the view moved.
bool bring_into_view(MenuRecord* m, MenuGroup* g, const MenuItem* it);
// Whether a vertical group's view shows the item's row.
bool in_view(const MenuGroup* g, const MenuItem* it);
// Scrolls a vertical group's view by whole items (down when positive), no
// further than its first item at the top or its last at the bottom;
// true when the view moved. The caller redraws.
bool scroll_items(MenuGroup* g, int items);
// Writes the description of the item (or blanks) on the description line.
void show_description(MenuRecord* m, const MenuItem* it);
// Where the group's interior lies on the screen (false when not open).
bool interior(const MenuGroup* g, int& row, int& col, int& rows, int& cols);
// The item drawn at a cell of the group's interior (null when none).
MenuItem* item_at(const MenuGroup* g, int row, int col);

// --- keys (menu_keys.cpp) ------------------------------------------------------
// Next (dir 1) or previous (dir -1) selectable sibling, wrapping: the item
// itself when it is the only selectable one, null when none is.
MenuItem* step_selectable(MenuItem* from, int dir);
MenuItem* first_selectable(const MenuGroup* g);
// Letters compared as the menu asks (exact case with MO_EXACTCASE).
bool same_letter(const MenuRecord* m, int a, int b);
// Whether the item is selectable and its accelerator in use is `ch`.
bool answers_to(const MenuRecord* m, const MenuItem* it, int ch);
// The first item answering to the letter, searching the group from the
// item after `highlighted` round the whole list once (so the highlighted
// item is found only when no other answers); null when none does.
MenuItem* find_accelerator(const MenuRecord* m, const MenuGroup* g, const MenuItem* highlighted, int ch);
// First selectable item of the menu bound to the key (null when none).
MenuItem* find_binding(const MenuRecord* m, uint16_t key);

// --- the run (menu_run.cpp) -------------------------------------------------------
struct Run {
  MenuRecord* menu = nullptr;
  std::vector<MenuGroup*> open;  // open[0] is the top group; then the open pulldowns
  MenuItem* result = nullptr;
  bool done = false;
  bool right_pending = false;  // a right press ends the run at its release
  int buttons = 0;             // buttons at the last mouse event
  int previous_key = 0;        // the key event before this one (0 after a mouse event)
  int error = 0;
  MenuGroup* focus() const { return open.back(); }
};
// Makes the open chain lead to the item's group and highlights it.
void navigate(Run& r, MenuItem* it);
// Opens the pulldown (child list) of the item; focus goes there.
int open_children(Run& r, MenuItem* it);
// Closes open groups until `keep` remain.
void close_to(Run& r, size_t keep);
// The select key (or a click) on the item.
void select(Run& r, MenuItem* it);
void choose(Run& r, MenuItem* it);

// --- mouse and help (menu_mouse.cpp, menu_help.cpp) --------------------------------
void handle_mouse(Run& r, const EventRecord& ev);
void run_help(Run& r, MenuItem* it);

// Registers the control-group kind's routines with data entry (every new
// control group does, so that vread can run it).
void RegisterControlGroups();

}  // namespace mnu
