/*
 * Turns a window record into a ResourceWindow that holds its own copies of everything. Option bits
 * become separate 0 or 1 fields, frame and titles are copied out of their pointers, and the cells
 * are packed into one image without gaps between rows.
 */
#include "casement/resource.h"

#include <cstring>

ResourceWindow StoredWindowOf(const WindowRecord& w) {
  ResourceWindow out;
  StoredWindowRecord& r = out.record;
  auto on = [&](uint16_t bit) { return static_cast<int16_t>((w.options & bit) ? 1 : 0); };
  r.shown = on(WO_SHOWN);
  r.frame_on = on(WO_FRAMED);
  r.cursor_wanted = on(WO_WANTS_CURSOR);
  r.char_wrap = on(WO_WRAP);
  r.autoscroll = on(WO_AUTOSCROLL);
  r.word_wrap = on(WO_WORDWRAP);
  r.cursor_col = w.cursor_col;
  r.cursor_row = w.cursor_row;
  r.screen_col = w.screen_col;
  r.screen_row = w.screen_row;
  r.phys_cols = w.phys_width;
  r.phys_rows = w.phys_height;
  r.view_col = w.view_col;
  r.view_row = w.view_row;
  r.log_cols = w.log_width;
  r.log_rows = w.log_height;
  r.frame_attr = w.frame_attr;
  r.clear_char = w.clear_char;
  r.clear_attr = w.clear_attr;
  r.default_attr = w.default_attr;
  // A null frame leaves the field as it was constructed, and no terminator is copied after the
  // characters.
  if (w.frame) std::memcpy(r.frame, w.frame, strnlen(w.frame, kMaxFrameChars));
  for (int i = 0; i < 4; ++i) {
    r.title_just[i] = w.title_just[i];
    r.title_attr[i] = w.title_attr[i];
    // A null title and an empty one are stored alike, as not present.
    if (w.titles[i] && *w.titles[i]) {
      out.titles.present[i] = true;
      out.titles.text[i] = w.titles[i];
    }
  }
  r.shadow_dir = static_cast<int16_t>((w.options & WO_SHADOW_MASK) >> 2);
  r.shadow_char = w.shadow_char;
  r.shadow_attr = w.shadow_attr;
  // Row by row, whatever the cell store's own layout.
  size_t row_bytes = static_cast<size_t>(w.log_width) * 2;
  // Two bytes a cell: 80 columns by 25 rows take 160 bytes a row and 4000 in all.
  out.image.resize(row_bytes * static_cast<size_t>(w.log_height));
  for (int row = 0; row < w.log_height; ++row)
    std::memcpy(out.image.data() + row_bytes * static_cast<size_t>(row), w.buffer.data() + w.row_table[row],
                row_bytes);
  return out;
}
