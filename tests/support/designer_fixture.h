// A designer set up as start-up does (menu bar, palette, status bar and an
// empty form A) over the headless backend, for driving it key by key.
#pragma once
#include <string>

#include "tests/support/headless_fixture.h"

class DesignerTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A message's text with its runs of blanks (and NULs and line ends)
// squeezed to one blank.
std::string Squeeze(const std::string& s);
