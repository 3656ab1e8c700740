// The window table: creating, finding and destroying windows.
#include <new>

#include <algorithm>
#include <cstddef>

#include "lib/screen/screen_internal.h"

namespace scr {

// Turns a handle into its record but leaves reporting to the caller, who passes err on to fail().
// A handle of -1 stands for the current window, and err is KZSUCCESS whenever a record comes back.
WindowRecord* lookup(HWND w, int& err) {
  ScreenState& s = kzscreen;
  err = KZSUCCESS;
  if (!s.window_table) {
    err = KZ_NOTSTARTED;
    return nullptr;
  }
  if (w == -1) {
    if (!s.current) err = KZ_NOCURRENT;
    return s.current;
  }
  // The range tests come first so that the index stays inside the table.
  if (w < 1 || w > s.max_windows || !s.window_table[w].rec) {
    err = KZ_BADHANDLE;
    return nullptr;
  }
  return s.window_table[w].rec;
}

}  // namespace scr

WindowRecord* vrecord(HWND w) {
  int err;
  WindowRecord* r = scr::lookup(w, err);
  if (!r) scr::fail(err);
  return r;
}

HWND vcreate(int rows, int columns, int attr, int make_current) {
  ScreenState& s = kzscreen;
  if (!s.window_table) {
    for (uint8_t& b : s.owner) b = 0;
    if (s.video_mode == -1) scr::startup();
    // The extra slot lets handles 1 to max_windows index the table directly; slot 0 is never
    // handed out, so 0 can mean "none free" below.
    s.window_table = new (std::nothrow) WindowSlot[s.max_windows + 1];
    if (!s.window_table) return static_cast<HWND>(scr::fail(KZ_NOMEMORY));
  }
  HWND handle = 0;
  // The lowest free handle wins, so numbers are reused: with 1, 2 and 3 open, deleting 2 makes the
  // next window 2 again.
  for (HWND h = 1; h <= s.max_windows; ++h) {
    if (!s.window_table[h].rec) {
      handle = h;
      break;
    }
  }
  if (!handle) return static_cast<HWND>(scr::fail(KZ_TOOMANY));
  if (rows == -1) rows = s.rows;
  if (columns == -1) columns = s.columns;
  // At two bytes a cell, 32767 cells take 65534 bytes, so every row offset fits the uint16_t
  // entries of row_table. In a 25 by 80 window the last row starts at 24 * 80 * 2 = 3840.
  if (rows < 1 || columns < 1 || static_cast<long>(rows) * columns > 32767)
    return static_cast<HWND>(scr::fail(KZ_BADARG));
  WindowRecord* w = new (std::nothrow) WindowRecord;
  if (!w) return static_cast<HWND>(scr::fail(KZ_NOMEMORY));
  try {
    w->buffer.resize(static_cast<size_t>(rows) * columns * 2);
    w->row_table.resize(rows);
  } catch (const std::bad_alloc&) {
    delete w;
    return static_cast<HWND>(scr::fail(KZ_NOMEMORY));
  }
  for (int r = 0; r < rows; ++r) w->row_table[r] = static_cast<uint16_t>(r * columns * 2);
  w->log_height = static_cast<int16_t>(rows);
  w->log_width = static_cast<int16_t>(columns);
  w->default_attr = w->clear_attr = static_cast<int16_t>(attr);
  w->clear_char = 0;
  for (size_t i = 0; i < w->buffer.size(); i += 2) {
    w->buffer[i] = 0;
    w->buffer[i + 1] = static_cast<uint8_t>(attr);
  }
  // The visible part is capped at the screen size; a larger window keeps its full size in
  // log_height and log_width.
  w->phys_height = static_cast<int16_t>(rows < s.rows ? rows : s.rows);
  w->phys_width = static_cast<int16_t>(columns < s.columns ? columns : s.columns);
  w->handle = handle;
  s.window_table[handle].rec = w;
  if (make_current) s.current = w;
  // The first window calls vcursoroff(), and vdelete() calls vcursoron() when the count is back at
  // zero.
  if (++s.window_count == 1) vcursoroff();
  _kzerror = KZSUCCESS;
  return handle;
}

int vdelete(HWND h, HWND next_current) {
  ScreenState& s = kzscreen;
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  if (h == -1 || s.current == w) s.current = nullptr;
  // An unusable next_current is ignored without an error. The handle being deleted is refused too,
  // or s.current would point at a freed record.
  if (next_current > 0 && next_current <= s.max_windows && s.window_table[next_current].rec &&
      next_current != w->handle)
    s.current = s.window_table[next_current].rec;
  // vshow() goes by handle, so it must run before the slot is emptied and the record freed.
  if (w->options & WO_SHOWN) vshow(w->handle, 0, 0);
  if (w->state & WS_OWNS_FRAME) delete[] w->frame;
  // The four title flags are consecutive bits starting at WS_OWNS_TITLE; a title without its flag
  // is not freed here.
  for (int i = 0; i < 4; ++i)
    if (w->state & (WS_OWNS_TITLE << i)) delete[] w->titles[i];
  s.window_table[w->handle].rec = nullptr;
  delete w;
  if (--s.window_count == 0) vcursoron();
  return scr::fail(KZSUCCESS);
}

// Returns the handle that was current before the call, or KZ_NOCURRENT if there was none. Passing
// -1 only asks, and a bad handle leaves the current window as it was.
int vcurrent(HWND h) {
  ScreenState& s = kzscreen;
  if (!s.window_table) return scr::fail(KZ_NOTSTARTED);
  int before = s.current ? static_cast<int>(s.current->handle) : static_cast<int>(KZ_NOCURRENT);
  if (h == -1) return before;
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  s.current = w;
  return before;
}
