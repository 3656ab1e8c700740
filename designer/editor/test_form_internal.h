// What the steps of a form test share: the test window, the transaction,
// the binding array with its markers, and the designer's screen as it was.
#pragma once
#include <cstdint>
#include <vector>

#include "designer/core/form_objects.h"
#include "casement/entry.h"

// Marks a binding that owns its buffer.
constexpr uint16_t kOwnedBuffer = 189;

// The designer's screen at the start of a test: enough to put back the
// same windows in the same stacking, the current window, the background
// and the edit window's cursor.
struct DesignerView {
  std::vector<HWND> shown;  // from the bottom of the stack to the top
  WindowRecord* current = nullptr;
  int16_t back_char = ' ';
  int16_t back_attr = 1;
  int cursor_row = 0, cursor_col = 0;
};

struct TestRun {
  FormSlot* slot = nullptr;
  HWND window = 0;  // the test window
  TransactionRecord* transaction = nullptr;
  int numbers = 0;             // data-entry numbers handed out
  int atsays = 0;              // atsay numbers handed out
  void** bindings = nullptr;   // one data pointer per number
  uint16_t* markers = nullptr; // kOwnedBuffer where the binding owns its buffer
  // Memo windows' cells as the test found them: typing into a memo is not
  // kept either.
  struct MemoCells {
    FormObject* object;
    HWND window;
    std::vector<uint8_t> cells;
  };
  std::vector<MemoCells> memo_cells;
};

// --- the designer's screen (test_form_screen.cpp) --------------------------
DesignerView HideDesignerScreen();
void RestoreDesignerScreen(const DesignerView& view);
// Creates, frames and places the test window from the form's window
// parameters and paints the form's cells into it. 0, or -1 after the
// failure was reported (nothing is left behind).
int CreateTestWindow(TestRun& run);

// --- the transaction (test_form_build.cpp) ---------------------------------
// Adds every object to the transaction. -1 when a pairing check failed
// (the message was shown); 0 otherwise, also when single objects were
// skipped after their messages.
int AddObjectsToTransaction(TestRun& run);
// Frees what the objects of the form hold for the test and puts memo
// windows back as they were.
void ReleaseTestObjects(TestRun& run);

// --- buffers (test_form.cpp) ------------------------------------------------
void* AllocateTestBuffer(size_t bytes);
void ReleaseTestBuffer(void* block);
