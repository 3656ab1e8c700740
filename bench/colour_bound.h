// The colour-aware bound the renderer benchmark measures against: what a
// painter that knows the terminal's sequences needs at least for each
// update. It sends the changed glyphs, a stretch of blanks in one colour
// as an erase where the terminal erases in colour (bce) and that is
// shorter, one cursor move to each run of changed cells (the shortest the
// terminal has, from where the last run ended), an attribute change where
// the attribute changes, and the cursor placed once. Where it is shorter,
// it first scrolls a block of rows the terminal shows up to three rows
// higher or lower, or clears the screen in the commonest blank's colour.
// The first frame always clears.
//
// An unchanged gap between two runs of a row may be re-sent instead of
// moved over. The bound does not reorder runs or come back to a saved
// place: a renderer that does may go below it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bench_frames.h"
#include "platform/cp437.h"
#include "platform/terminal_moves.h"
#include "platform/terminal_style.h"
#include "platform/terminal_traits.h"

namespace bench {

class ColourBound {
 public:
  explicit ColourBound(const plat::TerminalCaps& caps) : caps_(caps) {}

  // The bytes of the update from the last frame to s.
  size_t next(const Screen& s) {
    std::vector<plat::Look> want(kRows * kCols);
    for (size_t i = 0; i < want.size(); ++i) want[i] = plat::look_of(s.cells[i].ch, s.cells[i].colour, false);
    State best = state_;
    size_t best_bytes = clear_screen(want, best) + update(want, s, best);
    if (!state_.shown.empty()) {
      for (int k = -3; k <= 3; ++k) {
        State st = state_;
        size_t bytes = k == 0 ? 0 : scroll(want, k, st);
        if (bytes == SIZE_MAX) continue;
        bytes += update(want, s, st);
        if (bytes < best_bytes) best_bytes = bytes, best = std::move(st);
      }
    }
    state_ = std::move(best);
    return best_bytes;
  }

 private:
  struct State {
    std::vector<plat::Look> shown;  // empty: not known
    int pen = -1, row = -1, col = -1, cursor_on = -1;
  };

  static bool blank(const plat::Look& l) {
    return l.glyph == ' ' && !(l.pen & (plat::kPenBlink | plat::kPenBold | plat::kPenUnderline | plat::kPenReverse));
  }
  size_t sgr(int from, plat::Pen to) const {
    std::string s;
    plat::append_sgr(from, to, s);
    return s.size();
  }
  size_t move(const State& st, int row, int col) const {
    std::string s;
    plat::append_move(st.row, st.col, row, col, caps_, s);
    return s.size();
  }
  // A move there, or re-sending the unchanged cells between when that is
  // shorter (the pen change they cost counted); pen then is what they
  // leave for the cell at (row, col).
  size_t reach(State& st, int row, int col, plat::Pen next) const {
    size_t moved = move(st, row, col) + sgr(st.pen, next);
    if (row != st.row || st.col < 0 || col <= st.col) return moved - sgr(st.pen, next);
    size_t gap = 0;
    int pen = st.pen;
    for (int c = st.col; c < col; ++c) {
      const plat::Look& l = st.shown[row * kCols + c];
      gap += sgr(pen, l.pen) + plat::cp437_utf8(l.glyph).size();
      pen = l.pen;
    }
    if (gap + sgr(pen, next) >= moved) return moved - sgr(st.pen, next);
    st.pen = pen;
    return gap;
  }
  static size_t csi(int n, char final) {
    std::string s;
    plat::append_csi_n(n, final, s);
    return s.size();
  }

  // CSI H CSI 2 J in the commonest blank's colour (with bce), else in the
  // terminal's own.
  size_t clear_screen(const std::vector<plat::Look>& want, State& st) const {
    plat::Pen pen = plat::kResetPen;
    if (caps_.bce) {
      std::vector<int> count(0x1000, 0);
      int most = 0;
      for (const plat::Look& l : want)
        if (blank(l) && ++count[l.pen] > most) {
          most = count[l.pen];
          pen = l.pen;
        }
    }
    size_t bytes = sgr(st.pen, pen) + 7;
    st.pen = pen;
    st.row = st.col = 0;
    st.shown.assign(want.size(), plat::Look{' ', pen});
    return bytes;
  }

