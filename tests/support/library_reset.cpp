#include "tests/support/library_reset.h"

#include "casement/transaction.h"
#include "casement/input.h"
#include "casement/screen.h"

namespace {
// The screen record as the program finds it at start, so that every run
// starts before video start-up.
const ScreenState& pristine() {
  static const ScreenState first = kzscreen;
  return first;
}
}  // namespace

void ResetLibraryState() {
  pristine();
  if (kzscreen.window_table) vshutdown();
  kzscreen = pristine();
  kzinput = InputState{};
  ResetEntryState();
}
