/*
 * Resets the library around each test and installs a headless screen.
 */
#include "tests/support/headless_fixture.h"

#include "casement/screen.h"

void HeadlessTest::SetUp() {
  ResetLibraryState();
  screen = &plat::install_headless();
}

void HeadlessTest::TearDown() {
  vshutdown();
  ResetLibraryState();
}
