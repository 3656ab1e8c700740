// The PC key codes of terminal keys: which code a key with Shift, Ctrl or
// Alt held produces, and which terminal numbers name which keys. Data only;
// the decoder and the Linux console's shift-state path both look keys up
// here.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// Keys that are not plain characters.
enum class NamedKey : uint8_t {
  kNone,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel,
  kTab, kEnter, kEsc, kBackspace, kPadStar, kPadPlus, kPrtSc, kBegin,
};

// Terminals that number a few keys their own way: the Linux console and
// rxvt disagree on which "CSI n ~" is which shifted function key.
enum class TermFamily { kXterm, kRxvt, kLinux };

// Modifiers as the decoder sees them (the xterm parameter minus 1).
enum : unsigned { kModShift = 1, kModAlt = 2, kModCtrl = 4 };

// A key string of a terminal's description and the PC key it is.
struct KeyString {
  std::string bytes;
  uint16_t key = 0;   // PC key code; 0: a key the PC lacks, read and dropped
  unsigned mods = 0;  // kMod bits it is sent with
};

// PC key code of a named key with the modifiers (kMod bits); 0 when the PC
// has no code for that combination. Alt wins over Ctrl, Ctrl over Shift.
uint16_t named_key_code(NamedKey k, unsigned mods);

// PC key code of a character key with the modifiers: Alt gives the Alt
// scan code of letters, digits and the punctuation keys the PC names, Ctrl
// the control characters. Characters are CP437 bytes.
uint16_t char_key_code(uint8_t ch, unsigned mods);

// Alt scan code of a character ('a'..'z' either case, digits, - = [ ] ; '
// ` \ , . /), or 0.
uint8_t alt_scan(uint8_t ch);
// The character of an Alt scan code (upper-case letters), or 0.
uint8_t alt_scan_char(uint8_t scan);

// The key a "CSI n ~" number names (VT220, xterm, rxvt, Linux console).
// Numbers 25..34 name shifted function keys, numbered differently by the
// Linux console and rxvt; `shift` is set for those. Where 29 is the Menu
// key (xterm and the terminals like it), it names none: the PC lacks it.
NamedKey tilde_key(int n, TermFamily family, bool& shift);

// The key a kitty key number names: the functional keys (57344 and up)
// and the codes 9, 13, 27, 127. A keypad key that types a character gives
// kNone with that character in `ch`; other numbers give kNone and ch 0.
NamedKey kitty_key(uint32_t code, uint8_t& ch);

// A decoded key with the modifiers that the PC shift-state word says are
// held (ShiftBits), for terminals that send cursor and function keys
// without modifiers (the Linux console, whose shift state is read apart):
// the plain code of a named key becomes its Shift, Ctrl or Alt code. Other
// keys come back unchanged.
uint16_t apply_shift_state(uint16_t key, uint16_t shift_state);

}  // namespace plat
