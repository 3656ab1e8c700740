#include "lib/entry/window_record.h"

#include <cstring>

namespace {

int16_t word_at(const uint8_t* b, size_t off) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[off] | (b[off + 1] << 8)));
}

void put_word(uint8_t* b, size_t off, int v) {
  b[off] = static_cast<uint8_t>(v & 0xFF);
  b[off + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

bool attribute_ok(int a) { return a >= 0 && a <= 64; }
bool justification_ok(int j) { return j == LEFTJUST || j == RIGHTJUST || j == CENTERJUST; }
bool shadow_ok(int d) { return d == 0 || d == 5 || d == 6 || d == 9 || d == 10; }

// Offsets of the members, in the record's order.
enum : size_t {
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
  kRightTitleLength = 0x50,  // then bottom, left
  kTitleJust = 0x56,         // top, right, bottom, left
  kShadowDir = 0x5E,
  kRightTitleAttr = 0x60,    // then bottom, left
  kShadowChar = 0x66,
  kShadowAttr = 0x68,
};

}  // namespace

bool DecodeWindowRecord(const uint8_t* b, size_t size, StoredWindowRecord& r) {
  if (!b || size < kWindowRecordSize) return false;
  r = StoredWindowRecord();
  for (int i = 0; i < 3; ++i) r.check_words[i] = word_at(b, static_cast<size_t>(i) * 2);
  r.check = word_at(b, kCheck);
  r.reserved_08 = word_at(b, 0x08);
  r.reserved_0a = word_at(b, 0x0A);
  r.element_size = word_at(b, kElementSize);
  r.element_count = word_at(b, kElementCount);
  r.shown = word_at(b, kShown);
  r.frame_on = word_at(b, kFrameOn);
  r.cursor_wanted = word_at(b, kCursorWanted);
  r.char_wrap = word_at(b, kCharWrap);
  r.autoscroll = word_at(b, kAutoscroll);
  r.word_wrap = word_at(b, kWordWrap);
  r.cursor_col = word_at(b, kCursorCol);
  r.cursor_row = word_at(b, kCursorRow);
  r.screen_col = word_at(b, kScreenCol);
  r.screen_row = word_at(b, kScreenRow);
  r.phys_cols = word_at(b, kPhysCols);
  r.phys_rows = word_at(b, kPhysRows);
  r.view_col = word_at(b, kViewCol);
  r.view_row = word_at(b, kViewRow);
  r.log_cols = word_at(b, kLogCols);
  r.log_rows = word_at(b, kLogRows);
  r.frame_attr = word_at(b, kFrameAttr);
  r.title_attr[TI_TOP] = word_at(b, kTopTitleAttr);
  r.clear_char = word_at(b, kClearChar);
  r.clear_attr = word_at(b, kClearAttr);
  r.default_attr = word_at(b, kDefaultAttr);
  std::memcpy(r.frame, b + kFrame, kStoredFrameBytes);
  r.title_length[TI_TOP] = r.check_words[0];
  for (int i = 0; i < 3; ++i) {
    r.title_length[TI_RIGHT + i] = word_at(b, kRightTitleLength + static_cast<size_t>(i) * 2);
    r.title_attr[TI_RIGHT + i] = word_at(b, kRightTitleAttr + static_cast<size_t>(i) * 2);
  }
  for (int i = 0; i < 4; ++i) r.title_just[i] = word_at(b, kTitleJust + static_cast<size_t>(i) * 2);
  r.shadow_dir = word_at(b, kShadowDir);
  r.shadow_char = word_at(b, kShadowChar);
  r.shadow_attr = word_at(b, kShadowAttr);
  return true;
}

void EncodeWindowRecord(const StoredWindowRecord& r, uint8_t* b) {
  std::memset(b, 0, kWindowRecordSize);
  for (int i = 0; i < 3; ++i) put_word(b, static_cast<size_t>(i) * 2, r.check_words[i]);
  put_word(b, kCheck, r.check);
  put_word(b, 0x08, r.reserved_08);
  put_word(b, 0x0A, r.reserved_0a);
  put_word(b, kElementSize, r.element_size);
  put_word(b, kElementCount, r.element_count);
  put_word(b, kShown, r.shown);
  put_word(b, kFrameOn, r.frame_on);
  put_word(b, kCursorWanted, r.cursor_wanted);
  put_word(b, kCharWrap, r.char_wrap);
  put_word(b, kAutoscroll, r.autoscroll);
  put_word(b, kWordWrap, r.word_wrap);
  put_word(b, kCursorCol, r.cursor_col);
  put_word(b, kCursorRow, r.cursor_row);
  put_word(b, kScreenCol, r.screen_col);
  put_word(b, kScreenRow, r.screen_row);
  put_word(b, kPhysCols, r.phys_cols);
  put_word(b, kPhysRows, r.phys_rows);
  put_word(b, kViewCol, r.view_col);
  put_word(b, kViewRow, r.view_row);
  put_word(b, kLogCols, r.log_cols);
  put_word(b, kLogRows, r.log_rows);
  put_word(b, kFrameAttr, r.frame_attr);
  put_word(b, kTopTitleAttr, r.title_attr[TI_TOP]);
  put_word(b, kClearChar, r.clear_char);
  put_word(b, kClearAttr, r.clear_attr);
  put_word(b, kDefaultAttr, r.default_attr);
  std::memcpy(b + kFrame, r.frame, kStoredFrameBytes);
  for (int i = 0; i < 3; ++i) {
    put_word(b, kRightTitleLength + static_cast<size_t>(i) * 2, r.title_length[TI_RIGHT + i]);
    put_word(b, kRightTitleAttr + static_cast<size_t>(i) * 2, r.title_attr[TI_RIGHT + i]);
  }
  for (int i = 0; i < 4; ++i) put_word(b, kTitleJust + static_cast<size_t>(i) * 2, r.title_just[i]);
  put_word(b, kShadowDir, r.shadow_dir);
  put_word(b, kShadowChar, r.shadow_char);
  put_word(b, kShadowAttr, r.shadow_attr);
}

void SealWindowRecord(StoredWindowRecord& r) {
  r.check_words[0] = r.title_length[TI_TOP];
  r.check = static_cast<int16_t>(static_cast<uint16_t>(r.check_words[0] + r.check_words[1] + r.check_words[2]));
}

std::string FrameText(const StoredWindowRecord& r) {
  size_t n = 0;
  while (n < static_cast<size_t>(kMaxFrameChars) && r.frame[n]) ++n;
  return std::string(r.frame, n);
}

long WindowImageBytes(const StoredWindowRecord& r) {
  return static_cast<long>(r.element_size) * static_cast<long>(r.element_count);
}

int CheckWindowRecord(const StoredWindowRecord& r, int screen_rows, int screen_cols) {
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
  if (r.element_size <= 0 || r.element_count <= 0 || WindowImageBytes(r) != 2 * cells) return KZ_FILE;
  if (r.cursor_row < 0 || r.cursor_row >= r.log_rows || r.cursor_col < 0 || r.cursor_col >= r.log_cols)
    return KZ_FILE;
  // Physical size and view as vview accepts them.
  if (r.phys_rows < 1 || r.phys_rows > screen_rows || r.phys_cols < 1 || r.phys_cols > screen_cols)
    return KZ_FILE;
  if (r.view_row < 0 || r.view_col < 0 || r.view_row + r.phys_rows > r.log_rows ||
      r.view_col + r.phys_cols > r.log_cols)
    return KZ_FILE;
  // Codes from their lists.
  for (int16_t j : r.title_just)
    if (!justification_ok(j)) return KZ_FILE;
  if (!shadow_ok(r.shadow_dir)) return KZ_FILE;
  for (int a : {static_cast<int>(r.frame_attr), static_cast<int>(r.clear_attr),
                static_cast<int>(r.default_attr), static_cast<int>(r.shadow_attr),
                static_cast<int>(r.title_attr[0]), static_cast<int>(r.title_attr[1]),
                static_cast<int>(r.title_attr[2]), static_cast<int>(r.title_attr[3])})
    if (!attribute_ok(a)) return KZ_FILE;
  // The frame string ends within its first 12 bytes.
  if (std::memchr(r.frame, 0, kMaxFrameChars + 1) == nullptr) return KZ_FILE;
  bool framed = r.frame_on != 0;
  if (framed && FrameText(r).size() < 6) return KZ_FILE;
  // Screen position as vlocate accepts it: the window with its frame and
  // shadow lies on the screen.
  if (r.screen_row < 0 || r.screen_row >= screen_rows || r.screen_col < 0 || r.screen_col >= screen_cols)
    return KZ_FILE;
  int f = framed ? 1 : 0;
  int shadow = (r.shadow_char & 0xFF) ? r.shadow_dir : 0;
  int top = r.screen_row - f - ((shadow & 1) ? 1 : 0);
  int bottom = r.screen_row + r.phys_rows - 1 + f + ((shadow & 2) ? 1 : 0);
  int left = r.screen_col - f - ((shadow & 8) ? 1 : 0);
  int right = r.screen_col + r.phys_cols - 1 + f + ((shadow & 4) ? 1 : 0);
  if (top < 0 || left < 0 || bottom >= screen_rows || right >= screen_cols) return KZ_FILE;
  return KZSUCCESS;
}
