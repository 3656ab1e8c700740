#include "tests/support/headless_fixture.h"

#include "lib/screen/screen.h"

void HeadlessTest::SetUp() { screen = &plat::install_headless(); }

void HeadlessTest::TearDown() {
  // Every test starts from a screen with no windows.
  vshutdown();
}
