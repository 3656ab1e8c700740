/*
 * Copies window settings field by field between a stored record and the editable parameters. The
 * two directions are not mirror images: the logical size is only read from the record, and the
 * frame string is read only with the frame on but written either way.
 */
#include "designer/core/window_parameters.h"

#include <cstdio>
#include <cstring>

void TakeWindowParameters(const StoredWindowRecord& r, const std::string titles[4], WindowParameters& wp) {
  for (int i = 0; i < 4; ++i) wp.titles[i] = titles[i];
  wp.screen_col = r.screen_col;
  wp.screen_row = r.screen_row;
  wp.phys_cols = r.phys_cols;
  wp.phys_rows = r.phys_rows;
  wp.first_col = r.view_col;
  wp.first_row = r.view_row;
  wp.log_cols = r.log_cols;
  wp.log_rows = r.log_rows;
  wp.frame = r.frame_on ? 1 : 0;
  wp.shadow_direction = r.shadow_dir;
  wp.frame_attr = r.frame_attr;
  for (int i = 0; i < 4; ++i) {
    wp.title_attr[i] = r.title_attr[i];
    wp.title_just[i] = r.title_just[i];
  }
  // Only the low byte survives, so 0x1B0 would arrive as 0xB0; the way back writes the value
  // unmasked.
  wp.shadow_char = static_cast<int16_t>(r.shadow_char & 0xFF);
  wp.shadow_attr = r.shadow_attr;
  wp.clear_char = static_cast<int16_t>(r.clear_char & 0xFF);
  wp.clear_attr = r.clear_attr;
  if (r.frame_on) std::snprintf(wp.frame_string, sizeof wp.frame_string, "%s", FrameText(r).c_str());
}

void PutWindowParameters(const WindowParameters& wp, StoredWindowRecord& r, StoredWindowTexts& titles) {
  r.screen_col = wp.screen_col;
  r.screen_row = wp.screen_row;
  r.phys_cols = wp.phys_cols;
  r.phys_rows = wp.phys_rows;
  r.view_col = wp.first_col;
  r.view_row = wp.first_row;
  r.frame_on = wp.frame ? 1 : 0;
  r.frame_attr = wp.frame_attr;
  // Cleared first so that a shorter string leaves no tail of the old one; the copy takes at most
  // kMaxFrameChars characters and no terminator.
  std::memset(r.frame, 0, sizeof r.frame);
  std::memcpy(r.frame, wp.frame_string, strnlen(wp.frame_string, kMaxFrameChars));
  for (int i = 0; i < 4; ++i) {
    r.title_just[i] = wp.title_just[i];
    r.title_attr[i] = wp.title_attr[i];
    titles.present[i] = !wp.titles[i].empty();
    titles.text[i] = wp.titles[i];
  }
  r.shadow_dir = wp.shadow_direction;
  r.shadow_char = wp.shadow_char;
  r.shadow_attr = wp.shadow_attr;
  r.clear_char = wp.clear_char;
  r.clear_attr = wp.clear_attr;
}
