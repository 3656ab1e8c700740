// A designer with its menu bar, palette, status bar and one small form
// whose objects are built directly (no dialogs), for driving the scrap.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "designer/editor/edit_work.h"
#include "tests/support/designer_fixture.h"

class ScrapTest : public DesignerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One key through the dispatcher, as the main loop hands it over.
  void Press(uint16_t key);
  void Goto(int row, int col);
  int Row() const;
  int Col() const;
  // A block from (r1, c1) to (r2, c2) with two presses of Select.
  void Block(int r1, int c1, int r2, int c2);
  // Form row `row` from `col`, `len` characters, as the window holds them.
  std::string Cells(int row, int col, int len) const;
  int AttrAt(int row, int col) const;
  std::vector<FormObject*> Objects() const;
  std::vector<FormObject*> Scrap() const;

  // Finished objects of the current form, drawn in its window. A FIELD
  // pairs with an unpaired PROMPT made just before it on its row.
  FormObject* Prompt(int row, int col, const std::string& text);
  FormObject* Field(int row, int col, const std::string& text, const std::string& name);
  FormObject* Atsay(int row, int col, const std::string& text);
  FormObject* Memo(int row, int col, const std::string& text, int rows, int cols, bool framed);

  // Every box that waited for an answer: its text (runs of blanks made
  // one), answered with Enter.
  std::vector<std::string> boxes;
};

