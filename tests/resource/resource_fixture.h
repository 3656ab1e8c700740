// The editor fixture with a folder of its own, for loading resource files
// into the designer; every message box is answered and recorded.
#pragma once
#include <string>

#include "tests/support/editor_fixture.h"
#include "tests/support/resource_writer.h"

class ResourceTest : public EditorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes to a fixture file and loads it into the current slot.
  int LoadBytes(const Bytes& bytes);

  std::string dir;   // a fresh directory of this test
  std::string path;  // the fixture file
};
