/*
 * Defines the designer's global state and the functions that change it. Events come either from
 * the demo's key feeder or from the designer's own record, which is first brought level with the
 * library's mouse reading. State changes are passed on to the status bar and menu through the up
 * calls.
 */
#include "designer/core/editor_state.h"

#include <cstring>

#include "designer/core/designer_hooks.h"
#include "designer/core/test_form_hooks.h"

const char kUnnamed[] = " *unnamed*  ";

FormSlot gSlots[kSlotCount];
EditorState gEditor;
TestFormHooks gTestForm;

IdleFunction DemoMenuIdle() { return gEditor.demo_driven ? gTestForm.demo_idle : nullptr; }

int NextDesignerEvent(EventRecord*& ev, uint16_t extra_mask) {
  if (gEditor.demo_driven && gTestForm.demo_key_feeder) {
    ev = &vevent();
    return gTestForm.demo_key_feeder(gTestForm.demo_key_argument, nullptr);
  }
  ev = &gEditor.events;
  TakeOtherReadings();
  vmouseshow(1);
  // Lent for this one read; the bits are cleared afterwards even if they were set before.
  ev->mask |= extra_mask;
  int code = vgetevent(ev);
  ev->mask &= static_cast<uint16_t>(~extra_mask);
  vmouseshow(0);
  return code;
}

void TakeOtherReadings() {
  EventRecord& ev = gEditor.events;
  EventRecord last;  // the library's last reading, in the record's units
  vinitevent(ev.mask, &last);
  if (last.mouse_buttons == ev.mouse_buttons) return;
  // Only the buttons the designer itself saw go down and are still down
  // can end in a release of its own.
  gEditor.mouse_buttons &= static_cast<uint16_t>(ev.mouse_buttons & last.mouse_buttons);
  ev.mouse_buttons = last.mouse_buttons;
  ev.mouse_col = last.mouse_col;
  ev.mouse_row = last.mouse_row;
}

void ClearSlot(FormSlot& s) {
  // Only forgets the window and objects; releasing them is up to the caller.
  s = FormSlot{};
  std::strcpy(s.file_name, kUnnamed);
}

void ClearSlots() {
  for (FormSlot& s : gSlots) ClearSlot(s);
  gEditor.current = 0;
}

void MarkModified() { CurrentSlot().modified = true; }
void ClearModified() { CurrentSlot().modified = false; }

void SetOperationState(int state) {
  // These two numbers are no operation state and leave everything as it was.
  if (state == 4 || state == 5) return;
  int before = gEditor.op_state;
  gEditor.op_state = state;
  gEditor.state_indicator = nullptr;
  up::WriteOperationState();
  // Protection is lifted only when an operation really ends, not when OP_NONE is set twice.
  if (state == OP_NONE && before != OP_NONE) up::ProtectMenu(false);
  if (state != OP_NONE) up::ProtectMenu(true);
}

void SetStateIndicator(const char* text) {
  gEditor.state_indicator = text;
  up::WriteOperationState();
}
