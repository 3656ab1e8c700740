// The stored records of a resource file as JSON members: each record is a
// table of its named members at their byte offsets, and every byte no
// member names is kept too ("bytes_XX", hex, written only when not all
// zero), so a record comes back byte for byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/scrivo_form/json.h"

namespace formtext {

enum class Slot : uint8_t {
  kWord,     // a signed 16-bit word
  kByte,     // one byte, 0..255
  kText,     // `size` bytes of PC characters, zero-padded (a frame string)
  kWords,    // `size` words as an array of numbers
  kDerived,  // a word the file computes (check words, lengths): not in the text
};

struct Member {
  const char* name;
  uint16_t offset;
  Slot slot;
  uint16_t size = 2;  // bytes of a text, count of an array of words
};

struct Layout {
  const char* what;
  size_t size;
  std::vector<Member> members;  // in offset order
};

// The records, by the offsets the reader and the library read them at.
const Layout& HeaderLayout();          // the file header, 30 bytes
const Layout& WindowRecordLayout();    // a window record, 106 bytes
const Layout& ParameterLayout();       // the parameter block, 252 bytes
const Layout& SubformHeaderLayout();   // a subform's header, 126 bytes
const Layout& SubformItemLayout();     // a subform item, 46 bytes

// What went wrong turning a text into a file: the first failure, with the
// place in the text it was found at ("objects[2].record.row: ...").
struct TextErrors {
  std::string message;
  bool Fail(const std::string& where, const std::string& what) {
    if (message.empty()) message = where + ": " + what;
    return false;
  }
};

// Words of the stored records: 16-bit, little-endian.
inline int16_t WordAt(const uint8_t* b, size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); }
inline void PutWordAt(uint8_t* b, size_t at, int64_t v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// --- the PC's characters as text -----------------------------------------------
// Every byte is one character: 00h is U+0000, 20h-7Eh themselves, every
// other byte the PC's glyph for it (smileys, box drawing, accents), so
// that bytes -> text -> bytes is exact.
std::string PcText(const uint8_t* bytes, size_t size);
// The bytes of such a text; control characters (U+0001-U+001F) stand for
// themselves. False with a message for a character the code page lacks.
bool PcBytes(const std::string& text, std::vector<uint8_t>& out, std::string& error);

std::string Hex(const uint8_t* bytes, size_t size);
bool Unhex(const std::string& text, std::vector<uint8_t>& out);

// --- records -------------------------------------------------------------------
// The record's members as a JSON object (derived words left out).
Json RecordJson(const Layout& layout, const uint8_t* bytes);
// The record's bytes from such an object (derived words 0); every named
// member must be there, and nothing else.
bool RecordBytes(const Layout& layout, const Json& object, const std::string& where, uint8_t* out,
                 TextErrors& errors);

}  // namespace formtext
