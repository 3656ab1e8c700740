#include "platform/terminal_renderer.h"

#include <algorithm>


namespace plat {

namespace {

constexpr int kMaxGap = 12;  // longer gaps never beat a relative move
constexpr size_t kMaxOrdered = 6;  // runs few enough to try orders for
constexpr int kMaxScroll = 3;  // row shifts looked for
constexpr int kScrollWorth = 48;  // changed cells a scroll must save to pay for itself

void csi_n(int n, char final, std::string& out) {
  out += "\x1b[";
  if (n != 1) out += std::to_string(n);
  out += final;
}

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
    else csi_n(dr, 'B', s);
  } else if (dr < 0) {
    csi_n(-dr, 'A', s);
  }
  return s;
}

std::string horizontal(int dc) {
  std::string s;
  if (dc > 0) {
    csi_n(dc, 'C', s);
  } else if (dc < 0) {
    if (dc >= -3) s.assign(static_cast<size_t>(-dc), '\b');
    else csi_n(-dc, 'D', s);
  }
  return s;
}

void keep_shorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

int cursor_style_for_shape(int start, int end) {
  if (start & 0x20) return 0;
  start &= 0x1F;
  end &= 0x1F;
  // A 43/50-line shape may read as 6..0: the end wraps to the cell bottom.
  if (end < start && end == 0) end = 7;
  if (end < start) return 2;  // split shapes cover the cell: block
  return end - start + 1 <= 2 ? 4 : 2;  // steady underline : steady block
}

void TerminalRenderer::set_terminal_size(int rows, int cols) {
  if (rows != term_rows_ || cols != term_cols_) {
    term_rows_ = rows;
    term_cols_ = cols;
    invalidate();
  }
}

void TerminalRenderer::set_palette(Palette palette) {
  if (palette == sgr_.palette) return;
  sgr_.palette = palette;
  invalidate();
}

void TerminalRenderer::set_glyph_encoding(const GlyphEncoding& glyphs) {
  glyphs_ = glyphs;
  invalidate();
}

void TerminalRenderer::invalidate() {
  valid_ = false;
  pen_ = -1;  // whoever wrote meanwhile may have left any pen
  acs_ = -1;  // or character set
}

void TerminalRenderer::clear_screen(const Frame& f, std::string& out) {
  append_sgr(pen_, kResetPen, out, sgr_);
  pen_ = kResetPen;
  out += "\x1b[H\x1b[2J";
  cur_row_ = 0;
  cur_col_ = 0;
  shown_rows_ = f.rows;
  shown_cols_ = f.cols;
  shown_mono_ = f.mono;
  // A cleared cell is a blank in the terminal's own colours.
  shown_.assign(static_cast<size_t>(f.rows) * f.cols, key(Look{' ', kResetPen}));
  valid_ = true;
}

void TerminalRenderer::move_to(int row, int col, Pen next_pen, std::string& out) {
  if (row == cur_row_ && col == cur_col_) return;
  std::string best = cup(row, col);
  if (cur_row_ >= 0) {
    std::string v = vertical(row - cur_row_);
    if (cur_col_ >= 0) keep_shorter(best, v + horizontal(col - cur_col_));
    // CR first also leaves a pending wrap behind.
    std::string cr = "\r" + v;
    if (col > 0) csi_n(col, 'C', cr);
    keep_shorter(best, std::move(cr));
  }
  // Re-sending the unchanged cells of a short gap may be shorter still;
  // it also moves the pen, so the pen change the next cell needs counts.
  if (row == cur_row_ && cur_col_ >= 0 && col > cur_col_ && col - cur_col_ <= kMaxGap) {
    std::string gap;
    int pen = pen_;
    int acs = acs_;
    const uint32_t* cells = &shown_[static_cast<size_t>(row) * shown_cols_];
    for (int c = cur_col_; c < col; ++c) {
      Pen p = static_cast<Pen>(cells[c] >> 8);
      append_sgr(pen, p, gap, sgr_);
      pen = p;
      glyphs_.append(static_cast<uint8_t>(cells[c] & 0xFF), acs, gap);
    }
    std::string after_gap, after_move;
    append_sgr(pen, next_pen, after_gap, sgr_);
    append_sgr(pen_, next_pen, after_move, sgr_);
    if (gap.size() + after_gap.size() < best.size() + after_move.size()) {
      out += gap;
      pen_ = pen;
      acs_ = acs;
      cur_col_ = col;
      return;
    }
  }
  out += best;
  cur_row_ = row;
  cur_col_ = col;
}

void TerminalRenderer::put(int row, int col, uint32_t k, std::string& out) {
  Pen pen = static_cast<Pen>(k >> 8);
  move_to(row, col, pen, out);
  append_sgr(pen_, pen, out, sgr_);
  pen_ = pen;
  glyphs_.append(static_cast<uint8_t>(k & 0xFF), acs_, out);
  shown_[static_cast<size_t>(row) * shown_cols_ + col] = k;
  cur_col_ = col + 1 >= term_cols_ ? -1 : col + 1;
}

