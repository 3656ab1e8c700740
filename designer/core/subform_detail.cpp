/*
 * Translates between the flag words of SubformDefaults and the packed option bits of a subform and
 * its items, and works on finished details. InitSubformDetail starts a detail from the defaults;
 * the other functions move it, find an item by position, and split, join or count title lines.
 * Item columns are absolute on the form, so they must change together with the header's column.
 */
#include "designer/core/subform_detail.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "designer/core/param_records.h"

namespace {

// Any nonzero flag counts as on, not just 1.
uint16_t bit_if(int16_t on, uint16_t bit) { return on ? bit : 0; }

}  // namespace

// Both bits are cleared first so that no old position lingers. Position 0 sets the centre bit
// alone, -3 sets both, and every other value sets the right bit alone.
uint16_t WithTitlePosition(uint16_t options, int position) {
  options = static_cast<uint16_t>(options & ~(SO_TITLE_CENTRE | SO_TITLE_RIGHT));
  if (position == 0) return static_cast<uint16_t>(options | SO_TITLE_CENTRE);
  if (position == -3) return static_cast<uint16_t>(options | SO_TITLE_CENTRE | SO_TITLE_RIGHT);
  return static_cast<uint16_t>(options | SO_TITLE_RIGHT);
}

// Reads back what WithTitlePosition wrote; options with neither bit set also give 0.
int TitlePositionOf(uint16_t options) {
  bool centre = options & SO_TITLE_CENTRE, right = options & SO_TITLE_RIGHT;
  if (centre && right) return -3;
  if (right) return -2;
  return 0;
}

uint16_t SubformOptionsFrom(const SubformDefaults& s) {
  uint16_t o = bit_if(s.frame, SO_FRAME) | bit_if(s.autosize, SO_AUTOSIZE) | bit_if(s.truncate_title, SO_TRUNCATE) |
               bit_if(s.separator, SO_SEPARATOR) | bit_if(s.hide_title, SO_HIDETITLE) |
               bit_if(s.show_row_number, SO_ROWNUMBERS) | bit_if(s.cursor_wrap, SO_CURSORWRAP);
  o = WithTitlePosition(o, s.title_position);
  // Ghost is a six-bit value; the defaults hold it as on or off.
  if (s.ghost) o = static_cast<uint16_t>(o | (1u << 10));
  return o;
}

uint16_t ItemOptionsFrom(const SubformDefaults& s) {
  return bit_if(s.item_skip_field, SI_SKIP) | bit_if(s.item_right_justify, SI_RIGHTJUST) |
         bit_if(s.item_mandatory, SI_MANDATORY) | bit_if(s.item_no_echo, SI_NOECHO) |
         bit_if(s.item_use_previous, SI_USEPREVIOUS) | bit_if(s.item_strip_picture, SI_STRIP) |
         bit_if(s.item_use_external, SI_SEED);
}

// Reverses ItemOptionsFrom: flags become exactly 0 or 1, and bits outside these seven are ignored.
void SetItemOptions(SubformDefaults& s, uint16_t o) {
  s.item_skip_field = (o & SI_SKIP) ? 1 : 0;
  s.item_right_justify = (o & SI_RIGHTJUST) ? 1 : 0;
  s.item_mandatory = (o & SI_MANDATORY) ? 1 : 0;
  s.item_no_echo = (o & SI_NOECHO) ? 1 : 0;
  s.item_use_previous = (o & SI_USEPREVIOUS) ? 1 : 0;
  s.item_strip_picture = (o & SI_STRIP) ? 1 : 0;
  s.item_use_external = (o & SI_SEED) ? 1 : 0;
}

void InitSubformDetail(SubformDetail& d, const SubformDefaults& s, int row, int column) {
  d = SubformDetail{};
  StoredSubform& h = d.header;
  h.row = static_cast<int16_t>(row);
  h.column = static_cast<int16_t>(column);
  // The names shift here: the defaults' max_rows becomes the header's screen_rows, and
  // max_scroll_rows becomes its max_rows.
  h.screen_rows = s.max_rows;
  h.max_rows = s.max_scroll_rows;
  h.max_columns = s.max_cols;
  h.item_spacing = s.item_spacing;
  h.window_attr = s.window_attr;
  h.frame_attr = s.frame_attr;
  h.normal_attr = s.normal_attr;
  h.selected_field_attr = s.selected_field_attr;
  h.selected_line_attr = s.selected_line_attr;
  h.protected_attr = s.protected_attr;
  h.no_echo = s.no_echo_char;
  h.separator = s.separator_char;
  h.row_spaces = s.row_spaces;
  h.options = SubformOptionsFrom(s);
  std::snprintf(d.frame_string, sizeof d.frame_string, "%s", s.frame_string);
}

void MoveSubformDetail(SubformDetail& d, int row, int column) {
  // Items go first because the shift needs the header's old column: an item at 14 under a header
  // at 10, moved to 20, lands at 24.
  for (SubformItemDetail& it : d.items) it.column = static_cast<int16_t>(it.column - d.header.column + column);
  d.header.row = static_cast<int16_t>(row);
  d.header.column = static_cast<int16_t>(column);
}

int SubformItemAt(const SubformDetail& d, int row, int column) {
  if (row != d.header.row) return -1;
  for (size_t i = 0; i < d.items.size(); ++i) {
    const SubformItemDetail& it = d.items[i];
    // The end is exclusive: column 10 with width 5 covers 10 to 14, and width 0 covers nothing.
    if (column >= it.column && column < it.column + it.width) return static_cast<int>(i);
  }
  return -1;
}

void SplitItemTitle(const std::string& title, TitleLines lines) {
  // Lines the title doesn't reach stay empty strings.
  for (int i = 0; i < kTitleLineCount; ++i) lines[i][0] = 0;
  size_t from = 0;
  for (int i = 0; i < kTitleLineCount && from <= title.size(); ++i) {
    size_t end = title.find('\n', from);
    size_t stop = end == std::string::npos ? title.size() : end;
    size_t n = std::min<size_t>(stop - from, kTitleLineLength);
    std::memcpy(lines[i], title.data() + from, n);
    lines[i][n] = 0;
    if (end == std::string::npos) break;
    // The next line starts after the line feed even when this one was cut, so the excess is
    // dropped, not wrapped. Text after a third line feed is dropped too.
    from = end + 1;
  }
}

std::string JoinItemTitle(const TitleLines lines) {
  std::string t(lines[0], strnlen(lines[0], kTitleLineLength));
  for (int i = 1; i < kTitleLineCount; ++i) {
    size_t n = strnlen(lines[i], kTitleLineLength);
    if (!n) continue;
    t += '\n';
    t.append(lines[i], n);
  }
  return t;
}

int SubformTitleLines(const SubformDetail& d) {
  if (d.header.options & SO_HIDETITLE) return 0;
  int count = 0;
  for (const SubformItemDetail& it : d.items) {
    if (count == kTitleLineCount) break;
    TitleLines lines;
    SplitItemTitle(it.title, lines);
    if (lines[2][0]) count = 3;
    else if (lines[1][0]) count = std::max(count, 2);
    else if (lines[0][0] && count == 0) count = 1;
  }
  return count;
}

// Two title lines, a separator and a frame need 1 + 2 + 1 + 2 = 6 rows.
int SubformRowsNeeded(const SubformDetail& d) {
  int rows = 1 + SubformTitleLines(d);
  if (d.header.options & SO_SEPARATOR) ++rows;
  if (d.header.options & SO_FRAME) rows += 2;
  return rows;
}
