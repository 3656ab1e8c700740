/*
 * Turns designer events into key presses and pointer positions, and moves a picker's cursor by
 * them. OpenPickerWindow prepares the window hidden; PickPosition shows it and loops over
 * NextPickerEvent, leaving the layout to the caller's PickerMoves functions. The last button state
 * is kept in gLoop.mouse_buttons between calls, so that a release can be told from a mere move.
 */
#include "designer/dialogs/picker_events.h"

#include "designer/core/designer_hooks.h"
#include "designer/core/loop_state.h"
#include "designer/core/test_form_hooks.h"
#include "designer/core/ticks.h"
#include "casement/input.h"

namespace {
constexpr int kDemoPauseTicks = 6;
}

PickerEvent NextPickerEvent() {
  EventRecord* record = nullptr;
  int code = NextDesignerEvent(record);
  if (gLoop.demo_driven) WaitTicks(kDemoPauseTicks);
  EventRecord& ev = *record;
  PickerEvent e;
  if (ev.type == EVT_KEY) {
    e.kind = PickerEvent::Key;
    e.key = static_cast<uint16_t>(code);
  } else if (ev.type == EVT_MOUSE) {
    e.kind = PickerEvent::Mouse;
    e.row = ev.mouse_row;
    e.col = ev.mouse_col;
    uint16_t before = gLoop.mouse_buttons;
    gLoop.mouse_buttons = ev.mouse_buttons;
    // A release needs MB_LEFT held before and not held now; letting go of another button while the
    // left one was up gives false.
    e.left_released = (ev.mouse_changes & MC_BUTTONS) && (before & MB_LEFT) && !(ev.mouse_buttons & MB_LEFT);
  }
  return e;
}

HWND OpenPickerWindow(int rows, int cols, int screen_row, int screen_col, const char* title) {
  HWND w = vcreate(rows, cols, kPickerWindowAttr, 0);
  if (w < 0) return w;
  vclearchar(w, ' ');
  vclear(w);
  vlocate(w, screen_row, screen_col);
  vframe(w, kPickerFrameAttr, DOUBLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, kPickerFrameAttr, title);
  return w;
}

int PickPosition(HWND w, int start, const PickerMoves& moves) {
  int pos = start;
  moves.draw(pos, true);
  vshow(w, 1, 0);
  bool chosen = false;
  while (!chosen) {
    PickerEvent e = NextPickerEvent();
    int next = pos;
    if (e.kind == PickerEvent::Key) {
      if (e.key == KEY_ENTER) chosen = true;
      else if (e.key == KEY_F1) up::ShowHelp();
      else next = moves.key_move(pos, e.key);
    } else if (e.kind == PickerEvent::Mouse) {
      next = moves.mouse_move(pos, e.row, e.col);
      // The release moves the cursor as well: next is still drawn and stored below before the loop
      // ends, so the position returned is the one under the pointer.
      chosen = e.left_released;
    }
    if (next != pos) {
      moves.draw(pos, false);
      moves.draw(next, true);
      pos = next;
    }
  }
  return pos;
}
