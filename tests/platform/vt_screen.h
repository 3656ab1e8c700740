// A tiny terminal for tests: interprets exactly the sequences the renderer
// sends (UTF-8 glyphs, CR, LF, BS, cursor moves, erases, the saved cursor,
// SGR with the PC's colours as 256-colour or true-colour values, cursor
// visibility and style) and fails loudly on anything else, including a
// sequence its capabilities do not list. With bce an erase leaves blanks
// in the pen's colours (and none of its other attributes), without it in
// the terminal's own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal_style.h"
#include "platform/terminal_traits.h"

struct VtScreen {
  VtScreen(int rows, int cols, plat::TerminalCaps caps = {});
  // Returns false and sets error on a sequence it does not know.
  bool feed(const std::string& bytes);

  struct Cell {
    uint8_t ch = ' ';  // CP437 byte of the glyph shown
    plat::Pen pen = plat::kResetPen;
  };
  int rows, cols;
  std::vector<Cell> cells;
  int row = 0, col = 0;
  bool wrap_pending = false;
  int top = 0, bottom = 0;  // scrolling region (bottom set by the constructor)
  plat::Pen pen = plat::kResetPen;
  bool cursor_visible = true;
  int cursor_style = 0;
  bool extended_colours = false;  // a 256-colour or true-colour pen came
  plat::TerminalCaps caps;
  struct Saved {
    bool set = false;
    int row = 0, col = 0;
    plat::Pen pen = plat::kResetPen;
  } saved;
  std::string error;
  const Cell& at(int r, int c) const { return cells[static_cast<size_t>(r) * cols + c]; }

 private:
  void print(uint8_t ch);
  // Moves rows top..bottom by n (up when n > 0); uncovered rows get a
  // glyph no frame uses, so a renderer that forgets to repaint them fails.
  void scroll_region(int n);
  bool csi(const std::string& params, char final);
  // Blanks n cells of the current row from col, as an erase leaves them.
  void erase(int row, int col, int n);
  bool sgr(const std::vector<int>& ps);
};
