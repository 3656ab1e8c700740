// The events a decoded key makes: the modifiers a sequence reports (the
// xterm parameter) as shift-state bits, and the keys terminals report by
// code point (kitty's "CSI k u", xterm's modifyOtherKeys) as the PC key
// codes they are.
#include "platform/cp437.h"
#include "platform/key_decoder.h"

namespace plat {

namespace {

uint16_t shift_bits_of_mods(unsigned mods) {
  uint16_t s = 0;
  if (mods & kModShift) s |= kLeftShift;
  if (mods & kModCtrl) s |= kCtrl;
  if (mods & kModAlt) s |= kAlt;
  return s;
}

}  // namespace

void KeyDecoder::emit_key(uint16_t key, unsigned mods, std::vector<InputEvent>& out) {
  if (key == 0) return;
  InputEvent e;
  e.kind = InputEvent::kKey;
  e.key = key;
  e.shift = shift_bits_of_mods(mods);
  out.push_back(e);
}

void KeyDecoder::emit_unshown(std::vector<InputEvent>& out) {
  InputEvent e;
  e.kind = InputEvent::kUnshown;
  out.push_back(e);
}

// Super, Hyper, Meta and the lock bits have no PC meaning and are dropped.
unsigned KeyDecoder::mods_from_param(int p) {
  if (p <= 1) return 0;
  return static_cast<unsigned>(p - 1) & (kModShift | kModAlt | kModCtrl);
}

uint8_t KeyDecoder::cp437_byte(uint32_t cp) {
  if (cp < 0x80) return static_cast<uint8_t>(cp);
  int b = cp437_from_unicode(cp);
  if (b < 0x20 || b == 0x7F || b > 0xFF) return 0;
  return static_cast<uint8_t>(b);
}

void KeyDecoder::emit_codepoint(uint32_t cp, uint32_t shifted, unsigned mods, std::vector<InputEvent>& out) {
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
      emit_key(static_cast<uint16_t>(cp == 0 ? kCtrlSpaceKey : cp), mods, out);
      return;
    }
    ch = cp437_byte(cp);
    if (ch == 0) {
      emit_unshown(out);
      return;
    }
    if ((mods & kModShift) && !shifted && ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 32);
  }
  emit_key(char_key_code(ch, mods), mods, out);
}

}  // namespace plat
