// The renderer's frame: what the terminal shows is either brought to the
// frame by its changes or cleared and painted again, whichever is shorter;
// a few changed runs are painted in the order that sends the least.
#include "platform/terminal_renderer.h"

#include <algorithm>

#include "platform/terminal_moves.h"

namespace plat {

namespace {

constexpr size_t kMaxOrdered = 6;  // runs few enough to try orders for
constexpr size_t kSaveWorth = 6;  // a move this long is worth saving the place it reaches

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
      if (erasable(k) && ++blanks[pen_of(k)] > most) {
        most = blanks[pen_of(k)];
        pen = pen_of(k);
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

void TerminalRenderer::update(const Frame& f, bool want_cursor, std::string& out) {
  // Hide first, so that the cursor does not travel over the update.
  if (!want_cursor && t_.cursor_on != 0) {
    out += "\x1b[?25l";
    t_.cursor_on = 0;
  }
  scroll_rows(out);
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
      bool same_pen = pen_of(want_row(run.row)[run.first]) == t_.pen;
      if (same_pen == (pass == 0)) pen_first.push_back(i);
    }
  orders.push_back(cursor_last(pen_first));
  // Try each order from the same state and keep the shortest.
  std::vector<uint32_t> old_cells;
  for (const Run& run : runs_)
    old_cells.insert(old_cells.end(), shown_row(run.row) + run.first, shown_row(run.row) + run.last + 1);
  auto restore_cells = [&] {
    size_t k = 0;
    for (const Run& run : runs_)
      for (int c = run.first; c <= run.last; ++c) shown_row(run.row)[c] = old_cells[k++];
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
    uint32_t* shown = shown_row(run.row);
    const uint32_t* want = want_row(run.row);
    Pen pen = pen_of(want[run.first]);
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
    move_to(f.cursor_row, f.cursor_col, pen_now(), out);
    if (t_.cursor_on != 1) {
      out += "\x1b[?25h";
      t_.cursor_on = 1;
    }
  }
}

}  // namespace plat
