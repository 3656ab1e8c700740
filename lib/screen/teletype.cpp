// Teletype output: text written at the cursor with line ends, tabs,
// backspaces, autoscroll and word wrap; and the formatted writers.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "lib/screen/screen_internal.h"

namespace {

// Text becomes single characters, which write cells or move the window's cursor. vprintf formats
// and passes its result to vteletype, which feeds teletype_char byte by byte; at the last column
// wrap_word takes over when WO_WORDWRAP is set. vprintfat hands its text to vputs instead. The
// cursor kept in the window record carries over from one call to the next.
bool blank(const WindowRecord* w, int ch) { return ch == ' ' || ch == 0 || ch == w->clear_char; }

void clear_cell(WindowRecord* w, int row, int col) {
  uint8_t* cell = w->cell(row, col);
  cell[0] = static_cast<uint8_t>(w->clear_char);
  cell[1] = static_cast<uint8_t>(w->clear_attr);
  scr::show_cell(w, row, col);
}

void new_line(WindowRecord* w) {
  w->cursor_col = 0;
  if (w->cursor_row + 1 < w->log_height) {
    ++w->cursor_row;
  } else if (w->options & WO_AUTOSCROLL) {
    scr::scroll_up(w);
  }
}

// Word wrap at the last column: the word being written moves to the
// start of the next row and the character follows it.
void wrap_word(WindowRecord* w, int ch) {
  if (w->cursor_row == w->log_height - 1) {
    scr::scroll_up(w);
    if (w->cursor_row > 0) --w->cursor_row;
  }
  // White space that arrives at the edge is itself the break, so it is dropped instead of
  // indenting the next row.
  if (ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r') {
    w->cursor_col = 0;
    ++w->cursor_row;
    return;
  }
  int row = w->cursor_row;
  int last = w->log_width - 1;
  int b = last - 1;
  while (b >= 0 && !blank(w, w->cell(row, b)[0])) --b;
  // With no blank in the row there is no word to move whole, so the text is split at the edge.
  if (b < 0) {
    scr::write_char(w, ch, -1);
    w->cursor_col = 0;
    ++w->cursor_row;
    return;
  }
  // With a width of 10, "hello wor" fills columns 0 to 8; the next letter finds the blank at b =
  // 5, so len is 9 - 1 - 5 = 3, "wor" moves to columns 0 to 2 below and the letter follows at
  // column 3.
  int len = last - 1 - b;
  for (int k = 0; k < len; ++k) {
    uint8_t* from = w->cell(row, b + 1 + k);
    uint8_t* to = w->cell(row + 1, k);
    to[0] = from[0];
    to[1] = static_cast<uint8_t>(w->default_attr);
    scr::show_cell(w, row + 1, k);
    clear_cell(w, row, b + 1 + k);
  }
  w->cursor_row = static_cast<int16_t>(row + 1);
  w->cursor_col = static_cast<int16_t>(len);
  scr::write_char(w, ch, -1);
}

void teletype_char(WindowRecord* w, int ch) {
  int last = w->log_width - 1;
  if ((w->options & WO_WORDWRAP) && w->cursor_col == last && ch != '\b') {
    wrap_word(w, ch);
    return;
  }
  switch (ch) {
    case '\b':
      if (w->cursor_col == 0) return;
      // Without WO_WRAP a backspace at the last column blanks two cells: in an 80-column window,
      // 79 and then 78.
      if (!(w->options & WO_WRAP) && w->cursor_col == last) clear_cell(w, w->cursor_row, last);
      --w->cursor_col;
      clear_cell(w, w->cursor_row, w->cursor_col);
      break;
    case '\t':
      if (w->cursor_col == last) return;
      // Stops are every 8 columns: from column 5 three blanks are written, from column 8 eight.
      // The last column ends the run early.
      do {
        scr::write_char(w, ' ', -1);
      } while (w->cursor_col % 8 != 0 && w->cursor_col != last);
      break;
    case '\n':
    case '\r':
      clear_cell(w, w->cursor_row, w->cursor_col);
      new_line(w);
      break;
    default:
      scr::write_char(w, ch, -1);
      return;
  }
  scr::place_cursor(w);
}

std::string format(const char* fmt, va_list ap) {
  va_list copy;
  va_copy(copy, ap);
  // The first pass only measures and uses up its argument list, hence the copy; the second pass
  // needs the original list.
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, ap);
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

int vteletype(HWND h, const char* text) {
  int err;
  WindowRecord* w = scr::lookup(h, err);
  if (!w) return scr::fail(err);
  if (!text) return scr::fail(KZ_BADARG);
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) teletype_char(w, *p);
  return scr::fail(KZSUCCESS);
}

int vprintf(HWND h, const char* fmt, ...) {
  if (!fmt) return scr::fail(KZ_BADARG);
  va_list ap;
  va_start(ap, fmt);
  std::string s = format(fmt, ap);
  va_end(ap);
  return vteletype(h, s.c_str());
}

int vprintfat(HWND h, int row, int col, int attr, const char* fmt, ...) {
  if (!fmt) return scr::fail(KZ_BADARG);
  va_list ap;
  va_start(ap, fmt);
  std::string s = format(fmt, ap);
  va_end(ap);
  return vputs(h, row, col, attr, s.c_str());
}
