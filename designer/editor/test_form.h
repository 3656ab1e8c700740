// Test Current Form: the designed form run as live data entry.
#pragma once
#include <cstddef>

#include "lib/entry/transaction.h"

struct MenuItem;

// The Test Form command's handler.
using TestFormCommand = int (*)(MenuItem* item);
TestFormCommand TestFormHandler();

// Runs the current form as a transaction and restores the designer's
// screen afterwards. Nothing typed is kept; the form's objects are
// renumbered in list order.
void TestCurrentForm();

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

// The field type code of a designer type name (1..14); an unknown name
// counts as STRING.
int FieldTypeCode(const char* type_name);
// Bytes of the data buffer of a field of that type and width.
int FieldBufferBytes(int type, int width);
