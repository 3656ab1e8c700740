#include "platform/terminal_renderer.h"

#include <algorithm>

#include "platform/terminal_moves.h"

namespace plat {

namespace {

constexpr int kMaxGap = 12;  // longer gaps never beat a relative move
constexpr size_t kMaxOrdered = 6;  // runs few enough to try orders for
constexpr int kMaxScroll = 3;  // row shifts looked for
constexpr int kScrollWorth = 48;  // changed cells a scroll must save to pay for itself
constexpr size_t kSaveWorth = 6;  // a move this long is worth saving the place it reaches
constexpr int kMoveGuess = 4;  // bytes a short move along a row takes, for planning erases
constexpr Pen kPenAttributes = kPenBlink | kPenBold | kPenUnderline | kPenReverse;

// An erase leaves blanks in the pen's colours and nothing else: no
// underline, no reverse, and the blink or bold of a blank would not show
// on the terminal's copy either, so only plain colours are erased in.
bool erasable(uint32_t k) { return (k & 0xFF) == ' ' && !((k >> 8) & kPenAttributes); }

size_t sgr_size(int from, Pen to, const SgrOptions& how) {
  std::string s;
  append_sgr(from, to, s, how);
  return s.size();
}

size_t csi_n_size(int n, char final) {
  std::string s;
  append_csi_n(n, final, s);
  return s.size();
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

void TerminalRenderer::set_caps(const TerminalCaps& caps) {
  caps_ = caps;
  invalidate();
}

void TerminalRenderer::invalidate() {
  valid_ = false;
  t_.pen = -1;  // whoever wrote meanwhile may have left any pen
  t_.acs = -1;  // or character set
}

void TerminalRenderer::clear_screen(const Frame& f, std::string& out) {
  Pen pen = kResetPen;
  if (caps_.bce && covers_terminal(f)) {
    // A colour that would also fill what lies outside the frame is left to
    // the erases of the rows.
    std::vector<int> blanks(0x1000, 0);
    int most = 0;
    for (uint32_t k : want_)
      if (erasable(k) && ++blanks[k >> 8] > most) {
        most = blanks[k >> 8];
        pen = static_cast<Pen>(k >> 8);
      }
  }
  append_sgr(t_.pen, pen, out, sgr_);
  t_.pen = pen;
  out += "\x1b[H\x1b[2J";
  t_.row = 0;
  t_.col = 0;
  shown_rows_ = f.rows;
  shown_cols_ = f.cols;
  shown_mono_ = f.mono;
  // A cleared cell is a blank in the pen's colours with bce, else in the
  // terminal's own, which is the pen here.
  shown_.assign(static_cast<size_t>(f.rows) * f.cols, key(Look{' ', pen}));
  valid_ = true;
}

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
    const uint32_t* cells = &shown_[static_cast<size_t>(row) * shown_cols_];
    for (int c = t_.col; c < col; ++c) {
      Pen p = static_cast<Pen>(cells[c] >> 8);
      append_sgr(pen, p, gap, sgr_);
      pen = p;
      glyphs_.append(static_cast<uint8_t>(cells[c] & 0xFF), acs, gap);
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
  Pen pen = static_cast<Pen>(k >> 8);
  move_to(row, col, pen, out);
  append_sgr(t_.pen, pen, out, sgr_);
  t_.pen = pen;
  glyphs_.append(static_cast<uint8_t>(k & 0xFF), t_.acs, out);
  shown_[static_cast<size_t>(row) * shown_cols_ + col] = k;
  t_.col = col + 1 >= term_cols_ ? -1 : col + 1;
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
  t_.row = t_.col = 0;  // setting the region homes the cursor
  if (k > 0) {
    move_to(bottom, 0, static_cast<Pen>(t_.pen < 0 ? kResetPen : t_.pen), out);
    out.append(static_cast<size_t>(k), '\n');  // line feeds at the bottom margin scroll the region
  } else {
    move_to(top, 0, static_cast<Pen>(t_.pen < 0 ? kResetPen : t_.pen), out);
    for (int i = 0; i < -k; ++i) out += "\x1bM";  // reverse index at the top margin
  }
  out += "\x1b[r";
  t_.row = t_.col = 0;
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
  size_t n = static_cast<size_t>(f.rows) * f.cols;
  want_.resize(n);
  for (size_t i = 0; i < n; ++i) want_[i] = key(look_of(f.cells[i].ch, f.cells[i].colour, f.mono));
  bool want_cursor = f.cursor_visible && f.cursor_row >= 0 && f.cursor_row < f.rows &&
                     f.cursor_col >= 0 && f.cursor_col < f.cols;
  if (!valid_ || f.rows != shown_rows_ || f.cols != shown_cols_ || f.mono != shown_mono_) {
    State fresh;  // the pen and character set stay as invalidate left them
    fresh.pen = t_.pen;
    fresh.acs = t_.acs;
    t_ = fresh;
    clear_screen(f, out);
    update(f, want_cursor, out);
    return;
  }
  // Most of the screen changed (a colour scheme, a full-screen window): a
  // clear in the commonest blank's colour may be shorter than the changes.
  size_t changed = 0;
  for (size_t i = 0; i < n; ++i) changed += want_[i] != shown_[i];
  if (!caps_.bce || !covers_terminal(f) || changed < n / 2) {
    update(f, want_cursor, out);
    return;
  }
  const State before = t_;
  const std::vector<uint32_t> shown_before = shown_;
  std::string changes;
  update(f, want_cursor, changes);
  const State after_changes = t_;
  t_ = before;
  shown_ = shown_before;
  std::string repaint;
  clear_screen(f, repaint);
  update(f, want_cursor, repaint);
  if (changes.size() <= repaint.size()) {
    t_ = after_changes;  // both leave every cell as the frame
    out += changes;
  } else {
    out += repaint;
  }
}

void TerminalRenderer::find_runs(const Frame& f) {
  runs_.clear();
  for (int r = 0; r < f.rows; ++r) {
    const uint32_t* want = &want_[static_cast<size_t>(r) * f.cols];
    const uint32_t* shown = &shown_[static_cast<size_t>(r) * f.cols];
    size_t row_start = runs_.size();
    for (int c = 0; c < f.cols; ++c) {
      if (shown[c] == want[c]) continue;
      if (runs_.size() > row_start && runs_.back().last == c - 1) runs_.back().last = c;
      else runs_.push_back(Run{r, c, c});
    }
    if (caps_.bce && runs_.size() > row_start) plan_erases(r, f.cols, row_start);
  }
}

void TerminalRenderer::plan_erases(int r, int cols, size_t from) {
  const uint32_t* want = &want_[static_cast<size_t>(r) * cols];
  const uint32_t* shown = &shown_[static_cast<size_t>(r) * cols];
  std::vector<Run> erases;
  for (int c = 0; c < cols;) {
    if (!erasable(want[c])) {
      ++c;
      continue;
    }
    // A stretch of blanks in one pen; its changed cells first..last.
    int a = c;
    while (c < cols && want[c] == want[a]) ++c;
    int b = c - 1, first = a, last = b;
    while (first <= b && shown[first] == want[first]) ++first;
    if (first > b) continue;
    while (shown[last] == want[last]) --last;
    // Painted, each changed blank is a byte, and an unchanged stretch
    // between them is re-sent or moved over.
    int paint = 0, same = 0;
    for (int k = first; k <= last; ++k) {
      if (shown[k] == want[k]) {
        ++same;
        continue;
      }
      paint += 1 + std::min(same, kMoveGuess);
      same = 0;
    }
    Run erase{r, first, last, Erase::kChars};
    int cost;
    if (b == cols - 1 && cols == term_cols_) {
      erase = Run{r, first, cols - 1, Erase::kToLineEnd};
      cost = 3;
    } else if (caps_.ech) {
      cost = static_cast<int>(csi_n_size(last - first + 1, 'X'));
    } else {
      continue;
    }
    // An erase leaves the cursor where it starts: the next change along
    // the row is that much further away.
    int next = c;
    while (next < cols && shown[next] == want[next]) ++next;
    if (next < cols && next > first) {
      cost += static_cast<int>(csi_n_size(next - first, 'C'));
      if (next > last + 1) paint += std::min(next - last - 1, kMoveGuess);
    }
    if (cost < paint) erases.push_back(erase);
  }
  if (erases.empty()) return;
  // The row's runs again: the erases, and the changed cells they leave.
  runs_.resize(from);
  size_t e = 0;
  for (int c = 0; c < cols; ++c) {
    if (e < erases.size() && c == erases[e].first) {
      runs_.push_back(erases[e]);
      c = erases[e++].last;
      continue;
    }
    if (shown[c] == want[c]) continue;
    if (runs_.size() > from && runs_.back().erase == Erase::kNone && runs_.back().last == c - 1) runs_.back().last = c;
    else runs_.push_back(Run{r, c, c});
  }
}

void TerminalRenderer::update(const Frame& f, bool want_cursor, std::string& out) {
  // Hide first, so that the cursor does not travel over the update.
  if (!want_cursor && t_.cursor_on != 0) {
    out += "\x1b[?25l";
    t_.cursor_on = 0;
  }
  scroll_rows(want_, out);
  find_runs(f);
  std::vector<int> order(runs_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (runs_.size() < 2 || runs_.size() > kMaxOrdered) {
    paint(order, f, want_cursor, out);
    glyphs_.end(t_.acs, out);  // what others write is never in line drawing
    return;
  }
  // A few runs (a key typed, a cursor moved): the order matters. Painting
  // the run that ends at the cursor last saves moving the cursor back, and
  // painting the runs in the pen already set first saves a pen change.
  std::vector<std::vector<int>> orders = {order};
  int at_cursor = -1;
  for (size_t i = 0; i < runs_.size(); ++i) {
    const Run& run = runs_[i];
    int end = run.erase == Erase::kNone ? run.last + 1 : run.first;  // where it leaves the cursor
    if (want_cursor && run.row == f.cursor_row && end == f.cursor_col) at_cursor = static_cast<int>(i);
  }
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
      bool same_pen = static_cast<int>(want_[static_cast<size_t>(run.row) * f.cols + run.first] >> 8) == t_.pen;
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
  const State start = t_;
  std::string best;
  State best_state;
  bool first = true;
  for (const std::vector<int>& o : orders) {
    restore_cells();
    t_ = start;
    std::string trial;
    paint(o, f, want_cursor, trial);
    glyphs_.end(t_.acs, trial);
    if (first || trial.size() < best.size()) {
      best = std::move(trial);
      best_state = t_;
      first = false;
    }
  }
  // Every order leaves the same cells; only the pen and cursor differ.
  t_ = best_state;
  out += best;
}

void TerminalRenderer::paint(const std::vector<int>& order, const Frame& f, bool want_cursor, std::string& out) {
  bool saved = false;
  for (int i : order) {
    const Run& run = runs_[i];
    uint32_t* shown = &shown_[static_cast<size_t>(run.row) * f.cols];
    const uint32_t* want = &want_[static_cast<size_t>(run.row) * f.cols];
    Pen pen = static_cast<Pen>(want[run.first] >> 8);
    size_t moved = move_to(run.row, run.first, pen, out);
    append_sgr(t_.pen, pen, out, sgr_);
    t_.pen = pen;
    // A few runs far apart, as a key's update has: the place reached by a
    // long move is saved, with its pen, for the next update to come back
    // to (the status bar's digits change with every key).
    if (caps_.sc_rc && !saved && moved >= kSaveWorth && runs_.size() <= kMaxOrdered) {
      out += "\x1b" "7";
      t_.saved_row = t_.row;
      t_.saved_col = t_.col;
      t_.saved_pen = t_.pen;
      t_.saved_acs = t_.acs;
      saved = true;
    }
    if (run.erase == Erase::kNone) {
      for (int c = run.first; c <= run.last; ++c) put(run.row, c, want[c], out);
      continue;
    }
    if (run.erase == Erase::kToLineEnd) out += "\x1b[K";
    else append_csi_n(run.last - run.first + 1, 'X', out);
    std::copy(want + run.first, want + run.last + 1, shown + run.first);  // the cursor stays
  }
  if (want_cursor) {
    if (t_.cursor_style != f.cursor_style) {
      out += "\x1b[" + std::to_string(f.cursor_style) + " q";
      t_.cursor_style = f.cursor_style;
    }
    move_to(f.cursor_row, f.cursor_col, static_cast<Pen>(t_.pen < 0 ? kResetPen : t_.pen), out);
    if (t_.cursor_on != 1) {
      out += "\x1b[?25h";
      t_.cursor_on = 1;
    }
  }
}

}  // namespace plat
