/*
 * Translates between the fixed byte layout of a stored window description and StoredWindowRecord,
 * and decides whether such a record can be used. Decoding only copies the words out, so a decoded
 * record must pass CheckWindowShape, or CheckWindowRecord for a given screen, before its sizes are
 * relied on. For writing, SealWindowRecord brings the check sum up to date and EncodeWindowRecord
 * then lays out the bytes. The top title's length is held twice, as a member of its own and as the
 * first check word, and the two must agree.
 */
#include "casement/window_record.h"

#include <cstring>

#include "lib/entry/stored_words.h"

namespace {

bool justification_ok(int j) { return j == LEFTJUST || j == RIGHTJUST || j == CENTERJUST; }
// Bits as CheckWindowRecord uses them: 1 above, 2 below, 4 right, 8 left. A shadow falls to one
// corner, so 5 is above right, 6 below right, 9 above left and 10 below left; 0 is none.
bool shadow_ok(int d) { return d == 0 || d == 5 || d == 6 || d == 9 || d == 10; }

// Offsets of the members, in the record's order.
enum : size_t {
  // Also the first of the three words summed for kCheck.
  kTopTitleLength = 0x00,
  kCheck = 0x06,
  kElementSize = 0x0C,
  kElementCount = 0x0E,
  kShown = 0x10,
  kFrameOn = 0x12,
  kCursorWanted = 0x14,
  kCharWrap = 0x16,
  kAutoscroll = 0x18,
  kWordWrap = 0x1A,
  kCursorCol = 0x1C,
  kCursorRow = 0x1E,
  kScreenCol = 0x20,
  kScreenRow = 0x22,
  kPhysCols = 0x24,
  kPhysRows = 0x26,
  kViewCol = 0x28,
  kViewRow = 0x2A,
  kLogCols = 0x2C,
  kLogRows = 0x2E,
  kFrameAttr = 0x30,
  kTopTitleAttr = 0x32,
  kClearChar = 0x34,
  kClearAttr = 0x36,
  kDefaultAttr = 0x38,
  kFrame = 0x3A,
  // Three words, at 0x50, 0x52 and 0x54; the top title's length is stored apart, at the start of
  // the record.
  kRightTitleLength = 0x50,  // then bottom, left
  kTitleJust = 0x56,         // top, right, bottom, left
  kShadowDir = 0x5E,
  kRightTitleAttr = 0x60,    // then bottom, left
  kShadowChar = 0x66,
  kShadowAttr = 0x68,
};

}  // namespace

bool DecodeWindowRecord(const uint8_t* b, size_t size, StoredWindowRecord& r) {
  // Longer input is accepted, and the bytes after the record are not looked at.
  if (!b || size < kWindowRecordSize) return false;
  r = StoredWindowRecord();
  for (int i = 0; i < 3; ++i) r.check_words[i] = StoredWord(b, static_cast<size_t>(i) * 2);
  r.check = StoredWord(b, kCheck);
  r.reserved_08 = StoredWord(b, 0x08);
  r.reserved_0a = StoredWord(b, 0x0A);
  r.element_size = StoredWord(b, kElementSize);
  r.element_count = StoredWord(b, kElementCount);
  r.shown = StoredWord(b, kShown);
  r.frame_on = StoredWord(b, kFrameOn);
  r.cursor_wanted = StoredWord(b, kCursorWanted);
  r.char_wrap = StoredWord(b, kCharWrap);
  r.autoscroll = StoredWord(b, kAutoscroll);
  r.word_wrap = StoredWord(b, kWordWrap);
  r.cursor_col = StoredWord(b, kCursorCol);
  r.cursor_row = StoredWord(b, kCursorRow);
  r.screen_col = StoredWord(b, kScreenCol);
  r.screen_row = StoredWord(b, kScreenRow);
  r.phys_cols = StoredWord(b, kPhysCols);
  r.phys_rows = StoredWord(b, kPhysRows);
  r.view_col = StoredWord(b, kViewCol);
  r.view_row = StoredWord(b, kViewRow);
  r.log_cols = StoredWord(b, kLogCols);
  r.log_rows = StoredWord(b, kLogRows);
  r.frame_attr = StoredWord(b, kFrameAttr);
  r.title_attr[TI_TOP] = StoredWord(b, kTopTitleAttr);
  r.clear_char = StoredWord(b, kClearChar);
  r.clear_attr = StoredWord(b, kClearAttr);
  r.default_attr = StoredWord(b, kDefaultAttr);
  std::memcpy(r.frame, b + kFrame, kStoredFrameBytes);
  // The top length has no other place in the bytes, so it is taken from the first check word.
  r.title_length[TI_TOP] = r.check_words[0];
  // The top side is handled above; this fills the three that follow it, which lie next to each
  // other in the record.
  for (int i = 0; i < 3; ++i) {
    r.title_length[TI_RIGHT + i] = StoredWord(b, kRightTitleLength + static_cast<size_t>(i) * 2);
    r.title_attr[TI_RIGHT + i] = StoredWord(b, kRightTitleAttr + static_cast<size_t>(i) * 2);
  }
  for (int i = 0; i < 4; ++i) r.title_just[i] = StoredWord(b, kTitleJust + static_cast<size_t>(i) * 2);
  r.shadow_dir = StoredWord(b, kShadowDir);
  r.shadow_char = StoredWord(b, kShadowChar);
  r.shadow_attr = StoredWord(b, kShadowAttr);
  return true;
}

