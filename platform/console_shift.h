// The Linux console reports the real shift keys; this turns its report into
// the BIOS shift-state bits.
#pragma once
#include <cstdint>

namespace plat {

// kernel_bits: the TIOCLINUX shift-state byte (bit 0 shift, 1 AltGr, 2 Ctrl,
// 3 Alt, 4 left shift, 5 right shift). leds: the KDGKBLED byte (bit 0 scroll,
// 1 num, 2 caps lock), or -1 when unknown.
uint16_t bios_shift_from_linux(int kernel_bits, int leds);

}  // namespace plat
