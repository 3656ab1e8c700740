// A window scrolled: the block of rows the terminal shows a few rows away
// is moved there with a scrolling region instead of painted again.
#include <algorithm>

#include "platform/terminal_renderer.h"

namespace plat {

namespace {

constexpr int kMaxScroll = 3;  // row shifts looked for
constexpr int kScrollWorth = 48;  // changed cells a scroll must save to pay for itself

}  // namespace

void TerminalRenderer::scroll_rows(std::string& out) {
  const int rows = shown_rows_, cols = shown_cols_;
  std::vector<int> changed(static_cast<size_t>(rows), 0);
  for (int r = 0; r < rows; ++r) {
    const uint32_t* w = want_row(r);
    const uint32_t* s = shown_row(r);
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
      const uint32_t* w = want_row(r);
      const uint32_t* s = shown_row(r + k);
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
    move_to(bottom, 0, pen_now(), out);
    out.append(static_cast<size_t>(k), '\n');  // line feeds at the bottom margin scroll the region
  } else {
    move_to(top, 0, pen_now(), out);
    for (int i = 0; i < -k; ++i) out += "\x1bM";  // reverse index at the top margin
  }
  out += "\x1b[r";
  t_.row = t_.col = 0;
  // The terminal's copy moves the same way; uncovered rows show blanks of
  // a colour that depends on the terminal, so they count as unknown.
  if (k > 0) {
    for (int r = top; r <= bottom - k; ++r) std::copy_n(shown_row(r + k), cols, shown_row(r));
    std::fill(shown_row(bottom - k + 1), shown_row(bottom + 1), kUnknown);
  } else {
    for (int r = bottom; r >= top - k; --r) std::copy_n(shown_row(r + k), cols, shown_row(r));
    std::fill(shown_row(top), shown_row(top - k), kUnknown);
  }
}

}  // namespace plat
