// A small dialog over the headless backend: an entry field, a set of check
// boxes, a set of radio buttons and OK/CANCEL, with the variables they are
// bound to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "lib/entry/transaction.h"
#include "lib/menus/dialog.h"
#include "tests/support/headless_fixture.h"

// One step of a script: a key, or a click (press and release) on a cell
// of the dialog window.
struct Step {
  int key = 0;
  int row = -1;
  int col = -1;
};
inline Step Key(int k) { return Step{k, -1, -1}; }
inline Step Click(int row, int col) { return Step{0, row, col}; }
std::vector<Step> Text(const std::string& s);

enum : int {
  kTab = 0x09, kShiftTab = 0x0F00, kEnter = 0x0D, kCtrlEnter = 0x0A, kEsc = 0x1B,
  kSpace = 0x20, kDown = 0x5000, kUp = 0x4800, kRight = 0x4D00, kLeft = 0x4B00,
  kPgDn = 0x5100, kF5 = 0x3F00, kBackspace = 0x08,
};

// Where the controls are, in the dialog window.
constexpr int kCheckCol = 2, kRadioCol = 20, kButtonRow = 8, kOkCol = 5, kCancelCol = 20;

class SampleDialog : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Types the script (each click as a press and a release at the cell of
  // the dialog window), then runs vread.
  int Run(const std::vector<Step>& script);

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
