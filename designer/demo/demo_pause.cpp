/*
 * Lets the user steer the demonstration: a key held back during a script or typed during a wait is
 * judged here, and Esc travels up as kEscResult so that the scenes can stop. The designer's own
 * events run between such waits.
 */
#include "designer/demo/demo_pause.h"

#include "designer/core/loop_state.h"
#include "designer/core/ticks.h"
#include "designer/demo/demo_keys.h"
#include "designer/shell/dispatcher.h"
#include "casement/input.h"

namespace {

void show_paused(bool on) {
  if (!gDemo.pause_window) return;
  WindowRecord* r = vrecord(gDemo.pause_window);
  if (on) vshow(gDemo.pause_window, 1, 0);
  else if (r && (r->options & WO_SHOWN)) vshow(gDemo.pause_window, 0, 0);
}

}  // namespace

int Pause(int ticks) {
  bool paused = false;
  for (int t = 0;; ++t) {
    // A key kept from the script's last steps comes first.
    int key = TakeHeldKey();
    if (!key && vkeyready()) key = vgetkey();
    if (key) {
      if (key == kEscResult) {
        show_paused(false);
        return kEscResult;
      }
      // Only the first Space pauses; a second one ends the wait like other keys.
      if (key == ' ' && !paused) {
        paused = true;
        show_paused(true);
        continue;
      }
      show_paused(false);
      return 0;
    }
    if (t >= ticks && !paused) return 0;
    WaitTicks(1);
  }
}

int DriveDesigner(int events, int pause_ticks) {
  for (int i = 0; i < events; ++i) {
    // A held Esc ends the run between two events, as a pause would.
    if (gDemo.held_key == KEY_ESC) return kEscResult;
    // Raised only around the dispatch, so the pause below runs with the flag off.
    gLoop.demo_driven = true;
    DispatchEvent();
    gLoop.demo_driven = false;
    if (pause_ticks > 0 && Pause(pause_ticks) == kEscResult) return kEscResult;
  }
  // Reports an Esc held during the last event without taking it, so it stays held.
  return gDemo.held_key == KEY_ESC ? kEscResult : 0;
}
