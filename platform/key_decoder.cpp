#include "platform/key_decoder.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"
#include "platform/key_tables.h"

namespace plat {

namespace {

constexpr uint8_t kEsc = 0x1B;
// What a terminal in bracketed-paste mode sends around pasted text.
constexpr int kPasteStart = 200;
constexpr char kPasteEnd[] = "\x1b[201~";
constexpr size_t kPasteEndLen = sizeof kPasteEnd - 1;
// Longer control sequences are noise: they are dropped, not waited for.
constexpr size_t kMaxSequence = 48;
constexpr int kMaxParams = 8;
constexpr int kMaxSub = 3;

uint8_t byte_at(const std::string& s, size_t i) { return static_cast<uint8_t>(s[i]); }

uint16_t shift_bits(unsigned mods) {
  uint16_t s = 0;
  if (mods & kModShift) s |= kLeftShift;
  if (mods & kModCtrl) s |= kCtrl;
  if (mods & kModAlt) s |= kAlt;
  return s;
}

// The xterm modifier parameter (1 + bits) as kMod bits; Super, Hyper, Meta
// and the lock bits have no PC meaning and are dropped.
unsigned mods_from_param(int p) {
  if (p <= 1) return 0;
  return static_cast<unsigned>(p - 1) & (kModShift | kModAlt | kModCtrl);
}

void emit_key(uint16_t key, unsigned mods, std::vector<InputEvent>& out) {
  if (key == 0) return;
  InputEvent e;
  e.kind = InputEvent::kKey;
  e.key = key;
  e.shift = shift_bits(mods);
  out.push_back(e);
}

void emit_named(NamedKey k, unsigned mods, std::vector<InputEvent>& out) {
  emit_key(named_key_code(k, mods), mods, out);
}

// A character typed as a Unicode code point, as its CP437 byte; 0 when
// CP437 has none or would turn it into a control character.
uint8_t cp437_byte(uint32_t cp) {
  if (cp < 0x80) return static_cast<uint8_t>(cp);
  int b = cp437_from_unicode(cp);
  if (b < 0x20 || b == 0x7F || b > 0xFF) return 0;
  return static_cast<uint8_t>(b);
}

// A key reported by its code point (kitty "CSI k u", xterm's
// modifyOtherKeys "CSI 27 ; m ; k ~"), with an optional shifted form.
void emit_codepoint(uint32_t cp, uint32_t shifted, unsigned mods, std::vector<InputEvent>& out) {
  uint8_t ch = 0;
  NamedKey k = kitty_key(cp, ch);
  if (k != NamedKey::kNone) {
    emit_named(k, mods, out);
    return;
  }
  if (cp >= 57344 && ch == 0) return;  // a functional key the PC lacks
  if (ch == 0) {
    if ((mods & kModShift) && shifted) cp = shifted;
    if (cp < 0x20) {
      emit_key(static_cast<uint16_t>(cp == 0 ? 0x0300 : cp), mods, out);
      return;
    }
    ch = cp437_byte(cp);
    if (ch == 0) return;
    if ((mods & kModShift) && !shifted && ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 32);
  }
  emit_key(char_key_code(ch, mods), mods, out);
}

}  // namespace

struct KeyDecoder::Params {
  int count = 0;
  int v[kMaxParams][kMaxSub] = {};
  int subs[kMaxParams] = {};
  int get(int i, int dflt) const { return i < count && subs[i] > 0 ? v[i][0] : dflt; }
  int sub(int i, int j, int dflt) const { return i < count && j < subs[i] ? v[i][j] : dflt; }

