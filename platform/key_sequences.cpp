// The control sequences keys send: CSI ("ESC [") with its parameters, and
// SS3 ("ESC O"), in the forms of xterm, rxvt, the Linux console and the
// terminals like them.
#include "platform/key_decoder_parts.h"

namespace plat {

namespace {

// What a terminal in bracketed-paste mode sends before pasted text.
constexpr int kPasteStart = 200;
// Longer control sequences are noise: they are dropped, not waited for.
constexpr size_t kMaxSequence = 48;

// The key a final byte names in both the CSI and the SS3 form: the cursor
// keys, Home, End and F1..F4.
NamedKey final_key(uint8_t c) {
  switch (c) {
    case 'A': return NamedKey::kUp;
    case 'B': return NamedKey::kDown;
    case 'C': return NamedKey::kRight;
    case 'D': return NamedKey::kLeft;
    case 'H': return NamedKey::kHome;
    case 'F': return NamedKey::kEnd;
    case 'P': return NamedKey::kF1;
    case 'Q': return NamedKey::kF2;
    case 'R': return NamedKey::kF3;
    case 'S': return NamedKey::kF4;
    default: return NamedKey::kNone;
  }
}

// rxvt sends a cursor key with a modifier (Shift after CSI, Ctrl after
// SS3) as the lower-case of its final byte.
NamedKey rxvt_cursor_key(uint8_t c) {
  return c >= 'a' && c <= 'd' ? final_key(static_cast<uint8_t>(c - 'a' + 'A')) : NamedKey::kNone;
}

}  // namespace

size_t KeyDecoder::alt_with(uint8_t c, std::vector<InputEvent>& out) {
  emit_key(char_key_code(c, kModAlt), kModAlt, out);
  return 2;
}

void KeyDecoder::Params::parse(const std::string& s, size_t from, size_t to) {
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

bool KeyDecoder::sequence_stops(size_t pos, size_t i, bool eof, size_t& used) {
  if (i - pos > kMaxSequence) {  // runaway: dropped up to its end
    skipping_ = true;
    used = i - pos;
    return true;
  }
  if (i < buf_.size()) return false;
  used = eof ? buf_.size() - pos : 0;
  return true;
}

size_t KeyDecoder::decode_csi(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out) {
  size_t n = buf_.size();
  size_t i = pos + 2;
  uint8_t first = byte_at(i);
  if (first == '[') {
    // Linux console F1..F5: ESC [ [ A .. E.
    if (i + 1 >= n) return eof ? n - pos : 0;
    uint8_t f = byte_at(i + 1);
    if (f >= 'A' && f <= 'E') {
      emit_named(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + (f - 'A')), alt, out);
      return 4;
    }
    return (f >= 0x40 && f <= 0x7E) ? 4 : 3;
  }
  if (first == 'M') return decode_x10_mouse(pos, eof, out);
  if (first < 0x20 || first >= 0x7F) return alt_with('[', out);  // Alt-[ followed by another key
  char priv = 0;
  if (first >= '<' && first <= '?') {
    priv = static_cast<char>(first);
    ++i;
  }
  size_t params_from = i;
  bool intermediates = false;
  bool semicolon = false;
  for (;; ++i) {
    size_t used = 0;
    if (sequence_stops(pos, i, eof, used)) return used;
    uint8_t c = byte_at(i);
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
  uint8_t f = static_cast<uint8_t>(final);
  if (NamedKey k = final_key(f); k != NamedKey::kNone) {
    emit_named(k, mods, out);
    return;
  }
  if (NamedKey k = rxvt_cursor_key(f); k != NamedKey::kNone) {
    emit_named(k, alt | kModShift, out);
    return;
  }
  switch (final) {
    case 'Z': emit_named(NamedKey::kTab, mods | kModShift, out); return;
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
  size_t i = pos + 2;
  uint8_t first = byte_at(i);
  if (first < 0x30 || first > 0x7E) return alt_with('O', out);
  size_t params_from = i;
  for (;; ++i) {
    size_t used = 0;
    if (sequence_stops(pos, i, eof, used)) return used;
    uint8_t c = byte_at(i);
    if (c >= 0x30 && c <= 0x3F) continue;
    if (c < 0x40 || c > 0x7E) return i - pos;
    Params p;
    p.parse(buf_, params_from, i);
    // Old terminals put the modifier right after O (ESC O 2 P).
    unsigned mods = (p.count ? mods_from_param(p.get(p.count - 1, 1)) : 0) | alt;
    NamedKey k = final_key(c);
    if (k == NamedKey::kNone) {
      k = rxvt_cursor_key(c);
      if (k != NamedKey::kNone) mods |= kModCtrl;
    }
    // The keypad in application mode.
    uint8_t ch = 0;
    if (k == NamedKey::kNone) {
      switch (c) {
        case 'M': k = NamedKey::kEnter; break;
        case 'j': k = NamedKey::kPadStar; break;
        case 'k': k = NamedKey::kPadPlus; break;
        case 'm': ch = '-'; break;
        case 'o': ch = '/'; break;
        case 'l': ch = ','; break;
        case 'n': ch = '.'; break;
        case 'X': ch = '='; break;
        default:
          if (c >= 'p' && c <= 'y') ch = static_cast<uint8_t>('0' + (c - 'p'));
          break;
      }
    }
    if (k != NamedKey::kNone) emit_named(k, mods, out);
    else if (ch) emit_key(char_key_code(ch, mods), mods, out);
    return i + 1 - pos;
  }
}

}  // namespace plat
