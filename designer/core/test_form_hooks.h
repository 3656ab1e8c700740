// The hooks of Test Current Form and of the dialogs' key reading: while
// the demonstration drives the designer, its key feeder stands in for the
// keyboard.
#pragma once
#include <cstddef>

#include "casement/transaction.h"
#include "casement/input.h"

// The test's one state record: the hooks a test run reads.
struct TestFormHooks {
  // While the demo plays (MainLoop::demo_driven) the transaction reads
  // its keys through this routine instead of the keyboard; the demo
  // installs its key feeder here. Null: the keyboard even then.
  InputRoutine demo_key_feeder = nullptr;
  void* demo_key_argument = nullptr;
  // And menus and pick lists, which read their keys themselves, take the
  // script's keys through this idle routine.
  IdleFunction demo_idle = nullptr;
  // Every data buffer of a test comes from here (zero-filled; null when
  // memory runs out) and goes back through release.
  void* (*allocate)(size_t bytes) = nullptr;
  void (*release)(void* block) = nullptr;
};
extern TestFormHooks gTestForm;

// The idle routine a menu run is given: the demonstration's while it drives
// the designer, else none.
IdleFunction DemoMenuIdle();
// The designer's next event: while the demonstration drives the designer
// its key feeder's (read through the library's event record), otherwise
// one from the designer's own record with the mouse pointer shown while it
// waits, watching `extra_mask` too for this read. `ev` names the record
// that holds it; the result is vgetevent's.
int NextDesignerEvent(EventRecord*& ev, uint16_t extra_mask = 0);
