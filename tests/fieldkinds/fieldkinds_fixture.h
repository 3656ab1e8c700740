// The editor's fixture (menu bar, palette, status bar and one empty form,
// every message box answered and recorded), with keys queued for the
// memo and ticker dialogs.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/editor_fixture.h"

// Whether one of the message boxes shown says the message.
bool Met(const std::vector<std::string>& boxes, const char* message);

class FieldKindsTest : public EditorTest {
 protected:
  // Keys queued for the dialogs that the next Press opens.
  void Queue(const std::string& text);
  void Queue(std::initializer_list<uint16_t> keys);
  // The whole edit window's cells, characters and attributes.
  std::vector<uint8_t> FormCells() const;
};
