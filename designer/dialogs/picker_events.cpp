#include "designer/dialogs/picker_events.h"

#include "designer/core/editor_state.h"
#include "designer/core/ticks.h"
#include "lib/input/input.h"

namespace {
constexpr int kDemoPauseTicks = 6;
}

PickerEvent NextPickerEvent() {
  EventRecord& ev = gEditor.events;
  vmouseshow(1);
  int code = vgetevent(&ev);
  vmouseshow(0);
  if (gEditor.demo_driven) WaitTicks(kDemoPauseTicks);
  PickerEvent e;
  if (ev.type == EVT_KEY) {
    e.kind = PickerEvent::Key;
    e.key = static_cast<uint16_t>(code);
  } else if (ev.type == EVT_MOUSE) {
    e.kind = PickerEvent::Mouse;
    e.row = ev.mouse_row;
    e.col = ev.mouse_col;
    uint16_t before = gEditor.mouse_buttons;
    gEditor.mouse_buttons = ev.mouse_buttons;
    e.left_released = (ev.mouse_changes & MC_BUTTONS) && (before & MB_LEFT) && !(ev.mouse_buttons & MB_LEFT);
  }
  return e;
}
