#include "designer/core/loop_state.h"

#include "designer/core/test_form_hooks.h"

MainLoop gLoop;
TestFormHooks gTestForm;

IdleFunction DemoMenuIdle() { return gLoop.demo_driven ? gTestForm.demo_idle : nullptr; }

int NextDesignerEvent(EventRecord*& ev, uint16_t extra_mask) {
  if (gLoop.demo_driven && gTestForm.demo_key_feeder) {
    ev = &vevent();
    return gTestForm.demo_key_feeder(gTestForm.demo_key_argument, nullptr);
  }
  ev = &gLoop.events;
  TakeOtherReadings();
  vmouseshow(1);
  ev->mask |= extra_mask;
  int code = vgetevent(ev);
  ev->mask &= static_cast<uint16_t>(~extra_mask);
  vmouseshow(0);
  return code;
}

void TakeOtherReadings() {
  EventRecord& ev = gLoop.events;
  EventRecord last;  // the library's last reading, in the record's units
  vinitevent(ev.mask, &last);
  if (last.mouse_buttons == ev.mouse_buttons) return;
  // Only the buttons the designer itself saw go down and are still down
  // can end in a release of its own.
  gLoop.mouse_buttons &= static_cast<uint16_t>(ev.mouse_buttons & last.mouse_buttons);
  ev.mouse_buttons = last.mouse_buttons;
  ev.mouse_col = last.mouse_col;
  ev.mouse_row = last.mouse_row;
}
