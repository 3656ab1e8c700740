// The hooks of Test Current Form and of the dialogs' key reading: while
// the demonstration drives the designer, its key feeder stands in for the
// keyboard.
#pragma once
#include <cstddef>

#include "lib/entry/transaction.h"

// The test's one state record: the hooks a test run reads.
struct TestFormHooks {
  // While the demo plays (EditorState::demo_driven) the transaction reads
  // its keys through this routine instead of the keyboard; the demo
  // installs its key feeder here. Null: the keyboard even then.
  InputRoutine demo_key_feeder = nullptr;
  void* demo_key_argument = nullptr;
  // Every data buffer of a test comes from here (zero-filled; null when
  // memory runs out) and goes back through release.
  void* (*allocate)(size_t bytes) = nullptr;
  void (*release)(void* block) = nullptr;
};
extern TestFormHooks gTestForm;
