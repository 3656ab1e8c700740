#include "tests/support/headless_fixture.h"

#include "lib/entry/transaction.h"
#include "lib/input/input.h"
#include "lib/screen/screen.h"

namespace {
// The screen record as the program finds it at start, so that every test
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

void HeadlessTest::SetUp() {
  pristine();
  screen = &plat::install_headless();
}

void HeadlessTest::TearDown() {
  vshutdown();
  ResetLibraryState();
}
