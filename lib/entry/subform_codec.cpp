// Stored forms of SubformRecord (126 bytes) and SubformItem (46 bytes),
// member by member at their offsets, words little-endian.
#include <cstring>

#include "lib/entry/stored_words.h"

#include "casement/special_fields.h"

namespace {

// Word members of the record from 20h on, in stored order.
int16_t StoredSubform::*const kRecordWords[] = {
    &StoredSubform::row,           &StoredSubform::column,
    &StoredSubform::screen_rows,   &StoredSubform::max_rows,
    &StoredSubform::max_columns,   &StoredSubform::item_spacing,
    &StoredSubform::row_width,     &StoredSubform::item_count,
    &StoredSubform::rows_in_use,   &StoredSubform::first_shown_row,
    &StoredSubform::window_attr,   &StoredSubform::frame_attr,
    &StoredSubform::normal_attr,   &StoredSubform::selected_field_attr,
    &StoredSubform::selected_line_attr, &StoredSubform::protected_attr,
};
// The loop over kRecordWords starts here and advances two bytes a member, so the sixteen words
// fill 20h to 3Fh. Member 8, rows_in_use, lies at 20h + 16 = 30h. Inserting or reordering an entry
// shifts those after it and breaks records already stored.
constexpr size_t kFirstWord = 0x20;
constexpr size_t kNoEcho = 0x44, kSeparator = 0x45, kRowSpaces = 0x46, kOptions = 0x48;
// The options word at 2Ch ends at 2Eh, which is exactly the 46 bytes of an item.
constexpr size_t kItemType = 0x14, kItemColumn = 0x16, kItemWidth = 0x18, kItemExtra = 0x1A,
                 kItemOptions = 0x2C;

}  // namespace

// A null or short buffer is refused before out is touched; a longer one is accepted and its tail
// ignored.
bool DecodeSubformRecord(const uint8_t* b, size_t size, StoredSubform& out) {
  if (!b || size < kSubformRecordSize) return false;
  // Resetting first keeps values of an earlier decode from surviving in members that the bytes do
  // not supply.
  out = StoredSubform();
  size_t off = kFirstWord;
  for (auto member : kRecordWords) {
    out.*member = StoredWord(b, off);
    off += 2;
  }
  out.no_echo = b[kNoEcho];
  out.separator = b[kSeparator];
  out.row_spaces = StoredWord(b, kRowSpaces);
  // Options are flag bits, so the word is taken unsigned: 8000h means 32768 and not -32768.
  out.options = static_cast<uint16_t>(StoredWord(b, kOptions));
  return true;
}

// The caller must supply kSubformRecordSize writable bytes, since no size is passed to check.
void EncodeSubformRecord(const StoredSubform& s, uint8_t* b) {
  // Offsets that no member covers, such as 40h to 43h, are thereby stored as zero instead of
  // leftover memory.
  std::memset(b, 0, kSubformRecordSize);
  size_t off = kFirstWord;
  for (auto member : kRecordWords) {
    PutStoredWord(b, off, s.*member);
    off += 2;
  }
  b[kNoEcho] = s.no_echo;
  b[kSeparator] = s.separator;
  PutStoredWord(b, kRowSpaces, s.row_spaces);
  PutStoredWord(b, kOptions, s.options);
}

// Copies only members that have a stored form; the transaction, field index, item list and windows
// stay behind. A new stored member must be added here, in the decoder and in the encoder.
StoredSubform StoredFormOf(const SubformRecord& r) {
  StoredSubform s;
  s.row = r.row;
  s.column = r.column;
  s.screen_rows = r.screen_rows;
  s.max_rows = r.max_rows;
  s.max_columns = r.max_columns;
  s.item_spacing = r.item_spacing;
  s.row_width = r.row_width;
  s.item_count = r.item_count;
  s.rows_in_use = r.rows_in_use;
  s.first_shown_row = r.first_shown_row;
  s.window_attr = r.window_attr;
  s.frame_attr = r.frame_attr;
  s.normal_attr = r.normal_attr;
  s.selected_field_attr = r.selected_field_attr;
  s.selected_line_attr = r.selected_line_attr;
  s.protected_attr = r.protected_attr;
  s.no_echo = r.no_echo;
  s.separator = r.separator;
  s.row_spaces = r.row_spaces;
  s.options = r.options;
  return s;
}

// Follows the record decoder's rule: on failure the caller's item is unchanged.
bool DecodeSubformItem(const uint8_t* b, size_t size, StoredSubformItem& out) {
  if (!b || size < kSubformItemSize) return false;
  out = StoredSubformItem();
  out.type = StoredWord(b, kItemType);
  out.column = StoredWord(b, kItemColumn);
  out.width = StoredWord(b, kItemWidth);
  out.title_extra = StoredWord(b, kItemExtra);
  out.options = static_cast<uint16_t>(StoredWord(b, kItemOptions));
  return true;
}

void EncodeSubformItem(const StoredSubformItem& item, uint8_t* b) {
  std::memset(b, 0, kSubformItemSize);
  PutStoredWord(b, kItemType, item.type);
  PutStoredWord(b, kItemColumn, item.column);
  PutStoredWord(b, kItemWidth, item.width);
  PutStoredWord(b, kItemExtra, item.title_extra);
  PutStoredWord(b, kItemOptions, item.options);
}

StoredSubformItem StoredFormOf(const SubformItem& item) {
  StoredSubformItem s;
  s.type = item.type;
  s.column = item.column;
  s.width = item.width;
  s.title_extra = item.title_extra;
  s.options = item.options;
  return s;
}
