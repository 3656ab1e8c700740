// The stored window record: 106 bytes that describe one library window in
// window files and resource files (a form's window, a memo's window).
//
// Decoded member by member at its byte offsets (words little-endian), and
// checked before anything is built from it: every length, size, position
// and attribute read from a file is looked at here first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "screen.h"

constexpr size_t kWindowRecordSize = 106;
// Longest stored title, terminating zero included.
constexpr int kMaxStoredTitle = 256;
// Bytes of the stored frame string and how many of them may be characters.
constexpr int kStoredFrameBytes = 22;
constexpr int kMaxFrameChars = 11;

struct StoredWindowRecord {
  int16_t check_words[3] = {0, 0, 0};  // top title length, then two words
  int16_t check = 0;                   // word 0 + word 1 + word 2
  int16_t reserved_08 = 0, reserved_0a = 0;
  int16_t element_size = 0;
  int16_t element_count = 0;
  int16_t shown = 0;
  int16_t frame_on = 0;
  int16_t cursor_wanted = 0;
  int16_t char_wrap = 0;
  int16_t autoscroll = 0;
  int16_t word_wrap = 0;
  int16_t cursor_col = 0, cursor_row = 0;
  int16_t screen_col = 0, screen_row = 0;
  int16_t phys_cols = 0, phys_rows = 0;
  int16_t view_col = 0, view_row = 0;
  int16_t log_cols = 0, log_rows = 0;
  int16_t frame_attr = 0;
  int16_t clear_char = 0;
  int16_t clear_attr = 0;
  int16_t default_attr = 0;
  char frame[kStoredFrameBytes] = {};  // as stored; see FrameText
  // Titles in the order top, right, bottom, left (the TI_ slots).
  int16_t title_length[4] = {0, 0, 0, 0};
  int16_t title_just[4] = {0, 0, 0, 0};
  int16_t title_attr[4] = {0, 0, 0, 0};
  int16_t shadow_dir = 0;
  int16_t shadow_char = 0;
  int16_t shadow_attr = 0;

  int16_t top_title_length() const { return check_words[0]; }
};

// Decodes 106 bytes; false when fewer are given.
bool DecodeWindowRecord(const uint8_t* bytes, size_t size, StoredWindowRecord& out);
// Encodes into 106 bytes (the top title length is check_words[0]).
void EncodeWindowRecord(const StoredWindowRecord& r, uint8_t out[kWindowRecordSize]);
// Sets the check word from the three words before it.
void SealWindowRecord(StoredWindowRecord& r);

// 0 when the window the record describes is sound in itself, else
// KZ_FILE: the record check word, the title lengths (0 ..
// kMaxStoredTitle), the logical size (positive, at most 32,767 cells), the
// image's element size x count (2 x rows x columns), the cursor (inside
// the logical window), a physical size of at least one cell with its view
// inside the logical window, attributes 0..64, the justification and
// shadow codes, and the frame string (terminated within 12 bytes, at least
// 6 characters when the frame is on).
int CheckWindowShape(const StoredWindowRecord& r);
// CheckWindowShape, and the window placed on a screen of these many rows
// and columns: physical size as vview checks it, the screen position as
// vlocate checks it (frame and shadow on the screen).
int CheckWindowRecord(const StoredWindowRecord& r, int screen_rows, int screen_cols);

// The frame string's characters (at most kMaxFrameChars).
std::string FrameText(const StoredWindowRecord& r);
// Bytes of the window image the record announces.
long WindowImageBytes(const StoredWindowRecord& r);

// The parts of a stored window that follow its record.
struct StoredWindowTexts {
  bool present[4] = {false, false, false, false};  // TI_ order
  std::string text[4];                             // without the zero
};

// Builds a window from a record that CheckWindowRecord accepts for this
// screen, its titles and its image (the cells row by row, character then
// attribute; attributes 0..64). The window is new, hidden and not current;
// it owns its frame and title texts. Returns the handle, or a negative
// code with nothing left behind (KZ_FILE for an image attribute above 64).
int BuildStoredWindow(const StoredWindowRecord& r, const StoredWindowTexts& titles,
                      const uint8_t* image, size_t image_size);
// The same for a window whose place is not on this screen but is given
// whenever it is shown (a memo field's window, which data entry places
// beside its field): the record needs only CheckWindowShape, and its
// screen position, physical size and view are kept as stored. Such a
// window must be placed (vlocate, vview) before it is shown.
int BuildUnplacedWindow(const StoredWindowRecord& r, const StoredWindowTexts& titles,
                        const uint8_t* image, size_t image_size);
