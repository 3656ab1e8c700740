// What the two directions of a form's text share: the offsets and names
// of the parts the text derives or names itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "casement/resource.h"
#include "tools/scrivo_form/record_layout.h"

namespace formtext {

inline constexpr size_t kHeaderBytes = 30;
inline constexpr size_t kHeaderFlags = 12;
inline constexpr uint8_t kCompressedBit = 0x01;
inline constexpr size_t kFieldHeadWords = 6;
inline constexpr const char* kTitleNames[4] = {"top", "right", "bottom", "left"};  // the record's order
inline constexpr const char* kHeadNames[kFieldHeadWords] = {"number", "type", "row", "prompt_column", "column", "width"};
inline constexpr const char* kAtsayWords[4] = {"number", "row", "column", "attribute"};
inline constexpr const char* kItemStrings[3] = {"seed", "template", "title"};

// Offsets in a window record that the text derives.
inline constexpr size_t kTopTitleLength = 0x00, kRecordCheck = 0x06, kElementSize = 0x0C, kElementCount = 0x0E,
                        kLogCols = 0x2C, kOtherTitleLengths = 0x50;

inline void put_word(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// The header's check word, from the three words after it.
inline constexpr size_t kHeaderCheck = 4;
inline int16_t header_check(const uint8_t* h) {
  return static_cast<int16_t>(200 + WordAt(h, 6) + WordAt(h, 8) + WordAt(h, 10));
}

// A window record's check word, from the three words before it.
inline int16_t record_check(const uint8_t* r) {
  return static_cast<int16_t>(WordAt(r, 0) + WordAt(r, 2) + WordAt(r, 4));
}

inline int16_t title_length(const uint8_t* record, int i) {
  return WordAt(record, i == 0 ? kTopTitleLength : kOtherTitleLengths + 2 * static_cast<size_t>(i - 1));
}
inline size_t image_bytes(const uint8_t* record) {
  long n = static_cast<long>(WordAt(record, kElementSize)) * WordAt(record, kElementCount);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

inline const char* kind_name(uint16_t tag) {
  switch (tag) {
    case TAG_FIELD: return "field";
    case TAG_MEMO: return "memo";
    case TAG_TICKER: return "ticker";
    case TAG_ATSAY: return "atsay";
    default: return "subform";
  }
}

}  // namespace formtext
