// A small dialog over the headless backend: an entry field, a set of check
// boxes, a set of radio buttons and OK/CANCEL, with the variables they are
// bound to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "casement/transaction.h"
#include "casement/dialog.h"
#include "tests/support/headless_fixture.h"
#include "casement/input.h"

// One step of a script: a key, or a click (press and release) on a cell
// of the dialog window.
struct DialogStep {
  int key = 0;
  int row = -1;
  int col = -1;
};
inline DialogStep Key(int k) { return DialogStep{k, -1, -1}; }
inline DialogStep ClickCell(int row, int col) { return DialogStep{0, row, col}; }

// Where the controls are, in the dialog window.
constexpr int kCheckCol = 2, kRadioCol = 20, kButtonRow = 8, kOkCol = 5, kCancelCol = 20;

class SampleDialog : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Types the script (each click as a press and a release at the cell of
  // the dialog window), then runs vread.
  int Run(const std::vector<DialogStep>& script);

  HWND window = 0;
  TransactionRecord* t = nullptr;
  ControlGroup* checks = nullptr;
  ControlGroup* radios = nullptr;
  ControlGroup* buttons = nullptr;
  char name[11] = "Ann";
  int16_t alpha = 1, beta = 0, gamma = 0;
  int16_t red = 0, green = 1, blue = 0;
  Control* ok = nullptr;
  Control* cancel = nullptr;
};
