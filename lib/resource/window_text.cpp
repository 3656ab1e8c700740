/*
 * Draws a stored window as UTF-8 lines. A page of code-page bytes starts as spaces, takes the
 * characters of the image, then the frame, then the titles, which must come last because they
 * overwrite frame cells. Conversion waits until the end, so one byte stays one cell while the page
 * is laid out.
 */
#include "casement/resource.h"

#include <vector>

#include "platform/cp437.h"

namespace {

// Where a title of `len` characters starts along an edge of `edge`
// cells, as the library places titles on the screen.
int title_offset(int just, int edge, int len) {
  // Any other non-negative value is itself the offset. On an edge of 20 a title of 6 starts at 7
  // when centred and at 14 on the right; one longer than the edge starts at 0.
  int off = just == CENTERJUST ? (edge - len) / 2 : just == RIGHTJUST ? edge - len : just < 0 ? 0 : just;
  return off < 0 ? 0 : off;
}

}  // namespace

std::string WindowAsText(const ResourceWindow& window) {
  const StoredWindowRecord& r = window.record;
  int rows = r.log_rows > 0 ? r.log_rows : 0, cols = r.log_cols > 0 ? r.log_cols : 0;
  // All six frame characters are indexed below, so a shorter frame text counts as no frame.
  bool framed = r.frame_on && FrameText(r).size() >= 6;
  int f = framed ? 1 : 0;
  int height = rows + 2 * f, width = cols + 2 * f;
  std::vector<std::vector<uint8_t>> page(static_cast<size_t>(height), std::vector<uint8_t>(static_cast<size_t>(width), ' '));
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      // Row 2, column 3 of an 80-column window is at (160 + 3) * 2 = 326. Cells beyond a short
      // image stay spaces.
      size_t at = (static_cast<size_t>(row) * cols + col) * 2;
      if (at < window.image.size()) page[row + f][col + f] = window.image[at];
    }
  if (framed) {
    const std::string frame = FrameText(r);
    auto ch = [&](int i) { return static_cast<uint8_t>(frame[static_cast<size_t>(i)]); };
    int bottom = height - 1, right = width - 1;
    for (int c = 1; c < right; ++c) page[0][c] = page[bottom][c] = ch(0);
    for (int row = 1; row < bottom; ++row) page[row][0] = page[row][right] = ch(1);
    page[0][0] = ch(2);
    page[0][right] = ch(3);
    page[bottom][right] = ch(4);
    page[bottom][0] = ch(5);
    for (int i = 0; i < 4; ++i) {
      if (!window.titles.present[i]) continue;
      const std::string& t = window.titles.text[i];
      bool horizontal = i == TI_TOP || i == TI_BOTTOM;
      int edge = horizontal ? cols : rows;
      int off = title_offset(r.title_just[i], edge, static_cast<int>(t.size()));
      // Stopping at the inner edge keeps a long title off the corner.
      for (int k = 0; k < static_cast<int>(t.size()) && off + k < edge; ++k) {
        uint8_t c = static_cast<uint8_t>(t[static_cast<size_t>(k)]);
        if (i == TI_TOP) page[0][1 + off + k] = c;
        else if (i == TI_BOTTOM) page[bottom][1 + off + k] = c;
        else if (i == TI_LEFT) page[1 + off + k][0] = c;
        else page[1 + off + k][right] = c;
      }
    }
  }
  std::string out;
  for (std::vector<uint8_t>& line : page) {
    size_t used = line.size();
    // Only unframed lines lose trailing blanks and zero bytes, since a framed line ends in its
    // border.
    if (!framed)
      while (used > 0 && (line[used - 1] == ' ' || line[used - 1] == 0)) --used;
    for (size_t i = 0; i < used; ++i) out += plat::cp437_utf8(line[i]);
    out += '\n';
  }
  return out;
}
