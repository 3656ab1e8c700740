/*
 * Waits built on the platform's tick counter and the library's key and event readers; none returns
 * before its condition is met.
 */
#include "designer/core/ticks.h"

#include "designer/core/loop_state.h"
#include "casement/input.h"
#include "platform/platform.h"

void WaitTicks(int n) {
  if (n < 1) n = 1;
  plat::Backend& b = plat::backend();
  uint32_t last = b.ticks();
  for (int changes = 0; changes < n;) {
    b.wait_tick();
    uint32_t now = b.ticks();
    // Counts changes, not elapsed ticks: a jump from 5 to 8 counts once.
    if (now != last) {
      ++changes;
      last = now;
    }
  }
}

bool WaitTicksOrKey(int n) {
  for (int i = 0; i < n; ++i) {
    if (vkeyready()) {
      vgetkey();
      return true;
    }
    WaitTicks(1);
  }
  // Catches a key that arrived during the last tick; with n below 1 this is the only look.
  if (vkeyready()) {
    vgetkey();
    return true;
  }
  return false;
}

void WaitForKeyOrButton() {
  EventRecord& ev = gLoop.events;
  TakeOtherReadings();
  for (;;) {
    vgetevent(&ev);
    if (ev.type == EVT_KEY) return;
    if (ev.type == EVT_MOUSE && (ev.mouse_changes & MC_BUTTONS) && ev.mouse_buttons) return;
  }
}
