// A designer set up as start-up leaves it (menu bar, palette, status bar,
// one empty form), with every message box answered and recorded, for
// loading resource files into it.
#pragma once
#include <string>
#include <vector>

#include "designer/core/form_objects.h"
#include "tests/support/designer_fixture.h"
#include "tests/support/resource_writer.h"
#include "tests/support/headless_fixture.h"

class ResourceTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes to a fixture file and loads it into the current slot.
  int LoadBytes(const Bytes& bytes);
  std::vector<FormObject*> Objects() const;
  // The edit window's cells of a row, as text.
  std::string Cells(int row, int col, int len) const;

  std::string dir;   // a fresh directory of this test
  std::string path;  // the fixture file
  std::vector<std::string> boxes;  // message boxes shown, blanks squeezed
};