  void parse(const std::string& s, size_t from, size_t to) {
    if (from >= to) return;
    count = 1;
    int p = 0, j = 0;
    bool digits = false;
    for (size_t i = from; i < to; ++i) {
      char c = s[i];
      if (c >= '0' && c <= '9') {
        if (p < kMaxParams && j < kMaxSub) {
          int& x = v[p][j];
          if (x < 1000000) x = x * 10 + (c - '0');
          digits = true;
        }
      } else if (c == ';' || c == ':') {
        if (p < kMaxParams && j < kMaxSub && digits) subs[p] = j + 1;
        digits = false;
        if (c == ';') {
          ++p;
          j = 0;
          if (p < kMaxParams) count = p + 1;
        } else {
          ++j;
        }
      }
    }
    if (p < kMaxParams && j < kMaxSub && digits) subs[p] = j + 1;
  }
};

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
    if (skipping_ && skip_runaway(byte_at(buf_, pos))) {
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
    if (skipping_ && skip_runaway(byte_at(buf_, pos))) {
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
  uint8_t c = byte_at(buf_, pos);
  if (c == kEsc) return decode_escape(pos, eof, alt, out);
  if (c >= 0x80) return decode_high(pos, eof, alt, out);
  switch (c) {
    case 0x00: emit_key(0x0300, alt | kModCtrl, out); break;  // Ctrl-Space, Ctrl-@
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
  uint8_t next = byte_at(buf_, pos + 1);
  if (next == '[') return decode_csi(pos, eof, alt, out);
  if (next == 'O') return decode_ss3(pos, eof, alt, out);
  if (next == kEsc) {
    // Esc before a sequence is the old way of sending Alt with it;
    // otherwise the first Esc is a key of its own.
    if (pos + 2 >= n && !eof) return 0;
    if (pos + 2 < n && !alt) {
      uint8_t third = byte_at(buf_, pos + 2);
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

size_t KeyDecoder::decode_csi(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  size_t n = buf_.size();
  size_t i = pos + 2;
  if (i >= n) {
    if (!eof) return 0;
    emit_key(char_key_code('[', kModAlt), kModAlt, out);  // Alt-[ typed alone
    return 2;
  }
  uint8_t first = byte_at(buf_, i);
  if (first == '[') {
    // Linux console F1..F5: ESC [ [ A .. E.
    if (i + 1 >= n) return eof ? n - pos : 0;
    uint8_t f = byte_at(buf_, i + 1);
    if (f >= 'A' && f <= 'E') {
      emit_named(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + (f - 'A')), alt, out);
      return 4;
    }
    return (f >= 0x40 && f <= 0x7E) ? 4 : 3;
  }
  if (first == 'M') return decode_x10_mouse(pos, eof, out);
  if (first < 0x20 || first >= 0x7F) {
    // Alt-[ followed by another key.
    emit_key(char_key_code('[', kModAlt), kModAlt, out);
    return 2;
  }
  char priv = 0;
  if (first >= '<' && first <= '?') {
    priv = static_cast<char>(first);
    ++i;
  }
  size_t params_from = i;
  bool intermediates = false;
  bool semicolon = false;
  for (;; ++i) {
    if (i - pos > kMaxSequence) {  // runaway: dropped up to its end
      skipping_ = true;
      return i - pos;
    }
    if (i >= n) return eof ? n - pos : 0;
    uint8_t c = byte_at(buf_, i);
    if (c >= 0x30 && c <= 0x3F) {
      if (intermediates) return i + 1 - pos;  // malformed: dropped
      if (c == ';') semicolon = true;
      continue;
    }
    if (c == '$' && !priv && !semicolon && i > params_from && !intermediates) {
      // rxvt's Shift form of "CSI n ~".
      Params p;
      p.parse(buf_, params_from, i);
      csi_key('$', p, alt, out);
      return i + 1 - pos;
    }
    if (c >= 0x20 && c <= 0x2F) {
      intermediates = true;
      continue;
    }
    if (c >= 0x40 && c <= 0x7E) {
      Params p;
      p.parse(buf_, params_from, i);
      if (priv == '<' && (c == 'M' || c == 'm') && !intermediates) sgr_mouse(static_cast<char>(c), p, out);
      else if (!priv && !intermediates) csi_key(static_cast<char>(c), p, alt, out);
      return i + 1 - pos;
    }
    // A control byte or non-ASCII byte cannot be part of the sequence: drop
    // what came so far and start again at that byte.
    return i - pos;
  }
}

void KeyDecoder::csi_key(char final, const Params& p, unsigned alt, std::vector<InputEvent>& out) {
  unsigned mods = mods_from_param(p.get(1, 1)) | alt;
  switch (final) {
    case 'A': emit_named(NamedKey::kUp, mods, out); return;
    case 'B': emit_named(NamedKey::kDown, mods, out); return;
    case 'C': emit_named(NamedKey::kRight, mods, out); return;
    case 'D': emit_named(NamedKey::kLeft, mods, out); return;
    case 'H': emit_named(NamedKey::kHome, mods, out); return;
    case 'F': emit_named(NamedKey::kEnd, mods, out); return;
    case 'P': emit_named(NamedKey::kF1, mods, out); return;
    case 'Q': emit_named(NamedKey::kF2, mods, out); return;
    case 'R': emit_named(NamedKey::kF3, mods, out); return;
    case 'S': emit_named(NamedKey::kF4, mods, out); return;
    case 'Z': emit_named(NamedKey::kTab, mods | kModShift, out); return;
    // rxvt: Shift with the cursor keys.
    case 'a': emit_named(NamedKey::kUp, alt | kModShift, out); return;
    case 'b': emit_named(NamedKey::kDown, alt | kModShift, out); return;
    case 'c': emit_named(NamedKey::kRight, alt | kModShift, out); return;
    case 'd': emit_named(NamedKey::kLeft, alt | kModShift, out); return;
    case 'u': {
      if (p.sub(1, 1, 1) == 3) return;  // a key release
      uint32_t cp = static_cast<uint32_t>(p.get(0, 0));
      emit_codepoint(cp, static_cast<uint32_t>(p.sub(0, 1, 0)), mods, out);
      return;
    }
    case '~': case '$': case '^': case '@': {
      int num = p.get(0, 0);
      if (final == '~' && num == 27) {
        emit_codepoint(static_cast<uint32_t>(p.get(2, 0)), 0, mods, out);
        return;
      }
      if (final == '~' && num == kPasteStart) {
        paste_ = true;
        paste_cr_ = false;
        return;
      }
      if (final == '$') mods = alt | kModShift;
      if (final == '^') mods = alt | kModCtrl;
      if (final == '@') mods = alt | kModCtrl | kModShift;
      bool shifted = false;
      NamedKey k = tilde_key(num, family_, shifted);
      if (k != NamedKey::kNone) emit_named(k, mods | (shifted ? unsigned{kModShift} : 0u), out);
      return;
    }
    default:
      return;  // focus reports, keypad centre and anything else: not keys
  }
}

size_t KeyDecoder::decode_ss3(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  size_t n = buf_.size();
  size_t i = pos + 2;
  if (i >= n) {
    if (!eof) return 0;
    emit_key(char_key_code('O', kModAlt), kModAlt, out);  // Alt-O typed alone
    return 2;
  }
  uint8_t first = byte_at(buf_, i);
  if (first < 0x30 || first > 0x7E) {
    emit_key(char_key_code('O', kModAlt), kModAlt, out);
    return 2;
  }
  size_t params_from = i;
  for (;; ++i) {
    if (i - pos > kMaxSequence) {
      skipping_ = true;
      return i - pos;
    }
    if (i >= n) return eof ? n - pos : 0;
    uint8_t c = byte_at(buf_, i);
    if (c >= 0x30 && c <= 0x3F) continue;
    if (c < 0x40 || c > 0x7E) return i - pos;
    Params p;
    p.parse(buf_, params_from, i);
    // Old terminals put the modifier right after O (ESC O 2 P).
    unsigned mods = (p.count ? mods_from_param(p.get(p.count - 1, 1)) : 0) | alt;
    NamedKey k = NamedKey::kNone;
    uint8_t ch = 0;
    switch (c) {
      case 'A': k = NamedKey::kUp; break;
      case 'B': k = NamedKey::kDown; break;
      case 'C': k = NamedKey::kRight; break;
      case 'D': k = NamedKey::kLeft; break;
      case 'H': k = NamedKey::kHome; break;
      case 'F': k = NamedKey::kEnd; break;
      case 'P': k = NamedKey::kF1; break;
      case 'Q': k = NamedKey::kF2; break;
      case 'R': k = NamedKey::kF3; break;
      case 'S': k = NamedKey::kF4; break;
      case 'M': k = NamedKey::kEnter; break;
      case 'j': k = NamedKey::kPadStar; break;
      case 'k': k = NamedKey::kPadPlus; break;
      case 'm': ch = '-'; break;
      case 'o': ch = '/'; break;
      case 'l': ch = ','; break;
      case 'n': ch = '.'; break;
      case 'X': ch = '='; break;
      // rxvt: Ctrl with the cursor keys.
      case 'a': k = NamedKey::kUp; mods |= kModCtrl; break;
      case 'b': k = NamedKey::kDown; mods |= kModCtrl; break;
      case 'c': k = NamedKey::kRight; mods |= kModCtrl; break;
      case 'd': k = NamedKey::kLeft; mods |= kModCtrl; break;
      default:
        if (c >= 'p' && c <= 'y') ch = static_cast<uint8_t>('0' + (c - 'p'));
        break;
    }
    if (k != NamedKey::kNone) emit_named(k, mods, out);
    else if (ch) emit_key(char_key_code(ch, mods), mods, out);
    return i + 1 - pos;
  }
}

int KeyDecoder::utf8_at(size_t pos, bool eof, uint32_t& cp) const {
  size_t n = buf_.size();
  uint8_t lead = byte_at(buf_, pos);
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
    uint8_t c = byte_at(buf_, pos + i);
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
    emit_eight_bit(byte_at(buf_, pos), alt, out);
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
    uint8_t low = byte_at(buf_, pos + static_cast<size_t>(i)) & 0x7F;
    all_alt = low >= 0x20 && low < 0x7F && alt_scan(low) != 0;
  }
  if (all_alt)
    for (int i = 0; i < len; ++i) emit_eight_bit(byte_at(buf_, pos + static_cast<size_t>(i)), alt, out);
  return static_cast<size_t>(len);
}

size_t KeyDecoder::decode_high(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  if (!eight_bit_) return decode_utf8(pos, eof, alt, out);
  emit_eight_bit(byte_at(buf_, pos), alt, out);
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

size_t KeyDecoder::decode_paste(size_t pos, std::vector<InputEvent>& out) {
  uint8_t c = byte_at(buf_, pos);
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
  return static_cast<size_t>(len);
}

size_t KeyDecoder::decode_x10_mouse(size_t pos, bool eof, std::vector<InputEvent>& out) {
  // ESC [ M b x y, each byte 32 + value, from terminals without SGR
  // reporting.
  size_t n = buf_.size();
  if (pos + 6 > n) return eof ? n - pos : 0;
  int b = byte_at(buf_, pos + 3) - 32;
  int col = byte_at(buf_, pos + 4) - 32;
  int row = byte_at(buf_, pos + 5) - 32;
  if (b < 0 || col < 1 || row < 1) return 6;
  if (b & (64 | 128)) {
    wheel_event(b, col, row, out);
    return 6;
  }
  int btn = b & 3;
  static constexpr int kBits[] = {1, 4, 2, 0};
  mouse_event(kBits[btn], btn == 3, (b & 32) != 0, col, row, out);
  if (!out.empty() && out.back().kind == InputEvent::kMouse) {
    uint16_t s = 0;
    if (b & 4) s |= kLeftShift;
    if (b & 8) s |= kAlt;
    if (b & 16) s |= kCtrl;
    out.back().shift = s;
  }
  return 6;
}

void KeyDecoder::sgr_mouse(char final, const Params& p, std::vector<InputEvent>& out) {
  int b = p.get(0, 0);
  int col = p.get(1, 1);
  int row = p.get(2, 1);
  bool release = final == 'm';
  if (b & (64 | 128)) {
    if (!release) wheel_event(b, col, row, out);
    return;
  }
  int btn = b & 3;
  static constexpr int kBits[] = {1, 4, 2, 0};
  mouse_event(kBits[btn], release, (b & 32) != 0, col, row, out);
  uint16_t s = 0;
  if (b & 4) s |= kLeftShift;
  if (b & 8) s |= kAlt;
  if (b & 16) s |= kCtrl;
  out.back().shift = s;
}

void KeyDecoder::mouse_event(int bit, bool release, bool motion, int col, int row,
                             std::vector<InputEvent>& out) {
  if (release) {
    if (bit) mouse_buttons_ &= ~bit;
    else mouse_buttons_ = 0;  // X10 release names no button
  } else if (motion && bit == 0) {
    mouse_buttons_ = 0;
  } else {
    mouse_buttons_ |= bit;
  }
  if (col < 1) col = 1;
  if (row < 1) row = 1;
  if (col > 4096) col = 4096;
  if (row > 4096) row = 4096;
  InputEvent e;
  e.kind = InputEvent::kMouse;
  e.mouse.x = (col - 1) * 8;
  e.mouse.y = (row - 1) * 8;
  e.mouse.buttons = mouse_buttons_;
  out.push_back(e);
}

void KeyDecoder::wheel_event(int code, int col, int row, std::vector<InputEvent>& out) {
  // Only the vertical wheel; 66 and 67 (sideways) and the extra buttons
  // from 128 up have no use here. Modifiers and motion bits are ignored.
  int button = code & ~(4 | 8 | 16 | 32);
  if (button != 64 && button != 65) return;
  mouse_event(0, false, false, col, row, out);
  out.back().mouse.wheel = button == 64 ? -1 : 1;
}

}  // namespace plat
