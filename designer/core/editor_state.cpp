#include "designer/core/editor_state.h"

#include <cstring>

#include "designer/core/designer_hooks.h"

const char kUnnamed[] = " *unnamed*  ";

FormSlot gSlots[kSlotCount];
EditorState gEditor;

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
