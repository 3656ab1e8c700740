// A designer with its menu bar, palette, status bar and one empty form,
// driven one key at a time, with every message box answered and recorded.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "designer/editor/edit_work.h"
#include "tests/support/designer_fixture.h"

class FieldKindsTest : public DesignerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Press(uint16_t key);
  // Keys queued for the dialogs that the next Press opens.
  void Queue(const std::string& text);
  void Queue(std::initializer_list<uint16_t> keys);
  void Goto(int row, int col);
  std::string Cells(int row, int col, int len) const;
  std::vector<FormObject*> Objects() const;
  // The whole edit window's cells, characters and attributes.
  std::vector<uint8_t> FormCells() const;

  std::vector<std::string> boxes;  // message boxes met while no key was queued
  std::deque<uint16_t> answers;    // their answers (Enter when none)
};

