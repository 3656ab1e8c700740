/*
 * Checks that a newly installed headless screen has a blank top left cell.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"

TEST(Headless, CellsStartBlank) {
  plat::Headless& h = plat::install_headless();
  EXPECT_EQ(h.char_at(0, 0), ' ');
}
