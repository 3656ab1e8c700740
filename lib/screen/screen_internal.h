// Shared inside lib/screen only: the drawing, marking and cursor machinery.
#pragma once
#include "casement/screen.h"

namespace scr {

// Stores a result code in _kzerror and returns it.
inline int fail(int code) {
  return SetError(code, nullptr);
}

// Finds a window record (the first step of every window call).
WindowRecord* lookup(HWND w, int& err);

// Video start-up, run by the first vcreate.
void startup();

// A rectangle of screen cells, both ends included.
struct Rect {
  int top, left, bottom, right;
};
// Where a window lies, without its cells (for trying a change first).
struct Geometry {
  uint16_t options;
  int screen_row, screen_col, phys_height, phys_width;
};
Geometry geometry_of(const WindowRecord* w);
// The window's rectangle on screen: interior, plus frame, plus shadow.
Rect outer_rect(const Geometry& g, bool with_shadow = true);
Rect outer_rect(const WindowRecord* w, bool with_shadow = true);
bool on_screen(const Rect& r);

// Output: one cell of the screen through the output driver.
void put_screen(int row, int col, int ch, int attr);
bool may_write(const WindowRecord* w, int row, int col);
// Sends one logical cell of a shown window to the screen when it is in view.
void show_cell(WindowRecord* w, int row, int col);

// Stacking.
void mark(WindowRecord* w);
void unmark(WindowRecord* w);
void repaint();
void draw_window(WindowRecord* w);
void draw_frame(WindowRecord* w);
void draw_contents(WindowRecord* w);
void take_cursor(WindowRecord* w);
void place_cursor(WindowRecord* w);
void hide_cursor_of(WindowRecord* w);
WindowRecord* topmost();

// Writes one character at the window's cursor and advances it.
void write_char(WindowRecord* w, int ch, int attr);
// Scrolls the whole logical window up one row (teletype).
void scroll_up(WindowRecord* w);

}  // namespace scr
