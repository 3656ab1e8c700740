// The editor fixture with a small form whose objects are built directly
// (no dialogs), for driving the scrap.
#pragma once
#include <string>
#include <vector>

#include "tests/support/editor_fixture.h"

class ScrapTest : public EditorTest {
 protected:
  // A block from (r1, c1) to (r2, c2) with two presses of Select.
  void Block(int r1, int c1, int r2, int c2);
  int AttrAt(int row, int col) const;
  std::vector<FormObject*> Scrap() const;

  // Finished objects of the current form, drawn in its window. A FIELD
  // pairs with an unpaired PROMPT made just before it on its row.
  FormObject* Prompt(int row, int col, const std::string& text);
  FormObject* Field(int row, int col, const std::string& text, const std::string& name);
  FormObject* Atsay(int row, int col, const std::string& text);
  FormObject* Memo(int row, int col, const std::string& text, int rows, int cols, bool framed);
};
