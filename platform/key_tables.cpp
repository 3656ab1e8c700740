/*
 * Gives the 16-bit codes a PC keyboard returns: a character in the low byte, or a scan code in the
 * high byte over a zero low byte. Two constant tables hold them, one for named keys under each
 * modifier, one for characters under Alt. The lookups that take a terminal's key number yield only
 * a named key or a character; the decoder then passes that with its modifiers to the code lookups.
 * No state is kept between calls, so their order does not matter.
 */
#include "platform/key_tables.h"

#include "platform/platform.h"

namespace plat {

namespace {

// A code of 0 marks a combination the PC has no code for, such as kPrtSc without Ctrl; emit_key
// makes no event of it. There is no column for combined modifiers, so named_key_code has to pick
// one.
struct NamedCodes {
  NamedKey key;
  uint16_t plain, shift, ctrl, alt;
};

// What a PC keyboard's BIOS returns for each key and modifier.
constexpr NamedCodes kNamed[] = {
    {NamedKey::kF1, 0x3B00, 0x5400, 0x5E00, 0x6800},
    {NamedKey::kF2, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {NamedKey::kF3, 0x3D00, 0x5600, 0x6000, 0x6A00},
    {NamedKey::kF4, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {NamedKey::kF5, 0x3F00, 0x5800, 0x6200, 0x6C00},
    {NamedKey::kF6, 0x4000, 0x5900, 0x6300, 0x6D00},
    {NamedKey::kF7, 0x4100, 0x5A00, 0x6400, 0x6E00},
    {NamedKey::kF8, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {NamedKey::kF9, 0x4300, 0x5C00, 0x6600, 0x7000},
    {NamedKey::kF10, 0x4400, 0x5D00, 0x6700, 0x7100},
    {NamedKey::kF11, 0x8500, 0x8700, 0x8900, 0x8B00},
    {NamedKey::kF12, 0x8600, 0x8800, 0x8A00, 0x8C00},
    {NamedKey::kHome, 0x4700, 0x4700, 0x7700, 0x9700},
    {NamedKey::kUp, 0x4800, 0x4800, 0x8D00, 0x9800},
    {NamedKey::kPgUp, 0x4900, 0x4900, 0x8400, 0x9900},
    {NamedKey::kLeft, 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {NamedKey::kRight, 0x4D00, 0x4D00, 0x7400, 0x9D00},
    {NamedKey::kEnd, 0x4F00, 0x4F00, 0x7500, 0x9F00},
    {NamedKey::kDown, 0x5000, 0x5000, 0x9100, 0xA000},
    {NamedKey::kPgDn, 0x5100, 0x5100, 0x7600, 0xA100},
    {NamedKey::kIns, 0x5200, 0x5200, 0x9200, 0xA200},
    {NamedKey::kDel, 0x5300, 0x5300, 0x9300, 0xA300},
    {NamedKey::kTab, 0x0009, 0x0F00, 0x9400, 0xA500},
    {NamedKey::kEnter, 0x000D, 0x000D, 0x000A, 0x1C00},
    {NamedKey::kEsc, 0x001B, 0x001B, 0x001B, 0x0100},
    {NamedKey::kBackspace, 0x0008, 0x0008, 0x007F, 0x0E00},
    {NamedKey::kPadStar, '*', '*', 0x9600, 0x3700},
    {NamedKey::kPadPlus, '+', '+', 0x9000, 0x4E00},
    {NamedKey::kPrtSc, 0x0000, 0x0000, 0x7200, 0x0000},
    {NamedKey::kBegin, 0x0000, 0x0000, 0x0000, 0x0000},
};

// Null for a key without a row, as for kNone.
const NamedCodes* find_named(NamedKey k) {
  for (const NamedCodes& n : kNamed)
    if (n.key == k) return &n;
  return nullptr;
}

// Letters are stored in lower case only, so a lookup must fold case first. Several characters may
// share a scan code, and alt_scan_char takes the first: '[' must stay ahead of '{' for 0x1A to
// give '['.
struct AltEntry {
  uint8_t ch;
  uint8_t scan;
};

// Alt with a character: the scan code of the key that carries it. Shifted
// characters give the key's code, as the PC ignores Shift under Alt; * and
// + are taken for the keypad keys, the only ones the PC names.
constexpr AltEntry kAltKeys[] = {
    {'q', 0x10}, {'w', 0x11}, {'e', 0x12}, {'r', 0x13}, {'t', 0x14}, {'y', 0x15},
    {'u', 0x16}, {'i', 0x17}, {'o', 0x18}, {'p', 0x19}, {'[', 0x1A}, {']', 0x1B},
    {'a', 0x1E}, {'s', 0x1F}, {'d', 0x20}, {'f', 0x21}, {'g', 0x22}, {'h', 0x23},
    {'j', 0x24}, {'k', 0x25}, {'l', 0x26}, {';', 0x27}, {'\'', 0x28}, {'`', 0x29},
    {'\\', 0x2B}, {'z', 0x2C}, {'x', 0x2D}, {'c', 0x2E}, {'v', 0x2F}, {'b', 0x30},
    {'n', 0x31}, {'m', 0x32}, {',', 0x33}, {'.', 0x34}, {'/', 0x35}, {'*', 0x37},
    {'+', 0x4E}, {'1', 0x78}, {'2', 0x79}, {'3', 0x7A}, {'4', 0x7B}, {'5', 0x7C},
    {'6', 0x7D}, {'7', 0x7E}, {'8', 0x7F}, {'9', 0x80}, {'0', 0x81}, {'-', 0x82},
    {'=', 0x83},
    // shifted punctuation and digits
    {'{', 0x1A}, {'}', 0x1B}, {':', 0x27}, {'"', 0x28}, {'~', 0x29}, {'|', 0x2B},
    {'<', 0x33}, {'>', 0x34}, {'?', 0x35}, {'!', 0x78}, {'@', 0x79}, {'#', 0x7A},
    {'$', 0x7B}, {'%', 0x7C}, {'^', 0x7D}, {'&', 0x7E}, {'(', 0x80}, {')', 0x81},
    {'_', 0x82},
};

// Either Shift key counts; shift-state bits other than Shift, Ctrl and Alt are ignored.
unsigned mods_of(uint16_t shift_state) {
  unsigned m = 0;
  if (shift_state & (kLeftShift | kRightShift)) m |= kModShift;
  if (shift_state & kCtrl) m |= kModCtrl;
  if (shift_state & kAlt) m |= kModAlt;
  return m;
}

}  // namespace

// The strongest modifier alone decides: Alt over Ctrl over Shift. Ctrl-Shift-F1 thus gives 0x5E00,
// the Ctrl code, and Shift shows only in the event's shift bits.
uint16_t named_key_code(NamedKey k, unsigned mods) {
  const NamedCodes* n = find_named(k);
  if (!n) return 0;
  if (mods & kModAlt) return n->alt;
  if (mods & kModCtrl) return n->ctrl;
  if (mods & kModShift) return n->shift;
  return n->plain;
}

// Returns 0 when no key carries the character, as for a space; decode_utf8 relies on that to tell
// Alt keys from real UTF-8.
uint8_t alt_scan(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<uint8_t>(ch - 'A' + 'a');
  for (const AltEntry& e : kAltKeys)
    if (e.ch == ch) return e.scan;
  return 0;
}

// The reverse of alt_scan, with letters in upper case: 0x10 gives 'Q', and 0x78 gives '1' rather
// than '!'. An unlisted scan code gives 0.
uint8_t alt_scan_char(uint8_t scan) {
  for (const AltEntry& e : kAltKeys) {
    if (e.scan != scan) continue;
    if (e.ch >= 'a' && e.ch <= 'z') return static_cast<uint8_t>(e.ch - 'a' + 'A');
    return e.ch;
  }
  return 0;
}

uint16_t char_key_code(uint8_t ch, unsigned mods) {
  if (mods & kModAlt) {
    uint8_t s = alt_scan(ch);
    // Alt-a becomes 0x1E00. A character without a scan code stays itself, so Alt-Space is still
    // 0x20 and is not lost as key 0.
    return s ? static_cast<uint16_t>(s << 8) : ch;
  }
  if (mods & kModCtrl) {
    // Both cases give the same control code: Ctrl-c and Ctrl-C are 3.
    if (ch >= 'a' && ch <= 'z') return static_cast<uint16_t>(ch - 'a' + 1);
    if (ch >= 'A' && ch <= 'Z') return static_cast<uint16_t>(ch - 'A' + 1);
    switch (ch) {
      case '[': case '{': return 0x1B;
      case '\\': case '|': return 0x1C;
      case ']': case '}': return 0x1D;
      case '6': case '^': return 0x1E;
      case '-': case '_': return 0x1F;
      case '2': case '@': case ' ': return 0x0300;  // the PC's Ctrl-2 and Ctrl-Space, character 0
      case '*': return 0x9600;
      case '+': return 0x9000;
      default: return ch;
    }
  }
  return ch;
}

// Sets shift on every path, so the caller need not clear it. When it comes back true, the number
// itself stood for a shifted key, and csi_key adds Shift to the modifiers.
NamedKey tilde_key(int n, TermFamily family, bool& shift) {
  shift = false;
  switch (n) {
    case 1: case 7: return NamedKey::kHome;
    case 2: return NamedKey::kIns;
    case 3: return NamedKey::kDel;
    case 4: case 8: return NamedKey::kEnd;
    case 5: return NamedKey::kPgUp;
    case 6: return NamedKey::kPgDn;
    case 11: return NamedKey::kF1;
    case 12: return NamedKey::kF2;
    case 13: return NamedKey::kF3;
    case 14: return NamedKey::kF4;
    case 15: return NamedKey::kF5;
    case 17: return NamedKey::kF6;
    case 18: return NamedKey::kF7;
    case 19: return NamedKey::kF8;
    case 20: return NamedKey::kF9;
    case 21: return NamedKey::kF10;
    case 23: return NamedKey::kF11;
    case 24: return NamedKey::kF12;
    default: break;
  }
  // F13..F20: the Linux console's Shift F1..F8, rxvt's Shift F3..F10.
  static constexpr int kHigh[] = {25, 26, 28, 29, 31, 32, 33, 34};
  constexpr int kMenuKey = 29;
  // The other families go on to the table below, where 29 is entry 3: Shift-F4 on the Linux
  // console, Shift-F6 for rxvt.
  if (n == kMenuKey && family == TermFamily::kXterm) return NamedKey::kNone;
  for (int i = 0; i < 8; ++i) {
    if (kHigh[i] != n) continue;
    shift = true;
    int f = family == TermFamily::kLinux ? i : i + 2;
    // Needs kF1 and the function keys after it to be consecutive in NamedKey. For 25, entry 0,
    // this gives F1 on the Linux console and F3 elsewhere.
    return static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + f);
  }
  return NamedKey::kNone;
}

// Answers in one of two ways: a named key with ch 0, or kNone with ch set for a keypad character.
// With kNone and ch 0 the code is neither, and emit_codepoint takes it as an ordinary code point
// or drops it.
NamedKey kitty_key(uint32_t code, uint8_t& ch) {
  ch = 0;
  switch (code) {
    case 9: return NamedKey::kTab;
    case 13: return NamedKey::kEnter;
    case 27: return NamedKey::kEsc;
    case 8: case 127: return NamedKey::kBackspace;
    case 57361: return NamedKey::kPrtSc;
    case 57411: return NamedKey::kPadStar;
    case 57413: return NamedKey::kPadPlus;
    case 57414: return NamedKey::kEnter;
    case 57417: return NamedKey::kLeft;
    case 57418: return NamedKey::kRight;
    case 57419: return NamedKey::kUp;
    case 57420: return NamedKey::kDown;
    case 57421: return NamedKey::kPgUp;
    case 57422: return NamedKey::kPgDn;
    case 57423: return NamedKey::kHome;
    case 57424: return NamedKey::kEnd;
    case 57425: return NamedKey::kIns;
    case 57426: return NamedKey::kDel;
    case 57427: return NamedKey::kBegin;
    case 57409: ch = '.'; return NamedKey::kNone;
    case 57410: ch = '/'; return NamedKey::kNone;
    case 57412: ch = '-'; return NamedKey::kNone;
    case 57415: ch = '='; return NamedKey::kNone;
    case 57416: ch = ','; return NamedKey::kNone;
    default: break;
  }
  // The ten keypad digits are consecutive: 57404 gives '5'.
  if (code >= 57399 && code <= 57408) ch = static_cast<uint8_t>('0' + (code - 57399));
  return NamedKey::kNone;
}

// Matches only unmodified codes, so one that already carries its modifier passes through: 0x3B00
// with Shift becomes 0x5400, and 0x5400 stays. Characters without a row, such as letters, are also
// returned as they are.
uint16_t apply_shift_state(uint16_t key, uint16_t shift_state) {
  unsigned mods = mods_of(shift_state);
  if (!mods) return key;
  for (const NamedCodes& n : kNamed) {
    // Rows with no plain code are skipped, or key 0 would match kPrtSc and turn into a real key
    // under Ctrl.
    if (n.plain == 0 || n.plain != key) continue;
    // Characters that are also typed plainly (Enter, Tab, * and + on the
    // main keyboard) only change under Ctrl or Alt, never Shift alone.
    if ((key & 0xFF) != 0 && !(mods & (kModCtrl | kModAlt)) && key != 0x09) return key;
    // Ctrl-H and Ctrl-Backspace send the same byte; keep the character.
    if (n.key == NamedKey::kBackspace && !(mods & kModAlt)) return key;
    uint16_t m = named_key_code(n.key, mods);
    return m ? m : key;
  }
  return key;
}

}  // namespace plat