// `b` must have room for kWindowRecordSize bytes. The top title's length is written from
// check_words[0], so after a change to title_length[TI_TOP] the record has to be sealed first, or
// the old length is stored.
void EncodeWindowRecord(const StoredWindowRecord& r, uint8_t* b) {
  // Bytes that no member covers are written as zero.
  std::memset(b, 0, kWindowRecordSize);
  for (int i = 0; i < 3; ++i) PutStoredWord(b, static_cast<size_t>(i) * 2, r.check_words[i]);
  PutStoredWord(b, kCheck, r.check);
  PutStoredWord(b, 0x08, r.reserved_08);
  PutStoredWord(b, 0x0A, r.reserved_0a);
  PutStoredWord(b, kElementSize, r.element_size);
  PutStoredWord(b, kElementCount, r.element_count);
  PutStoredWord(b, kShown, r.shown);
  PutStoredWord(b, kFrameOn, r.frame_on);
  PutStoredWord(b, kCursorWanted, r.cursor_wanted);
  PutStoredWord(b, kCharWrap, r.char_wrap);
  PutStoredWord(b, kAutoscroll, r.autoscroll);
  PutStoredWord(b, kWordWrap, r.word_wrap);
  PutStoredWord(b, kCursorCol, r.cursor_col);
  PutStoredWord(b, kCursorRow, r.cursor_row);
  PutStoredWord(b, kScreenCol, r.screen_col);
  PutStoredWord(b, kScreenRow, r.screen_row);
  PutStoredWord(b, kPhysCols, r.phys_cols);
  PutStoredWord(b, kPhysRows, r.phys_rows);
  PutStoredWord(b, kViewCol, r.view_col);
  PutStoredWord(b, kViewRow, r.view_row);
  PutStoredWord(b, kLogCols, r.log_cols);
  PutStoredWord(b, kLogRows, r.log_rows);
  PutStoredWord(b, kFrameAttr, r.frame_attr);
  PutStoredWord(b, kTopTitleAttr, r.title_attr[TI_TOP]);
  PutStoredWord(b, kClearChar, r.clear_char);
  PutStoredWord(b, kClearAttr, r.clear_attr);
  PutStoredWord(b, kDefaultAttr, r.default_attr);
  std::memcpy(b + kFrame, r.frame, kStoredFrameBytes);
  for (int i = 0; i < 3; ++i) {
    PutStoredWord(b, kRightTitleLength + static_cast<size_t>(i) * 2, r.title_length[TI_RIGHT + i]);
    PutStoredWord(b, kRightTitleAttr + static_cast<size_t>(i) * 2, r.title_attr[TI_RIGHT + i]);
  }
  for (int i = 0; i < 4; ++i) PutStoredWord(b, kTitleJust + static_cast<size_t>(i) * 2, r.title_just[i]);
  PutStoredWord(b, kShadowDir, r.shadow_dir);
  PutStoredWord(b, kShadowChar, r.shadow_char);
  PutStoredWord(b, kShadowAttr, r.shadow_attr);
}

void SealWindowRecord(StoredWindowRecord& r) {
  r.check_words[0] = r.title_length[TI_TOP];
  // The sum is cut to 16 bits: 30000 + 30000 + 10 = 60010 is held as -5526. The other two check
  // words are summed as they stand.
  r.check = static_cast<int16_t>(static_cast<uint16_t>(r.check_words[0] + r.check_words[1] + r.check_words[2]));
}

std::string FrameText(const StoredWindowRecord& r) {
  size_t n = 0;
  while (n < static_cast<size_t>(kMaxFrameChars) && r.frame[n]) ++n;
  return std::string(r.frame, n);
}

long WindowImageBytes(const StoredWindowRecord& r) {
  // Widened before multiplying, as the product of two 16-bit counts can exceed 16 bits.
  return static_cast<long>(r.element_size) * static_cast<long>(r.element_count);
}

