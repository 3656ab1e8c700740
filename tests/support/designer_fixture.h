// A designer set up as start-up does (menu bar, palette, status bar and an
// empty form A) over the headless backend, for driving it key by key.
#pragma once
#include <string>

#include "tests/support/headless_fixture.h"
#include "tests/support/screen_texts.h"

class DesignerTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};
