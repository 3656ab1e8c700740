#include "platform/terminal_moves.h"

namespace plat {

namespace {

std::string cup(int row, int col) {
  std::string s = "\x1b[";
  if (row != 0 || col != 0) s += std::to_string(row + 1);
  if (col != 0) {
    s += ';';
    s += std::to_string(col + 1);
  }
  s += 'H';
  return s;
}

std::string vertical(int dr) {
  std::string s;
  if (dr > 0) {
    if (dr <= 3) s.assign(static_cast<size_t>(dr), '\n');  // raw output: LF only moves down
    else append_csi_n(dr, 'B', s);
  } else if (dr < 0) {
    append_csi_n(-dr, 'A', s);
  }
  return s;
}

std::string horizontal(int dc) {
  std::string s;
  if (dc > 0) {
    append_csi_n(dc, 'C', s);
  } else if (dc < 0) {
    if (dc >= -3) s.assign(static_cast<size_t>(-dc), '\b');
    else append_csi_n(-dc, 'D', s);
  }
  return s;
}

// A carriage return, the vertical move v, then right to col.
std::string from_line_start(const std::string& v, int col) {
  std::string s = "\r" + v;
  if (col > 0) append_csi_n(col, 'C', s);
  return s;
}

void keep_shorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

void append_csi_n(int n, char final, std::string& out) {
  out += "\x1b[";
  if (n != 1) out += std::to_string(n);
  out += final;
}

void append_move(int from_row, int from_col, int row, int col, const TerminalCaps& caps, std::string& out) {
  if (row == from_row && col == from_col) return;
  // On a tie the earlier form stays, so that a terminal without the
  // column-only and row-only forms gets the moves it always got.
  std::string best = cup(row, col);
  if (from_row >= 0) {
    std::string v = vertical(row - from_row);
    if (from_col >= 0) keep_shorter(best, v + horizontal(col - from_col));
    // CR first also leaves a pending wrap behind.
    keep_shorter(best, from_line_start(v, col));
    std::string column;
    if (caps.hpa && col > 0) append_csi_n(col + 1, 'G', column);  // also ends a pending wrap
    if (!column.empty()) keep_shorter(best, column + v);
    if (caps.vpa && row != from_row) {
      std::string r;
      append_csi_n(row + 1, 'd', r);
      if (from_col >= 0) keep_shorter(best, r + horizontal(col - from_col));
      keep_shorter(best, from_line_start(r, col));
    }
  }
  out += best;
}

}  // namespace plat
