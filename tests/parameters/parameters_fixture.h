// The designer's screen over the headless backend with one empty form,
// and a key script for the dialogs: each time input runs out the next
// group of keys is typed, and every message box is read and confirmed.
#pragma once
#include <string>
#include <vector>

#include "designer/core/form_objects.h"
#include "tests/support/designer_fixture.h"

class ParametersTest : public DesignerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Key groups, typed one group each time the program waits for input
  // (message boxes are confirmed in between, without using a group).
  void Script(std::vector<std::vector<uint16_t>> groups);
  // The text of each message box shown, blanks collapsed.
  std::vector<std::string> messages;
  // The screen (all rows, one string each) as it was before each group,
  // and its colours (one byte a cell).
  std::vector<std::vector<std::string>> snapshots;
  std::vector<std::vector<std::string>> colour_snapshots;
  int groups_left() const { return static_cast<int>(script_.size()); }

  FormSlot& slot();
  // Objects appended to the current form's list and drawn into its window.
  FormObject* Prompt(int row, int col, const char* text);
  FormObject* Field(int row, int col, const char* name, const char* picture, FormObject* prompt = nullptr);
  FormObject* Atsay(int row, int col, const char* text);
  std::string EditCells(int row, int col, int len);
  // The keys that clear an entry and type a text into it.
  static std::vector<uint16_t> Retype(const std::string& text);

 private:
  std::vector<std::vector<uint16_t>> script_;
};

