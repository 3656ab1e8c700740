// Writing into windows: characters, texts, colours, the cursor, clearing.
#include <algorithm>
#include <cstddef>

#include "lib/screen/screen_internal.h"

namespace scr {

// Stores one cell at the cursor, shows it and moves the cursor on. A negative attr selects the
// window's default. Control codes get no special treatment: a newline fills a cell like any other
// byte.
void write_char(WindowRecord* w, int ch, int attr) {
  if (attr < 0) attr = w->default_attr;
  uint8_t* cell = w->cell(w->cursor_row, w->cursor_col);
  cell[0] = static_cast<uint8_t>(ch);
  cell[1] = static_cast<uint8_t>(attr);
  show_cell(w, w->cursor_row, w->cursor_col);
  // Without WO_WRAP the cursor stays in the last column, so further characters overwrite that
  // cell. With it, the same happens only in the last cell of the last row.
  if (w->cursor_col + 1 < w->log_width) {
    ++w->cursor_col;
  } else if ((w->options & WO_WRAP) && w->cursor_row + 1 < w->log_height) {
    w->cursor_col = 0;
    ++w->cursor_row;
  }
  // The view follows once the cursor is exactly one row below it. With view_row 0 and phys_height
  // 25, reaching row 25 makes view_row 1, provided the window has more than 25 rows.
  if ((w->options & WO_AUTOSCROLL) && w->cursor_row == w->view_row + w->phys_height &&
      w->view_row + w->phys_height < w->log_height) {
    ++w->view_row;
    if (w->options & WO_SHOWN) draw_contents(w);
  }
  place_cursor(w);
}

// Moves the contents up one row inside the buffer; the top row is lost and the cursor stays where
// it is. Copying from the top down matters, because each row must be read before it is
// overwritten.
void scroll_up(WindowRecord* w) {
  size_t row_bytes = static_cast<size_t>(w->log_width) * 2;
  for (int r = 1; r < w->log_height; ++r)
    std::copy_n(w->cell(r, 0), row_bytes, w->cell(r - 1, 0));
  uint8_t* last = w->cell(w->log_height - 1, 0);
  for (int c = 0; c < w->log_width; ++c) {
    last[c * 2] = static_cast<uint8_t>(w->clear_char);
    last[c * 2 + 1] = static_cast<uint8_t>(w->clear_attr);
  }
  if (w->options & WO_SHOWN) draw_contents(w);
}

}  // namespace scr

namespace {

// The public calls return _kzerror after a null from here, so they depend on fail() storing the
// code there.
WindowRecord* find(HWND h) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) scr::fail(err);
  return w;
}

// Positions the cursor for a write; -1 in either coordinate keeps it.
bool position(WindowRecord* w, int row, int col) {
  // One -1 is enough to ignore both values: row 5 with column -1 does not move the cursor to row
  // 5.
  if (row == -1 || col == -1) return true;
  if (row < 0 || row >= w->log_height || col < 0 || col >= w->log_width) return false;
  w->cursor_row = static_cast<int16_t>(row);
  w->cursor_col = static_cast<int16_t>(col);
  return true;
}

}  // namespace

int vputs(HWND h, int row, int col, int attr, const char* text) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  // attr is tested before position() runs, so a rejected attribute leaves the cursor unmoved.
  if (!text || attr > 64 || !position(w, row, col)) return scr::fail(KZ_BADARG);
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    scr::write_char(w, *p, attr);
  return scr::fail(KZSUCCESS);
}

int vputc(HWND h, int row, int col, int attr, int ch) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  if (attr > 64 || !position(w, row, col)) return scr::fail(KZ_BADARG);
  scr::write_char(w, ch & 0xFF, attr);
  return scr::fail(KZSUCCESS);
}

// Only the length of text counts; its characters are neither written nor compared. In an 80-column
// window, "abc" at column 78 recolours columns 78 and 79 and stops at the edge. The cursor does
// not move.
int vrecolor(HWND h, int row, int col, int attr, const char* text) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  if (!text || attr < 0 || attr > 64 || row < 0 || row >= w->log_height || col < 0 || col >= w->log_width)
    return scr::fail(KZ_BADARG);
  for (int c = col; text[c - col] && c < w->log_width; ++c) {
    w->cell(row, c)[1] = static_cast<uint8_t>(attr);
    scr::show_cell(w, row, c);
  }
  return scr::fail(KZSUCCESS);
}

int vgoto(HWND h, int row, int col) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  // Unlike position(), this refuses -1 instead of keeping the old place.
  if (row < 0 || row >= w->log_height || col < 0 || col >= w->log_width) return scr::fail(KZ_BADARG);
  w->cursor_row = static_cast<int16_t>(row);
  w->cursor_col = static_cast<int16_t>(col);
  scr::place_cursor(w);
  return scr::fail(KZSUCCESS);
}

// Resets the whole buffer, including rows outside the view. A hidden window changes only in
// memory.
int vclear(HWND h) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  for (size_t i = 0; i < w->buffer.size(); i += 2) {
    w->buffer[i] = static_cast<uint8_t>(w->clear_char);
    w->buffer[i + 1] = static_cast<uint8_t>(w->clear_attr);
  }
  w->cursor_row = w->cursor_col = 0;
  if (w->options & WO_SHOWN) {
    scr::draw_contents(w);
    scr::place_cursor(w);
  }
  return scr::fail(KZSUCCESS);
}

// Repaints nothing: the new character appears with the next vclear() or scroll_up().
int vclearchar(HWND h, int ch) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  w->clear_char = static_cast<int16_t>(ch & 0xFF);
  return scr::fail(KZSUCCESS);
}

int vautoscroll(HWND h, int on) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  // Autoscroll needs WO_WRAP, since write_char() goes down a row only by wrapping. Switching
  // autoscroll off leaves WO_WRAP set.
  if (on) w->options |= WO_WRAP | WO_AUTOSCROLL;
  else w->options &= static_cast<uint16_t>(~WO_AUTOSCROLL);
  return scr::fail(KZSUCCESS);
}

int vwordwrap(HWND h, int on) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  if (on) {
    w->options |= WO_WORDWRAP;
    // Word wrap and character wrap exclude each other here, and switching word wrap off does not
    // bring WO_WRAP back.
    w->options &= static_cast<uint16_t>(~WO_WRAP);
  } else {
    w->options &= static_cast<uint16_t>(~WO_WORDWRAP);
  }
  return scr::fail(KZSUCCESS);
}

int vusecursor(HWND h, int on) {
  WindowRecord* w = find(h);
  if (!w) return _kzerror;
  if (on) {
    w->options |= WO_WANTS_CURSOR;
    // A window that is not topmost only has its wish recorded in the option bit.
    if (w->state & WS_TOPMOST) scr::take_cursor(w);
  } else {
    w->options &= static_cast<uint16_t>(~WO_WANTS_CURSOR);
    // hide_cursor_of() runs while WS_HOLDS_CURSOR is still as it was; the flag is cleared
    // afterwards.
    scr::hide_cursor_of(w);
    w->state &= static_cast<uint16_t>(~WS_HOLDS_CURSOR);
  }
  return scr::fail(KZSUCCESS);
}