// Checks what holds for a record on any screen. The first rule broken ends it with KZ_FILE; which
// one it was is not told.
int CheckWindowShape(const StoredWindowRecord& r) {
  // Summed as unsigned 16-bit words, matching the way SealWindowRecord cuts its sum.
  uint16_t sum = static_cast<uint16_t>(static_cast<uint16_t>(r.check_words[0]) +
                                       static_cast<uint16_t>(r.check_words[1]) +
                                       static_cast<uint16_t>(r.check_words[2]));
  if (sum != static_cast<uint16_t>(r.check)) return KZ_FILE;
  if (r.title_length[TI_TOP] != r.check_words[0]) return KZ_FILE;
  for (int16_t len : r.title_length)
    if (len < 0 || len > kMaxStoredTitle) return KZ_FILE;
  // Logical size as vcreate accepts it.
  long cells = static_cast<long>(r.log_rows) * r.log_cols;
  if (r.log_rows <= 0 || r.log_cols <= 0 || cells > 32767) return KZ_FILE;
  // Both factors are tested for sign because two negative ones give a positive product: -2 and
  // -2000 would pass for the 4000 bytes of a 25 by 80 window.
  if (r.element_size <= 0 || r.element_count <= 0 || WindowImageBytes(r) != 2 * cells) return KZ_FILE;
  if (r.cursor_row < 0 || r.cursor_row >= r.log_rows || r.cursor_col < 0 || r.cursor_col >= r.log_cols)
    return KZ_FILE;
  // A view of the logical window.
  if (r.phys_rows < 1 || r.phys_cols < 1) return KZ_FILE;
  // The view may reach the last row but not pass it: 10 rows from row 15 fit in 25 logical rows,
  // from row 16 they do not.
  if (r.view_row < 0 || r.view_col < 0 || r.view_row + r.phys_rows > r.log_rows ||
      r.view_col + r.phys_cols > r.log_cols)
    return KZ_FILE;
  // Codes from their lists.
  for (int16_t j : r.title_just)
    if (!justification_ok(j)) return KZ_FILE;
  if (!shadow_ok(r.shadow_dir)) return KZ_FILE;
  // All of them are checked, even those of a side without a title or a window without a shadow,
  // since building copies them into the window regardless.
  for (int a : {static_cast<int>(r.frame_attr), static_cast<int>(r.clear_attr),
                static_cast<int>(r.default_attr), static_cast<int>(r.shadow_attr),
                static_cast<int>(r.title_attr[0]), static_cast<int>(r.title_attr[1]),
                static_cast<int>(r.title_attr[2]), static_cast<int>(r.title_attr[3])})
    if (!StoredAttributeOk(a)) return KZ_FILE;
  // The frame string ends within its first 12 bytes.
  if (std::memchr(r.frame, 0, kMaxFrameChars + 1) == nullptr) return KZ_FILE;
  // The frame's characters count only when the frame is on; without one, a shorter or empty string
  // is accepted.
  if (r.frame_on != 0 && FrameText(r).size() < 6) return KZ_FILE;
  return KZSUCCESS;
}

int CheckWindowRecord(const StoredWindowRecord& r, int screen_rows, int screen_cols) {
  // The sums below depend on this having passed: sizes are then positive and the shadow's
  // direction is one of the known ones.
  if (CheckWindowShape(r) != KZSUCCESS) return KZ_FILE;
  // Physical size as vview accepts it.
  if (r.phys_rows > screen_rows || r.phys_cols > screen_cols) return KZ_FILE;
  // Screen position as vlocate accepts it: the window with its frame and
  // shadow lies on the screen.
  if (r.screen_row < 0 || r.screen_row >= screen_rows || r.screen_col < 0 || r.screen_col >= screen_cols)
    return KZ_FILE;
  int f = r.frame_on != 0 ? 1 : 0;
  // A shadow without a character is not drawn by the builder either, so it takes no room here.
  int shadow = (r.shadow_char & 0xFF) ? r.shadow_dir : 0;
  // The outer edges, with one cell for the frame on each side and one for the shadow where it
  // falls. On 25 rows, 10 rows placed at row 14 with a frame end at 14 + 10 - 1 + 1 = 24 and fit;
  // a shadow of direction 6 makes it 25, which is refused.
  int top = r.screen_row - f - ((shadow & 1) ? 1 : 0);
  int bottom = r.screen_row + r.phys_rows - 1 + f + ((shadow & 2) ? 1 : 0);
  int left = r.screen_col - f - ((shadow & 8) ? 1 : 0);
  int right = r.screen_col + r.phys_cols - 1 + f + ((shadow & 4) ? 1 : 0);
  if (top < 0 || left < 0 || bottom >= screen_rows || right >= screen_cols) return KZ_FILE;
  return KZSUCCESS;
}
