// Characters as the keyboard types them: UTF-8, or the bytes of an 8-bit
// character set, where a byte with no character is an Alt key sent as the
// eighth bit; and the text of a bracketed paste, which is never a command.
#include <algorithm>

#include "platform/key_decoder.h"

namespace plat {

namespace {

// What a terminal in bracketed-paste mode sends after pasted text.
constexpr char kPasteEnd[] = "\x1b[201~";
constexpr size_t kPasteEndLen = sizeof kPasteEnd - 1;

}  // namespace

int KeyDecoder::utf8_at(size_t pos, bool eof, uint32_t& cp) const {
  size_t n = buf_.size();
  uint8_t lead = byte_at(pos);
  size_t len = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return -1;
  }
  for (size_t i = 1; i < len; ++i) {
    if (pos + i >= n) return eof ? -1 : 0;
    uint8_t c = byte_at(pos + i);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return -1;
  return static_cast<int>(len);
}

size_t KeyDecoder::decode_utf8(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  uint32_t cp = 0;
  int len = utf8_at(pos, eof, cp);
  if (len == 0) return 0;
  if (len < 0) {
    // Not UTF-8: a terminal that sends Alt as the eighth bit.
    emit_eight_bit(byte_at(pos), alt, out);
    return 1;
  }
  uint8_t ch = cp437_byte(cp);
  if (ch) {
    emit_key(ch, alt, out);
    return static_cast<size_t>(len);
  }
  // Alt keys sent as the eighth bit and read together can look like UTF-8
  // of a character nobody types here (Alt-a Alt-1 Alt-2 is E1 B1 B2):
  // when every byte is an Alt key, they are those keys.
  bool all_alt = true;
  for (int i = 0; i < len && all_alt; ++i) {
    uint8_t low = byte_at(pos + static_cast<size_t>(i)) & 0x7F;
    all_alt = low >= 0x20 && low < 0x7F && alt_scan(low) != 0;
  }
  if (all_alt)
    for (int i = 0; i < len; ++i) emit_eight_bit(byte_at(pos + static_cast<size_t>(i)), alt, out);
  else
    emit_unshown(out);
  return static_cast<size_t>(len);
}

size_t KeyDecoder::decode_high(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  if (!eight_bit_) return decode_utf8(pos, eof, alt, out);
  emit_eight_bit(byte_at(pos), alt, out);
  return 1;
}

void KeyDecoder::emit_eight_bit(uint8_t byte, unsigned alt, std::vector<InputEvent>& out) {
  if (eight_bit_) {
    uint8_t ch = (*eight_bit_)[byte & 0x7F];
    if (ch) {
      emit_key(ch, alt, out);
      return;
    }
  }
  uint8_t low = byte & 0x7F;
  if (low >= 0x20 && low < 0x7F) {
    uint8_t s = alt_scan(low);
    if (s) emit_key(static_cast<uint16_t>(s << 8), kModAlt, out);
  }
}

size_t KeyDecoder::decode_paste(size_t pos, std::vector<InputEvent>& out) {
  uint8_t c = byte_at(pos);
  bool after_cr = paste_cr_;
  paste_cr_ = false;
  if (c == kEsc) {
    size_t have = std::min(kPasteEndLen, buf_.size() - pos);
    if (buf_.compare(pos, have, kPasteEnd, have) != 0) return 1;  // an escape is text's noise
    if (have < kPasteEndLen) {
      paste_cr_ = after_cr;
      return 0;  // the end marker is still arriving
    }
    paste_ = false;
    return kPasteEndLen;
  }
  if (c == '\r' || c == '\n') {
    // CR, LF and CR LF are each one line break.
    if (!(c == '\n' && after_cr)) emit_key(kPastedLineBreak, 0, out);
    paste_cr_ = c == '\r';
    return 1;
  }
  if (c < 0x20 || c == 0x7F) return 1;  // control characters are never commands
  if (c < 0x80) {
    emit_key(char_key_code(c, 0), 0, out);
    return 1;
  }
  if (eight_bit_) {
    uint8_t ch = (*eight_bit_)[c & 0x7F];
    if (ch) emit_key(ch, 0, out);
    return 1;
  }
  uint32_t cp = 0;
  int len = utf8_at(pos, false, cp);
  if (len == 0) {
    paste_cr_ = after_cr;
    return 0;
  }
  if (len < 0) return 1;  // not text: dropped, never an Alt key
  uint8_t ch = cp437_byte(cp);
  if (ch) emit_key(char_key_code(ch, 0), 0, out);
  else emit_unshown(out);
  return static_cast<size_t>(len);
}

}  // namespace plat