  // Scrolls the block of rows that shifted by k (want row r is shown row
  // r + k) makes the most cells right, with a scrolling region; SIZE_MAX
  // when no block gains.
  size_t scroll(const std::vector<plat::Look>& want, int k, State& st) const {
    int best_gain = 0, best_a = 0, best_b = -1;
    int sum = 0, a = 0;
    for (int r = 0; r < kRows; ++r) {
      if (r + k < 0 || r + k >= kRows) {
        sum = 0;
        a = r + 1;
        continue;
      }
      int gain = 0;
      for (int c = 0; c < kCols; ++c)
        gain += (want[r * kCols + c] == st.shown[(r + k) * kCols + c]) - (want[r * kCols + c] == st.shown[r * kCols + c]);
      if (sum <= 0) sum = 0, a = r;
      sum += gain;
      if (sum > best_gain) best_gain = sum, best_a = a, best_b = r;
    }
    if (best_b < 0) return SIZE_MAX;
    int top = k > 0 ? best_a : best_a + k, bottom = k > 0 ? best_b + k : best_b;
    size_t bytes = ("\x1b[" + std::to_string(top + 1) + ";" + std::to_string(bottom + 1) + "r").size();
    State home = st;
    home.row = home.col = 0;  // where setting the region leaves the cursor
    bytes += move(home, k > 0 ? bottom : top, 0) + (k > 0 ? k : -2 * k) + 3;  // LF or ESC M each, CSI r
    st.row = st.col = 0;
    // The rows the scroll uncovers show blanks of a colour that depends on
    // the terminal.
    std::vector<plat::Look> was = st.shown;
    for (int r = top; r <= bottom; ++r)
      for (int c = 0; c < kCols; ++c) {
        int from = r + k;
        st.shown[r * kCols + c] = from >= top && from <= bottom ? was[from * kCols + c] : plat::Look{0, 0xFFFF};
      }
    return bytes;
  }

  size_t update(const std::vector<plat::Look>& want, const Screen& s, State& st) const {
    size_t bytes = 0;
    for (int r = 0; r < kRows; ++r) {
      const plat::Look* w = &want[r * kCols];
      plat::Look* shown = &st.shown[r * kCols];
      for (int c = 0; c < kCols;) {
        if (shown[c] == w[c]) {
          ++c;
          continue;
        }
        int a = c;
        while (c < kCols && !(shown[c] == w[c])) shown[c] = w[c], ++c;
        int b = c - 1;
        bytes += reach(st, r, a, w[a].pen);
        int after = b + 1;  // where the run leaves the cursor: an erase leaves it where it starts
        // The run's stretches of one pen.
        for (int x = a; x <= b;) {
          int e = x;
          while (e < b && w[e + 1].pen == w[x].pen) ++e;
          bytes += sgr(st.pen, w[x].pen);
          st.pen = w[x].pen;
          size_t glyphs = 0;
          bool blanks = caps_.bce;
          for (int k = x; k <= e; ++k) {
            glyphs += plat::cp437_utf8(w[k].glyph).size();
            blanks = blanks && blank(w[k]);
          }
          size_t erase = SIZE_MAX;
          if (blanks && e == kCols - 1) erase = 3;  // CSI K
          else if (blanks && caps_.ech) erase = csi(e - x + 1, 'X') + (e < b ? csi(e - x + 1, 'C') : 0);
          if (erase < glyphs && e == b) after = x;
          bytes += std::min(glyphs, erase);
          x = e + 1;
        }
        st.row = r;
        st.col = after < kCols ? after : -1;
      }
    }
    if (s.cursor_visible) {
      bytes += move(st, s.cursor_row, s.cursor_col);
      st.row = s.cursor_row;
      st.col = s.cursor_col;
      if (st.cursor_on != 1) bytes += 6;  // CSI ? 25 h
      st.cursor_on = 1;
    } else if (st.cursor_on != 0) {
      bytes += 6;  // CSI ? 25 l
      st.cursor_on = 0;
    }
    return bytes;
  }

  plat::TerminalCaps caps_;
  State state_;
};

}  // namespace bench
