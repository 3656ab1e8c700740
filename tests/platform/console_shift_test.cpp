/*
 * Checks with a table how Linux keyboard modifier bits and lock lights are turned into the
 * BIOS-style shift flags of the platform layer.
 */
#include "platform/console_shift.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(ConsoleShift, KernelBitsBecomeBiosShiftBits) {
  using namespace plat;
  // In `leds`, 1 is scroll lock, 2 num lock and 4 caps lock, so 6 gives the last two. -1 has all
  // of these bits set and must be recognised before masking, or it would report each lock as on.
  struct Case {
    int bits, leds;
    uint16_t want;
  } cases[] = {
      {0x00, 0, 0},
      {0x01, 0, kLeftShift},               // shift without a side
      {0x11, 0, kLeftShift},               // shift, left
      {0x21, 0, kRightShift},              // shift, right
      {0x31, 0, kLeftShift | kRightShift},
      {0x04, 0, kCtrl},
      {0x08, 0, kAlt},
      {0x02, 0, kAlt},                     // AltGr counts as Alt
      {0x0C, 0, kCtrl | kAlt},
      {0x00, 1, kScrollLock},
      {0x00, 2, kNumLock},
      {0x00, 4, kCapsLock},
      {0x04, 6, kCtrl | kNumLock | kCapsLock},
      {0x04, -1, kCtrl},                   // lock lights unknown
  };
  for (const Case& c : cases) EXPECT_EQ(bios_shift_from_linux(c.bits, c.leds), c.want) << c.bits << "/" << c.leds;
}

}  // namespace
