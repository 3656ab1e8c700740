#include "platform/console_shift.h"

#include "platform/platform.h"

namespace plat {

uint16_t bios_shift_from_linux(int kernel_bits, int leds) {
  constexpr int kShift = 1 << 0, kAltGr = 1 << 1, kCtrlBit = 1 << 2, kAltBit = 1 << 3;
  constexpr int kShiftLeft = 1 << 4, kShiftRight = 1 << 5;
  uint16_t s = 0;
  if (kernel_bits & kShiftLeft) s |= kLeftShift;
  if (kernel_bits & kShiftRight) s |= kRightShift;
  // A plain shift without a side (most keymaps) counts as the left one.
  if ((kernel_bits & kShift) && !(kernel_bits & (kShiftLeft | kShiftRight))) s |= kLeftShift;
  if (kernel_bits & kCtrlBit) s |= kCtrl;
  if (kernel_bits & (kAltBit | kAltGr)) s |= kAlt;
  if (leds >= 0) {
    if (leds & 1) s |= kScrollLock;
    if (leds & 2) s |= kNumLock;
    if (leds & 4) s |= kCapsLock;
  }
  return s;
}

}  // namespace plat