void TerminalRenderer::scroll_rows(const std::vector<uint32_t>& want, std::string& out) {
  const int rows = shown_rows_, cols = shown_cols_;
  auto row_of = [cols](const std::vector<uint32_t>& v, int r) { return v.data() + static_cast<size_t>(r) * cols; };
  std::vector<int> changed(static_cast<size_t>(rows), 0);
  for (int r = 0; r < rows; ++r) {
    const uint32_t* w = row_of(want, r);
    const uint32_t* s = row_of(shown_, r);
    for (int c = 0; c < cols; ++c) changed[r] += w[c] != s[c];
  }
  int total = 0;
  for (int n : changed) total += n;
  if (total <= kScrollWorth) return;
  // For each shift k, the block of rows a..b where scrolling by k leaves the
  // fewest cells to paint. The rows need not match whole: a window beside
  // another (the tool palette) scrolls with its neighbour's cells, which
  // are then painted back.
  int best_gain = kScrollWorth, best_k = 0, best_a = 0, best_b = -1;
  std::vector<int> prefix(static_cast<size_t>(rows) + 1, 0);
  for (int k = -kMaxScroll; k <= kMaxScroll; ++k) {
    if (k == 0) continue;
    int lo = k > 0 ? 0 : -k, hi = k > 0 ? rows - 1 - k : rows - 1;  // rows that can take row r + k
    if (lo > hi) continue;
    for (int r = lo; r <= hi; ++r) {
      const uint32_t* w = row_of(want, r);
      const uint32_t* s = row_of(shown_, r + k);
      int after = 0;
      for (int c = 0; c < cols; ++c) after += w[c] != s[c];
      prefix[r + 1] = prefix[r] + changed[r] - after;
    }
    for (int a = lo; a <= hi; ++a) {
      if (prefix[a + 1] - prefix[a] <= 0) continue;  // a block starts with a gaining row
      for (int b = a; b <= hi; ++b) {
        int net = prefix[b + 1] - prefix[a];
        if (net <= best_gain) continue;
        // The rows the scroll uncovers must be painted again, whole.
        int first = k > 0 ? b + 1 : a + k, last = k > 0 ? b + k : a - 1;
        for (int u = first; u <= last; ++u) net -= cols - changed[u];
        if (net > best_gain) {
          best_gain = net;
          best_k = k;
          best_a = a;
          best_b = b;
        }
      }
    }
  }
  if (best_k == 0) return;
  // Contents move up by k (k > 0) within top..bottom, or down by -k.
  int k = best_k;
  int top = k > 0 ? best_a : best_a + k;
  int bottom = k > 0 ? best_b + k : best_b;
  out += "\x1b[" + std::to_string(top + 1) + ';' + std::to_string(bottom + 1) + 'r';
  cur_row_ = cur_col_ = 0;  // setting the region homes the cursor
  if (k > 0) {
    move_to(bottom, 0, static_cast<Pen>(pen_ < 0 ? kResetPen : pen_), out);
    out.append(static_cast<size_t>(k), '\n');  // line feeds at the bottom margin scroll the region
  } else {
    move_to(top, 0, static_cast<Pen>(pen_ < 0 ? kResetPen : pen_), out);
    for (int i = 0; i < -k; ++i) out += "\x1bM";  // reverse index at the top margin
  }
  out += "\x1b[r";
  cur_row_ = cur_col_ = 0;
  // The terminal's copy moves the same way; uncovered rows show blanks of
  // a colour that depends on the terminal, so they count as unknown.
  if (k > 0) {
    for (int r = top; r <= bottom - k; ++r) std::copy_n(row_of(shown_, r + k), cols, shown_.begin() + static_cast<long>(r) * cols);
    std::fill(shown_.begin() + static_cast<long>(bottom - k + 1) * cols, shown_.begin() + static_cast<long>(bottom + 1) * cols, kUnknown);
  } else {
    for (int r = bottom; r >= top - k; --r) std::copy_n(row_of(shown_, r + k), cols, shown_.begin() + static_cast<long>(r) * cols);
    std::fill(shown_.begin() + static_cast<long>(top) * cols, shown_.begin() + static_cast<long>(top - k) * cols, kUnknown);
  }
}

