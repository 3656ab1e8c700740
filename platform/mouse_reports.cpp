// The mouse reports terminals send: X10's "ESC [ M b x y" and SGR's
// "CSI < b ; x ; y M/m", as the PC mouse's readings.
#include "platform/key_decoder_parts.h"

namespace plat {

namespace {

// The shift-state bits of a report's button code.
uint16_t mouse_report_shift(int code) {
  uint16_t s = 0;
  if (code & 4) s |= kLeftShift;
  if (code & 8) s |= kAlt;
  if (code & 16) s |= kCtrl;
  return s;
}

}  // namespace

size_t KeyDecoder::decode_x10_mouse(size_t pos, bool eof, std::vector<InputEvent>& out) {
  // ESC [ M b x y, each byte 32 + value, from terminals without SGR
  // reporting.
  size_t n = buf_.size();
  if (pos + 6 > n) return eof ? n - pos : 0;
  int b = byte_at(pos + 3) - 32;
  int col = byte_at(pos + 4) - 32;
  int row = byte_at(pos + 5) - 32;
  if (b < 0 || col < 1 || row < 1) return 6;
  mouse_report(b, (b & 3) == 3, col, row, out);  // button 3: a release, of no button named
  return 6;
}

void KeyDecoder::sgr_mouse(char final, const Params& p, std::vector<InputEvent>& out) {
  mouse_report(p.get(0, 0), final == 'm', p.get(1, 1), p.get(2, 1), out);
}

void KeyDecoder::mouse_report(int code, bool release, int col, int row, std::vector<InputEvent>& out) {
  if (code & (64 | 128)) {
    if (!release) wheel_event(code, col, row, out);
    return;
  }
  static constexpr int kBits[] = {1, 4, 2, 0};
  mouse_event(kBits[code & 3], release, (code & 32) != 0, col, row, out);
  out.back().shift = mouse_report_shift(code);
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
