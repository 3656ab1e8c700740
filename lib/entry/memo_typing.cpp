// Typing and deleting in a memo window, with and without word wrap.
#include <string>

#include "lib/entry/memo_internal.h"

namespace memo {

int MemoText::last_used(int row) const {
  for (int c = cols() - 1; c >= 0; --c)
    if (at(row, c) != clear()) return c;
  return -1;
}

int MemoText::last_nonblank(int row) const {
  for (int c = cols() - 1; c >= 0; --c)
    if (!blank(row, c)) return c;
  return -1;
}

int MemoText::text_end_row() const {
  for (int r = rows() - 1; r >= 0; --r)
    if (last_used(r) >= 0) return r;
  return 0;
}

void MemoText::open_row(int from) {
  for (int r = rows() - 1; r > from; --r)
    for (int c = 0; c < cols(); ++c) put(r, c, at(r - 1, c));
  for (int c = 0; c < cols(); ++c) put(from, c, clear());
}

void MemoText::close_row(int row) {
  for (int r = row; r + 1 < rows(); ++r)
    for (int c = 0; c < cols(); ++c) put(r, c, at(r + 1, c));
  for (int c = 0; c < cols(); ++c) put(rows() - 1, c, clear());
}

namespace {

bool is_blank(const MemoText& m, int ch) { return ch == ' ' || ch == m.clear(); }

std::string row_text(const MemoText& m, int row) {
  std::string s;
  for (int c = 0; c < m.cols(); ++c) s += static_cast<char>(m.at(row, c));
  return s;
}

void set_row(MemoText& m, int row, const std::string& s) {
  for (int c = 0; c < m.cols(); ++c)
    m.put(row, c, c < static_cast<int>(s.size()) ? static_cast<uint8_t>(s[static_cast<size_t>(c)]) : m.clear());
}

// Clear cells at the end of a row.
int free_at_end(const MemoText& m, int row) { return m.cols() - 1 - m.last_used(row); }

// Word wrap, after the character went in: `line` is the cursor's row, one
// cell longer than the window when insertion pushed a character past its
// edge; the cursor column is just after the typed character. Moves the
// row's last word to the start of the next row when it touches the edge.
// False when that would push text out of the window (nothing changed).
bool wrap_line(MemoText& m, Cursor& cur, std::string line, bool force) {
  int cols = m.cols();
  bool overflow = static_cast<int>(line.size()) > cols;
  bool touches = overflow || !is_blank(m, static_cast<uint8_t>(line[static_cast<size_t>(cols - 1)]));
  if (!(force || touches) || cur.row + 1 >= m.rows()) {
    if (overflow) return false;  // the last row cannot give its text away
    set_row(m, cur.row, line);
    if (cur.col >= cols) cur.col = cols - 1;
    return true;
  }
  int end = static_cast<int>(line.size());
  while (end > 0 && is_blank(m, static_cast<uint8_t>(line[static_cast<size_t>(end - 1)]))) --end;
  int start = end;
  while (start > 0 && !is_blank(m, static_cast<uint8_t>(line[static_cast<size_t>(start - 1)]))) --start;
  if (start == 0) return false;  // no blank to break at
  std::string word = line.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  int len = static_cast<int>(word.size());
  int next = cur.row + 1;
  bool need_row = free_at_end(m, next) < len + 1 && !m.row_empty(next);
  if (need_row && m.last_used(m.rows() - 1) >= 0) return false;  // the last row would be lost
  for (int i = start; i < static_cast<int>(line.size()); ++i) line[static_cast<size_t>(i)] = static_cast<char>(m.clear());
  line.resize(static_cast<size_t>(cols));
  set_row(m, cur.row, line);
  if (need_row) m.open_row(next);
  std::string below = row_text(m, next);
  std::string joined = word;
  if (!m.row_empty(next)) joined += static_cast<char>(m.clear()) + below;
  set_row(m, next, joined);
  if (cur.col >= start) {
    cur.row = next;
    cur.col = cur.col - start;
  }
  if (cur.col >= cols) cur.col = cols - 1;
  return true;
}

}  // namespace

bool type_char(MemoText& m, Cursor& cur, int ch, bool insert, bool wrap) {
  int rows = m.rows(), cols = m.cols();
  if (!wrap) {
    int n = rows * cols, at = cur.row * cols + cur.col;
    if (insert) {
      // Text pushed past the window's last cell would be lost.
      if (m.at(rows - 1, cols - 1) != m.clear()) return false;
      for (int i = n - 1; i > at; --i) m.put(i / cols, i % cols, m.at((i - 1) / cols, (i - 1) % cols));
    }
    m.put(cur.row, cur.col, ch);
    if (at + 1 < n) {
      cur.row = (at + 1) / cols;
      cur.col = (at + 1) % cols;
    }
    return true;
  }
  bool has_blank = false;
  for (int c = 0; c < cols - 1 && !has_blank; ++c) has_blank = m.blank(cur.row, c);
  if (!has_blank) return false;
  bool at_edge = cur.col == cols - 1;
  std::string line = row_text(m, cur.row);
  if (insert) {
    line.insert(static_cast<size_t>(cur.col), 1, static_cast<char>(ch));
    // A blank pushed past the edge carries nothing.
    if (is_blank(m, static_cast<uint8_t>(line.back()))) line.pop_back();
  } else {
    line[static_cast<size_t>(cur.col)] = static_cast<char>(ch);
  }
  Cursor after{cur.row, cur.col + 1};
  // Overwriting wraps only a word ended in the last column; inserting also
  // when the row's text reaches its edge.
  bool force = at_edge && !is_blank(m, ch);
  if (!insert && !force) {
    set_row(m, cur.row, line);
  } else if (!wrap_line(m, after, line, force)) {
    return false;
  }
  if (after.row == cur.row && at_edge) {
    // Past the last column: on to the next row, not past the last cell.
    after = cur.row + 1 < rows ? Cursor{cur.row + 1, 0} : Cursor{cur.row, cols - 1};
  }
  if (after.col >= cols) after.col = cols - 1;
  cur = after;
  return true;
}

bool delete_char(MemoText& m, Cursor& cur, bool wrap) {
  int rows = m.rows(), cols = m.cols();
  if (!wrap) {
    // The text from the cursor to its end moves one cell left.
    int end = m.text_end_row() * cols + m.last_used(m.text_end_row());
    int at = cur.row * cols + cur.col;
    if (end < at) return false;
    for (int i = at; i < end; ++i) m.put(i / cols, i % cols, m.at((i + 1) / cols, (i + 1) % cols));
    m.put(end / cols, end % cols, m.clear());
    return true;
  }
  int last = m.last_nonblank(cur.row);
  if (last < cur.col) {
    if (cur.col < cols && m.at(cur.row, cur.col) == m.clear()) {
      // Nothing under the cursor: only the pulling-up below applies.
    } else {
      m.put(cur.row, cur.col, m.clear());
    }
  } else {
    for (int c = cur.col; c < last; ++c) m.put(cur.row, c, m.at(cur.row, c + 1));
    m.put(cur.row, last, m.clear());
  }
  int next = cur.row + 1;
  if (next >= rows || cur.row >= m.text_end_row()) return true;
  if (m.row_empty(next)) return true;
  // Pull the next row's first word up when it fits after one clear cell.
  int used = m.last_nonblank(cur.row);
  int room = cols - (used + 1);
  std::string below = row_text(m, next);
  int start = 0;
  while (start < cols && is_blank(m, static_cast<uint8_t>(below[static_cast<size_t>(start)]))) ++start;
  int end = start;
  while (end < cols && !is_blank(m, static_cast<uint8_t>(below[static_cast<size_t>(end)]))) ++end;
  int len = end - start;
  if (len >= room - 1) return true;
  int at = used < 0 ? 0 : used + 2;
  for (int i = 0; i < len; ++i) m.put(cur.row, at + i, static_cast<uint8_t>(below[static_cast<size_t>(start + i)]));
  int rest = end;
  while (rest < cols && is_blank(m, static_cast<uint8_t>(below[static_cast<size_t>(rest)]))) ++rest;
  if (rest >= cols || m.last_nonblank(next) < rest) {
    m.close_row(next);  // nothing else was there: the rows below move up
  } else {
    set_row(m, next, below.substr(static_cast<size_t>(rest)));
  }
  return true;
}

bool backspace(MemoText& m, Cursor& cur, bool wrap) {
  if (wrap) {
    if (cur.col == 0) return false;
    --cur.col;
    return delete_char(m, cur, true);
  }
  if (cur.row > 0 || cur.col > 0) {
    if (cur.col > 0) {
      --cur.col;
    } else {
      --cur.row;
      cur.col = m.cols() - 1;
    }
  }
  return delete_char(m, cur, false);
}

void clear_to_end(MemoText& m, const Cursor& cur) {
  for (int c = cur.col; c < m.cols(); ++c) m.put(cur.row, c, m.clear());
}

int end_column(const MemoText& m, int row) {
  int last = m.last_used(row);
  if (last <= 0) return 0;
  return last + 1 >= m.cols() ? m.cols() - 1 : last + 1;
}

}  // namespace memo
