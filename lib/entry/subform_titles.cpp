// The title area of a subform: its lines and where each item's title
// stands in them.
#include <algorithm>
#include <vector>

#include "lib/entry/subform_internal.h"

namespace sub {

namespace {

// A title's lines, last line first (line 1 is the bottom of the area).
std::vector<std::string> lines_from_bottom(const char* title) {
  std::vector<std::string> lines;
  // A null title yields no lines at all, while an empty one yields a single empty line.
  if (!title) return lines;
  std::string all = title;
  size_t start = 0;
  for (;;) {
    size_t lf = all.find('\n', start);
    lines.push_back(all.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  // Reversing lines titles up at the bottom, so a one-line title stands next to the data even when
  // its neighbour has three. "Unit\nprice" becomes "price", "Unit".
  std::reverse(lines.begin(), lines.end());
  return lines;
}

// Writes text from `from` up to, not including, `to`, inside the buffer.
void write_span(std::string& buffer, const std::string& text, int from, int to) {
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    int col = from + i;
    if (col >= to) break;
    // Columns outside the buffer are skipped one by one, so text that starts left of column 0
    // still shows its remaining part.
    if (col >= 0 && col < static_cast<int>(buffer.size())) buffer[static_cast<size_t>(col)] = text[static_cast<size_t>(i)];
  }
}

}  // namespace

int title_line_count(const SubformRecord* s) {
  if (s->options & SO_HIDETITLE) return 0;
  // A visible title area has at least one line, even when no item has a title; hiding it is what
  // brings the count to 0.
  int count = 1;
  const SubformItem* item = s->first_item;
  for (int n = 0; item && n < s->item_count; ++n, item = item->next)
    count = std::max(count, std::min(3, static_cast<int>(lines_from_bottom(item->title).size())));
  return count;
}

int data_rows(const SubformRecord* s, int title_lines) {
  return s->screen_rows - title_lines - ((s->options & SO_SEPARATOR) ? 1 : 0) -
         ((s->options & SO_FRAME) ? 2 : 0);
}

// The caller passes the item's column as c, its width as w, its title_extra as x and the subform's
// item_spacing as s.
void place_title_line(std::string& buffer, const std::string& text, int c, int w, int x, int s,
                      TitlePosition position, bool truncate, bool autosize, bool first) {
  int len = static_cast<int>(text.size());
  switch (position) {
    case kTitleLeft:
      write_span(buffer, text, c, c + w + ((autosize && !truncate) ? x : 0));
      break;
    case kTitleRight: {
      // A long title may reach left into the extra space, except for the first item. With c 10, w
      // 5, x 3 and 8 characters it fills columns 7 to 14.
      int limit = (autosize && !truncate && !first) ? c - x : c;
      int from = std::max(c + w - len, limit);
      write_span(buffer, text, from, c + w);
      break;
    }
    case kTitleCentre:
      if (truncate) {
        write_span(buffer, text, len < w ? c + (w - len) / 2 : c, c + w);
      } else if (!autosize) {
        // Without autosize, a long title borrows half the spacing on each side. With c 10, w 5, s
        // 4 and 8 characters it starts at 8 and may run up to column 16. Too near the left edge,
        // it starts at c.
        int from = len <= w ? c + (w - len) / 2 : (c < s / 2 ? c : c - s / 2);
        write_span(buffer, text, from, c + w + (s + 1) / 2);
      } else {
        // Here the extra width plays that part, and an odd x puts the larger half on the right: x
        // 3 allows one column before c and two after c + w.
        int from = len <= w ? c + (w + x - len) / 2 : (c < x / 2 ? c : c - x / 2);
        write_span(buffer, text, from, c + w + (x + 1) / 2);
      }
      break;
  }
}

void build_title_lines(const SubformRecord* s, SubformTitleLines& out) {
  size_t width = static_cast<size_t>(std::max<int>(s->row_width, 0));
  // Blanks are laid down first because place_title_line writes only the title's own characters.
  // Where titles overlap, the later item wins.
  for (std::string& line : out.line) line.assign(width, ' ');
  out.count = 1;
  TitlePosition position = title_position(s->options);
  bool truncate = s->options & SO_TRUNCATE, autosize = s->options & SO_AUTOSIZE;
  const SubformItem* item = s->first_item;
  for (int n = 0; item && n < s->item_count; ++n, item = item->next) {
    std::vector<std::string> lines = lines_from_bottom(item->title);
    int used = std::min<int>(3, static_cast<int>(lines.size()));
    out.count = static_cast<int16_t>(std::max<int>(out.count, used));
    for (int i = 0; i < used; ++i)
      place_title_line(out.line[i], lines[static_cast<size_t>(i)], item->column, item->width, item->title_extra,
                       s->item_spacing, position, truncate, autosize, n == 0);
  }
}

}  // namespace sub
