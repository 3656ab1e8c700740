// Shared inside the memo field implementation: the text operations on a
// memo window's cells (pure apart from the cells themselves).
#pragma once
#include <string>

#include "casement/screen.h"

namespace memo {

// The memo window's cells seen as text. Only characters move; each cell
// keeps its attribute.
class MemoText {
 public:
  explicit MemoText(WindowRecord* w) : w_(w) {}
  int rows() const { return w_->log_height; }
  int cols() const { return w_->log_width; }
  int clear() const { return static_cast<uint8_t>(w_->clear_char); }
  int at(int row, int col) const { return w_->cell(row, col)[0]; }
  void put(int row, int col, int ch) { w_->cell(row, col)[0] = static_cast<uint8_t>(ch); }
  // A blank holds a space or the clear character.
  bool blank(int row, int col) const { return at(row, col) == ' ' || at(row, col) == clear(); }
  // Last column of the row not holding the clear character (-1: none).
  int last_used(int row) const;
  // Last column of the row that is not blank (-1: none).
  int last_nonblank(int row) const;
  // Row of the end of the text (last cell not holding the clear
  // character); 0 when the memo is empty.
  int text_end_row() const;
  bool row_empty(int row) const { return last_nonblank(row) < 0; }
  // Moves rows [from, last) down one; the last row's text is lost.
  void open_row(int from);
  // Moves rows (row, last] up one; the last row becomes clear.
  void close_row(int row);

 private:
  WindowRecord* w_;
};

struct Cursor {
  int row = 0, col = 0;
};

// Types a character at the cursor. False (nothing changed) when it is
// refused: a word-wrapped row without a blank to break at, or text that
// would be pushed out of the window.
bool type_char(MemoText& m, Cursor& cur, int ch, bool insert, bool wrap);
// Backspace and Del. False when nothing was deleted.
bool backspace(MemoText& m, Cursor& cur, bool wrap);
bool delete_char(MemoText& m, Cursor& cur, bool wrap);
// Ctrl-K: the row from the cursor to its end becomes clear.
void clear_to_end(MemoText& m, const Cursor& cur);
// The End key's column.
int end_column(const MemoText& m, int row);

}  // namespace memo
