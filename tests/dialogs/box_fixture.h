// Set-up for the designer's boxes: the headless screen, the built-in
// settings, the message window, and a way to look at a box while it runs.
#pragma once
#include <string>
#include <vector>

#include "tests/support/headless_fixture.h"
#include "casement/input.h"

class BoxTest : public HeadlessTest {
 public:
  struct Snapshot {
    std::vector<std::string> chars;      // 25 rows of 80 characters
    std::vector<std::vector<uint8_t>> colours;
    int cursor_row = 0, cursor_col = 0;
  };
  static std::vector<Snapshot>& snapshots();

 protected:
  void SetUp() override;
  void TearDown() override;
  // Queues keys; KEY_F3 takes a snapshot of the screen while the box runs.
  void Type(const std::vector<int>& keys);
  // A click (press and release) on a screen cell.
  void ClickAt(int row, int col);
};
