// Insert Line and Delete Line: objects on, above and below the row,
// objects pushed off the form, the questions and their answers.
#include <gtest/gtest.h>

#include "designer/editor/background.h"
#include "designer/shell/commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "casement/input.h"
#include "tests/support/editor_fixture.h"

namespace {

// Checks that inserting or deleting a row moves the screen cells and the objects' own row numbers
// together. SetUp stacks a prompt on row 3, plain background on row 4 and an atsay on row 5, so
// one command shows how each kind behaves. A question comes up when an object would be destroyed;
// its reply must be in answers before the key is pressed, and its text is recorded in boxes.
class RowLines : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    above = AddPrompt(3, 0, "Name:");
    below = AddAtsay(5, 2, "Hello");
    SelectMode(BKGRND);
    Goto(4, 10);
    Type("bg");
    // Set after "bg" is typed, so it is the row commands, not the typing, that apply this
    // attribute to the text.
    CurrentSlot().window.clear_attr = 9;
    boxes.clear();
  }
  // The last row comes from the window's logical height, so the tests do not depend on a
  // particular form size.
  int Last() const { return vrecord(EditWindow())->log_height - 1; }
  uint8_t AttrAt(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[1]; }
  FormObject* above = nullptr;
  FormObject* below = nullptr;
};

TEST_F(RowLines, InsertMovesTheRowsBelowTheCursorDownAndAsksNothing) {
  // The new row opens below the cursor's row: row 3 stays, row 4 becomes blank, "bg" goes from 4
  // to 5 and "Hello" from 5 to 6.
  Goto(3, 7);
  Press(KEY_ALT_I);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(above->row, 3);
  EXPECT_EQ(Cells(3, 0, 5), "Name:");
  EXPECT_EQ(Cells(4, 0, 20), std::string(20, ' '));  // the new blank row
  EXPECT_EQ(Cells(5, 10, 2), "bg");
  EXPECT_EQ(AttrAt(5, 10), 9);  // moved background takes the form's attribute
  EXPECT_EQ(below->row, 6);
  EXPECT_EQ(Cells(6, 2, 5), "Hello");
  EXPECT_EQ(ObjectAt(6, 2), below);
  EXPECT_EQ(Row(), 3);
  EXPECT_EQ(Col(), 7);
  EXPECT_TRUE(CurrentSlot().modified);
}

TEST_F(RowLines, InsertWithAnObjectOnTheLastRowAsksAndNoLeavesTheFormAlone) {
  FormObject* bottom = AddAtsay(Last(), 4, "End");
  SelectMode(BKGRND);
  Goto(3, 0);
  answers.push_back('N');
  Press(KEY_ALT_I);
  ASSERT_EQ(boxes.size(), 1u);
  // rfind with position 0 can match nowhere but at the start, so this checks the opening words and
  // leaves the rest of the message free.
  EXPECT_EQ(boxes[0].rfind("Warning - inserting row will delete", 0), 0u) << boxes[0];
  EXPECT_EQ(bottom->row, Last());
  EXPECT_EQ(below->row, 5);
  EXPECT_EQ(Cells(4, 10, 2), "bg");
  EXPECT_EQ(Objects().size(), 3u);
}

TEST_F(RowLines, InsertYesDestroysTheObjectOnTheLastRow) {
  AddAtsay(Last(), 4, "End");
  SelectMode(BKGRND);
  Goto(3, 0);
  answers.push_back('Y');
  Press(KEY_ALT_I);
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(ObjectAt(Last(), 4), nullptr);
  EXPECT_EQ(Cells(Last(), 4, 3), "   ");
  EXPECT_EQ(below->row, 6);
}

// No row lies below the cursor to be shifted, yet the last row is still lost, so the question is
// asked and its object goes.
TEST_F(RowLines, InsertOnTheLastRowMovesNothingButStillDestroysItsObjects) {
  AddAtsay(Last(), 4, "End");
  SelectMode(BKGRND);
  Goto(Last(), 0);
  answers.push_back('Y');
  Press(KEY_ALT_I);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(below->row, 5);
  EXPECT_EQ(Cells(4, 10, 2), "bg");
  EXPECT_EQ(Cells(Last(), 4, 3), "   ");
}

