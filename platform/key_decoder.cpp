// The key decoder's stream: bytes are held until they form a key, a lone
// Esc waits for its timeout, an overlong sequence is dropped, and each item
// goes to what reads it (control sequences, characters, pastes, mouse
// reports, the description's key strings).
#include "platform/key_decoder.h"

#include <cstring>
#include <string_view>

namespace plat {

TermFamily family_from_term(const char* term) {
  if (!term) return TermFamily::kXterm;
  if (std::strcmp(term, "linux") == 0 || std::strncmp(term, "linux-", 6) == 0)
    return TermFamily::kLinux;
  if (std::strncmp(term, "rxvt", 4) == 0) return TermFamily::kRxvt;
  return TermFamily::kXterm;
}

void KeyDecoder::feed(const uint8_t* data, size_t n, std::vector<InputEvent>& out) {
  buf_.append(reinterpret_cast<const char*>(data), n);
  size_t pos = 0;
  while (pos < buf_.size()) {
    if (paste_) {
      size_t used = decode_paste(pos, out);
      if (used == 0) break;
      pos += used;
      continue;
    }
    if (skipping_ && skip_runaway(byte_at(pos))) {
      ++pos;
      continue;
    }
    size_t used = decode(pos, false, 0, out);
    if (used == 0) break;
    pos += used;
  }
  buf_.erase(0, pos);
}

void KeyDecoder::timeout(std::vector<InputEvent>& out) {
  if (paste_) return;  // the rest of the paste, or its end marker, is coming
  size_t pos = 0;
  while (pos < buf_.size()) {
    if (skipping_ && skip_runaway(byte_at(pos))) {
      ++pos;
      continue;
    }
    pos += decode(pos, true, 0, out);
  }
  buf_.clear();
  skipping_ = false;
}

bool KeyDecoder::skip_runaway(uint8_t c) {
  if (c >= 0x20 && c <= 0x3F) return true;
  skipping_ = false;
  return c >= 0x40 && c <= 0x7E;  // its final byte ends it
}

size_t KeyDecoder::decode(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  uint8_t c = byte_at(pos);
  if (c == kEsc) return decode_escape(pos, eof, alt, out);
  if (c >= 0x80) return decode_high(pos, eof, alt, out);
  switch (c) {
    case 0x00: emit_key(kCtrlSpaceKey, alt | kModCtrl, out); break;  // Ctrl-Space, Ctrl-@
    case 0x08: case 0x7F: emit_named(NamedKey::kBackspace, alt, out); break;
    case 0x09: emit_named(NamedKey::kTab, alt, out); break;
    case 0x0D: emit_named(NamedKey::kEnter, alt, out); break;
    default:
      if (c <= 0x1A && c != 0x0A) {
        // Ctrl-letters; under Alt they become the Alt letter.
        if (alt) emit_key(char_key_code(static_cast<uint8_t>(c + 'a' - 1), alt), alt, out);
        else emit_key(c, kModCtrl, out);
      } else if (c < 0x20) {
        emit_key(c, kModCtrl | alt, out);
      } else {
        emit_key(char_key_code(c, alt), alt, out);
      }
  }
  return 1;
}

size_t KeyDecoder::decode_escape(size_t pos, bool eof, unsigned alt,
                                 std::vector<InputEvent>& out) {
  size_t n = buf_.size();
  size_t described = decode_key_string(pos, eof, alt, out);
  if (described != kNoKeyString) return described;
  if (pos + 1 >= n) {
    if (!eof) return 0;
    emit_named(NamedKey::kEsc, alt, out);
    return 1;
  }
  uint8_t next = byte_at(pos + 1);
  if (next == '[' || next == 'O') {
    if (pos + 2 >= n) return eof ? alt_with(next, out) : 0;  // Alt-[ or Alt-O typed alone
    return next == '[' ? decode_csi(pos, eof, alt, out) : decode_ss3(pos, eof, alt, out);
  }
  if (next == kEsc) {
    // Esc before a sequence is the old way of sending Alt with it;
    // otherwise the first Esc is a key of its own.
    if (pos + 2 >= n && !eof) return 0;
    if (pos + 2 < n && !alt) {
      uint8_t third = byte_at(pos + 2);
      if (third == '[' || third == 'O') {
        size_t used = decode_escape(pos + 1, eof, kModAlt, out);
        return used ? used + 1 : 0;
      }
    }
    emit_named(NamedKey::kEsc, alt, out);
    return 1;
  }
  if (next >= 0x80) {
    size_t used = decode_high(pos + 1, eof, kModAlt, out);
    return used ? used + 1 : 0;
  }
  size_t used = decode(pos + 1, eof, kModAlt, out);
  return used + 1;
}

size_t KeyDecoder::decode_key_string(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  std::string_view have(buf_.data() + pos, buf_.size() - pos);
  const KeyString* best = nullptr;
  bool may_grow = false;
  for (const KeyString& k : key_strings_) {
    if (have.size() >= k.bytes.size()) {
      if (have.compare(0, k.bytes.size(), k.bytes) == 0 && (!best || k.bytes.size() > best->bytes.size())) best = &k;
    } else if (k.bytes.compare(0, have.size(), have) == 0) {
      may_grow = true;  // the rest of this one may still come
    }
  }
  if (may_grow && !eof) return 0;
  if (!best) return kNoKeyString;
  emit_key(best->key, best->mods | alt, out);
  return best->bytes.size();
}

}  // namespace plat
