// A designer with its menu bar, palette, status bar and one empty form,
// set up as start-up does, for driving the editor one key at a time.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "designer/editor/edit_work.h"
#include "tests/support/designer_fixture.h"

class EditorTest : public DesignerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One key through the dispatcher, as the main loop hands it over.
  void Press(uint16_t key);
  void Type(const std::string& text);
  // The cursor of the edit window, and moving it directly.
  int Row() const;
  int Col() const;
  void Goto(int row, int col);
  // The text of form row `row` from `col`, `len` cells, as the window holds it.
  std::string Cells(int row, int col, int len) const;
  // The objects of the form in list order.
  std::vector<FormObject*> Objects() const;
  // Types a prompt at (row, col) in PROMPT mode and ends it with Enter.
  FormObject* AddPrompt(int row, int col, const std::string& text);
  // An ATSAY finished with Enter.
  FormObject* AddAtsay(int row, int col, const std::string& text);
  // A FIELD typed at (row, col) and defined through the dialog with this
  // type and name (the keys the dialog needs are queued first).
  FormObject* AddField(int row, int col, const std::string& picture, const std::string& type,
                       const std::string& name);

  // Every box that waited for an answer while no keys were queued: its
  // text, and the key that answered it (Enter unless `answers` says).
  std::vector<std::string> boxes;
  std::deque<uint16_t> answers;
};