TEST_F(RowLines, AnObjectOneRowAboveTheEndMovesOntoTheLastRowNotPastIt) {
  // This is the boundary case: from Last() - 1 the object still fits after moving down one row, so
  // there is nothing to ask.
  FormObject* near_end = AddAtsay(Last() - 1, 0, "Near");
  SelectMode(BKGRND);
  Goto(0, 0);
  Press(KEY_ALT_I);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(near_end->row, Last());
  EXPECT_EQ(Cells(Last(), 0, 4), "Near");
}

TEST_F(RowLines, DeleteOnAnEmptyRowAsksNothingAndPullsTheRowsUp) {
  Goto(4, 3);
  Type("zz");  // background only on row 4
  // Typing moved the cursor to column 5, so it is put back to make the later check of column 3
  // meaningful.
  Goto(4, 3);
  // Background text alone does not count as something to ask about; the row goes and "Hello" moves
  // from row 5 to row 4.
  Press(KEY_ALT_MINUS);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(above->row, 3);
  EXPECT_EQ(below->row, 4);
  EXPECT_EQ(Cells(4, 2, 5), "Hello");
  EXPECT_EQ(Cells(Last(), 0, 10), std::string(10, ' '));
  EXPECT_EQ(Row(), 4);
  EXPECT_EQ(Col(), 3);
}

TEST_F(RowLines, DeleteOfARowWithAnObjectAsksFirst) {
  Goto(3, 0);
  answers.push_back('N');
  Press(KEY_ALT_MINUS);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Warning - deleting current row will", 0), 0u) << boxes[0];
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(Cells(3, 0, 5), "Name:");

  // The refusal left everything in place, so the same key can be tried again. Row 3 goes with its
  // prompt, "bg" moves from row 4 to 3 and "Hello" from 5 to 4.
  answers.push_back('Y');
  Press(KEY_ALT_MINUS);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Cells(3, 10, 2), "bg");
  EXPECT_EQ(AttrAt(3, 10), 9);
  EXPECT_EQ(below->row, 4);
  EXPECT_EQ(ObjectAt(4, 2), below);
}

TEST_F(RowLines, DeleteOnTheLastRowBlanksIt) {
  AddAtsay(Last(), 0, "End");
  SelectMode(BKGRND);
  Goto(Last(), 0);
  answers.push_back('Y');
  // There is no lower row to pull up, so the last row ends up blank and its object is destroyed.
  Press(KEY_ALT_MINUS);
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(Cells(Last(), 0, 3), "   ");
}

TEST_F(RowLines, RefusedWhileAnObjectIsBeingTyped) {
  SelectMode(PROMPT);
  Goto(8, 0);
  Type("Ab");
  ASSERT_EQ(gEditor.op_state, OP_DEFINE);
  int beeps = screen->beeps();
  // The handlers are called directly rather than by key, so the refusal tested is the commands'
  // own. Both return 0 and ring the bell once, which makes two beeps.
  EXPECT_EQ(InsertLineCommand(nullptr), 0);
  EXPECT_EQ(DeleteLineCommand(nullptr), 0);
  EXPECT_EQ(screen->beeps(), beeps + 2);
  EXPECT_EQ(below->row, 5);
  ASSERT_NE(CurrentSlot().typing, nullptr);
  // Ends the unfinished prompt so that the test does not stop in the middle of a definition.
  Press(KEY_ESC);
}

TEST_F(RowLines, ProtectedWhileAnOperationIsInProgress) {
  Goto(5, 2);
  Press(KEY_ALT_A);  // select the atsay
  ASSERT_EQ(gEditor.op_state, OP_SELECT);
  // With a selection in progress the command is disabled, so Alt-I leaves the object on row 5.
  EXPECT_TRUE(CommandDisabled(CommandId::EditInsertLine));
  Press(KEY_ALT_I);
  EXPECT_EQ(below->row, 5);
  Press(KEY_ESC);
}

}  // namespace
