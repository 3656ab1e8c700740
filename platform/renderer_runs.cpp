// What a frame changes: the runs of changed cells along each row, and,
// where the terminal erases in colour, the blank stretches an erase sends
// in fewer bytes than their blanks.
#include <algorithm>

#include "platform/terminal_moves.h"
#include "platform/terminal_renderer.h"

namespace plat {

namespace {

constexpr int kMoveGuess = 4;  // bytes a short move along a row takes, for planning erases

size_t csi_n_size(int n, char final) {
  std::string s;
  append_csi_n(n, final, s);
  return s.size();
}

}  // namespace

void TerminalRenderer::add_changed(int r, int c, size_t from) {
  if (runs_.size() > from && runs_.back().erase == Erase::kNone && runs_.back().last == c - 1) runs_.back().last = c;
  else runs_.push_back(Run{r, c, c});
}

void TerminalRenderer::find_runs(const Frame& f) {
  runs_.clear();
  for (int r = 0; r < f.rows; ++r) {
    const uint32_t* want = want_row(r);
    const uint32_t* shown = shown_row(r);
    size_t row_start = runs_.size();
    for (int c = 0; c < f.cols; ++c) {
      if (shown[c] != want[c]) add_changed(r, c, row_start);
    }
    if (caps_.bce && runs_.size() > row_start) plan_erases(r, f.cols, row_start);
  }
}

void TerminalRenderer::plan_erases(int r, int cols, size_t from) {
  const uint32_t* want = want_row(r);
  const uint32_t* shown = shown_row(r);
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
    if (shown[c] != want[c]) add_changed(r, c, from);
  }
}

}  // namespace plat
