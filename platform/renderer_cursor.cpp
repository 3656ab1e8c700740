// The renderer's cursor: the shortest route to the next cell to paint, and
// a cell painted there.
#include "platform/terminal_moves.h"
#include "platform/terminal_renderer.h"

namespace plat {

namespace {

constexpr int kMaxGap = 12;  // longer gaps never beat a relative move

size_t sgr_size(int from, Pen to, const SgrOptions& how) {
  std::string s;
  append_sgr(from, to, s, how);
  return s.size();
}

}  // namespace

size_t TerminalRenderer::move_to(int row, int col, Pen next_pen, std::string& out) {
  if (row == t_.row && col == t_.col) return 0;
  std::string best;
  append_move(t_.row, t_.col, row, col, caps_, best);
  size_t best_cost = best.size() + sgr_size(t_.pen, next_pen, sgr_);
  // ESC 8 goes back to the saved place and its pen: a place painted again
  // and again far from the cursor (a status bar's digits) costs two bytes.
  bool restore = false;
  if (caps_.sc_rc && t_.saved_row >= 0) {
    std::string back = "\x1b" "8";
    append_move(t_.saved_row, t_.saved_col, row, col, caps_, back);
    size_t cost = back.size() + sgr_size(t_.saved_pen, next_pen, sgr_);
    if (cost < best_cost) {
      best = std::move(back);
      best_cost = cost;
      restore = true;
    }
  }
  // Re-sending the unchanged cells of a short gap may be shorter still;
  // it also moves the pen, so the pen change the next cell needs counts.
  if (row == t_.row && t_.col >= 0 && col > t_.col && col - t_.col <= kMaxGap) {
    std::string gap;
    int pen = t_.pen;
    int acs = t_.acs;
    const uint32_t* cells = shown_row(row);
    for (int c = t_.col; c < col; ++c) {
      Pen p = pen_of(cells[c]);
      append_sgr(pen, p, gap, sgr_);
      pen = p;
      glyphs_.append(glyph_of(cells[c]), acs, gap);
    }
    if (gap.size() + sgr_size(pen, next_pen, sgr_) < best_cost) {
      out += gap;
      t_.pen = pen;
      t_.acs = acs;
      t_.col = col;
      return 0;
    }
  }
  out += best;
  t_.row = row;
  t_.col = col;
  if (!restore) return best.size();
  t_.pen = t_.saved_pen;
  t_.acs = t_.saved_acs;
  return 0;
}

void TerminalRenderer::put(int row, int col, uint32_t k, std::string& out) {
  Pen pen = pen_of(k);
  move_to(row, col, pen, out);
  append_sgr(t_.pen, pen, out, sgr_);
  t_.pen = pen;
  glyphs_.append(glyph_of(k), t_.acs, out);
  shown_row(row)[col] = k;
  t_.col = col + 1 >= term_cols_ ? -1 : col + 1;
}

}  // namespace plat