void TerminalRenderer::render(const Frame& f, std::string& out) {
  if (!valid_ || f.rows != shown_rows_ || f.cols != shown_cols_ || f.mono != shown_mono_) {
    cur_row_ = cur_col_ = -1;
    cursor_on_ = -1;
    cursor_style_ = -1;
    clear_screen(f, out);
  }
  bool want_cursor = f.cursor_visible && f.cursor_row >= 0 && f.cursor_row < f.rows &&
                     f.cursor_col >= 0 && f.cursor_col < f.cols;
  // Hide first, so that the cursor does not travel over the update.
  if (!want_cursor && cursor_on_ != 0) {
    out += "\x1b[?25l";
    cursor_on_ = 0;
  }
  size_t n = static_cast<size_t>(f.rows) * f.cols;
  want_.resize(n);
  for (size_t i = 0; i < n; ++i) want_[i] = key(look_of(f.cells[i].ch, f.cells[i].colour, f.mono));
  scroll_rows(want_, out);
  // The changed cells, as runs along the rows.
  runs_.clear();
  for (int r = 0; r < f.rows; ++r) {
    const uint32_t* want = &want_[static_cast<size_t>(r) * f.cols];
    const uint32_t* shown = &shown_[static_cast<size_t>(r) * f.cols];
    for (int c = 0; c < f.cols; ++c) {
      if (shown[c] == want[c]) continue;
      if (!runs_.empty() && runs_.back().row == r && runs_.back().last == c - 1) runs_.back().last = c;
      else runs_.push_back(Run{r, c, c});
    }
  }
  std::vector<int> order(runs_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (runs_.size() < 2 || runs_.size() > kMaxOrdered) {
    paint(order, f, want_cursor, out);
    glyphs_.end(acs_, out);  // what others write is never in line drawing
    return;
  }
  // A few runs (a key typed, a cursor moved): the order matters. Painting
  // the run that ends at the cursor last saves moving the cursor back, and
  // painting the runs in the pen already set first saves a pen change.
  std::vector<std::vector<int>> orders = {order};
  int at_cursor = -1;
  for (size_t i = 0; i < runs_.size(); ++i)
    if (want_cursor && runs_[i].row == f.cursor_row && runs_[i].last + 1 == f.cursor_col) at_cursor = static_cast<int>(i);
  auto cursor_last = [&](std::vector<int> o) {
    if (at_cursor >= 0) {
      o.erase(std::find(o.begin(), o.end(), at_cursor));
      o.push_back(at_cursor);
    }
    return o;
  };
  orders.push_back(cursor_last(order));
  std::vector<int> pen_first;
  for (int pass = 0; pass < 2; ++pass)
    for (int i : order) {
      const Run& run = runs_[i];
      bool same_pen = static_cast<int>(want_[static_cast<size_t>(run.row) * f.cols + run.first] >> 8) == pen_;
      if (same_pen == (pass == 0)) pen_first.push_back(i);
    }
  orders.push_back(cursor_last(pen_first));
  // Try each order from the same state and keep the shortest.
  std::vector<uint32_t> old_cells;
  for (const Run& run : runs_)
    for (int c = run.first; c <= run.last; ++c) old_cells.push_back(shown_[static_cast<size_t>(run.row) * f.cols + c]);
  auto restore_cells = [&] {
    size_t k = 0;
    for (const Run& run : runs_)
      for (int c = run.first; c <= run.last; ++c) shown_[static_cast<size_t>(run.row) * f.cols + c] = old_cells[k++];
  };
  const int pen0 = pen_, row0 = cur_row_, col0 = cur_col_, on0 = cursor_on_, style0 = cursor_style_, acs0 = acs_;
  std::string best;
  int best_pen = 0, best_row = 0, best_col = 0, best_on = 0, best_style = 0;
  bool first = true;
  for (const std::vector<int>& o : orders) {
    restore_cells();
    pen_ = pen0, cur_row_ = row0, cur_col_ = col0, cursor_on_ = on0, cursor_style_ = style0, acs_ = acs0;
    std::string trial;
    paint(o, f, want_cursor, trial);
    glyphs_.end(acs_, trial);
    if (first || trial.size() < best.size()) {
      best = std::move(trial);
      best_pen = pen_, best_row = cur_row_, best_col = cur_col_, best_on = cursor_on_, best_style = cursor_style_;
      first = false;
    }
  }
  // Every order leaves the same cells; only the pen and cursor differ.
  pen_ = best_pen, cur_row_ = best_row, cur_col_ = best_col, cursor_on_ = best_on, cursor_style_ = best_style;
  acs_ = 0;
  out += best;
}

void TerminalRenderer::paint(const std::vector<int>& order, const Frame& f, bool want_cursor, std::string& out) {
  for (int i : order) {
    const Run& run = runs_[i];
    for (int c = run.first; c <= run.last; ++c) put(run.row, c, want_[static_cast<size_t>(run.row) * f.cols + c], out);
  }
  if (want_cursor) {
    if (cursor_style_ != f.cursor_style) {
      out += "\x1b[" + std::to_string(f.cursor_style) + " q";
      cursor_style_ = f.cursor_style;
    }
    move_to(f.cursor_row, f.cursor_col, static_cast<Pen>(pen_ < 0 ? kResetPen : pen_), out);
    if (cursor_on_ != 1) {
      out += "\x1b[?25h";
      cursor_on_ = 1;
    }
  }
}

}  // namespace plat
