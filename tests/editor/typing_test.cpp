// Typing in the edit window: overstrike and insert, Backspace, Del, Esc,
// the edges of the form, and background text.
#include <gtest/gtest.h>

#include <string>

#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/dialogs/resize_window.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "tests/support/editor_fixture.h"

namespace {

// Types into the edit window key by key and checks the cells, the object being typed and the
// cursor after it. The first key starts an object and puts it on the form at once; Enter commits
// it and Esc takes it off again. Insert mode and Del also shift whatever follows on the row, so
// the column stored in each object there has to move with its cells. Keys that cannot be obeyed
// ring the bell and change nothing.
class Typing : public EditorTest {
 protected:
  void Insert(bool on) { gEditor.insert_mode = on; }
};

TEST_F(Typing, InsertModeShiftsTheRestOfTheRow) {
  AddPrompt(2, 10, "Town:");
  SelectMode(PROMPT);
  Insert(true);
  Goto(2, 0);
  Type("ab");
  EXPECT_EQ(Cells(2, 0, 17), "ab          Town:");
  // Two inserted letters push the prompt from column 10 to 12, in its stored position as well as
  // in the cells.
  EXPECT_EQ(Objects()[0]->column, 12);
  Press(KEY_ENTER);
  EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(Typing, InsertModeRefusesWhenTheRowIsFull) {
  // The prompt ends in a blank on the form's last column: its cells say
  // nothing of that blank, its extent does.
  AddPrompt(4, 77, "AB ");
  ASSERT_EQ(Objects()[0]->width, 3);
  SelectMode(ATSAY);
  Insert(true);
  Goto(4, 0);
  int beeps = screen->beeps();
  // The prompt covers columns 77..79, so a shift would push it off the form. The key is refused
  // before a new object is started.
  Press('x');
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Objects()[0]->column, 77);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(Cells(4, 0, 1), " ");
}

TEST_F(Typing, ShiftRowNeedsRoomAfterTheLastUsedCell) {
  const struct {
    int column, count;
    bool ok;
  } cases[] = {{5, 0, false}, {0, -1, false}, {5, 1, true}, {5, 2, false}, {5, -1, true}, {79, 1, true}, {78, 2, false}};
  int row = 0;
  for (const auto& c : cases) {
    // Text up to column 78: one free cell after it.
    vputc(EditWindow(), row, 78, 1, 'x');
    EXPECT_EQ(ShiftRow(row, c.column, c.count), c.ok) << c.column << " " << c.count;
    ++row;
  }
  // Row 2 ran the case {5, 1}, which moves the x to 79, and row 4 ran {5, -1}, which moves it to
  // 77. Each case has a row of its own.
  EXPECT_EQ(Cells(2, 78, 2), " x");
  EXPECT_EQ(Cells(4, 77, 3), "x  ");
}

TEST_F(Typing, BackspaceClosesTheTextUp) {
  SelectMode(PROMPT);
  Goto(1, 0);
  Type("Nane");
  Press(KEY_LEFT);
  Press(KEY_BACKSPACE);  // the second 'n'
  EXPECT_EQ(Cells(1, 0, 5), "Nae  ");
  EXPECT_EQ(CurrentSlot().typing->width, 3);
  EXPECT_EQ(Col(), 2);
  // The cursor is at column 2, on the "e" of "Nae", and overstrike replaces it.
  Type("m");
  EXPECT_EQ(Cells(1, 0, 4), "Nam ");
  Press(KEY_ENTER);
  EXPECT_STREQ(Objects()[0]->field->prompt_text, "Nam");
}

TEST_F(Typing, DelPullsTheRowLeftAndShrinksTheObject) {
  AddAtsay(3, 8, "zz");
  SelectMode(PROMPT);
  Goto(3, 0);
  Type("abcd");
  Goto(3, 1);
  Press(KEY_DEL);
  EXPECT_EQ(CurrentSlot().typing->width, 3);
  // The "b" goes and the rest of the row follows by one cell, so the atsay moves from column 8 to
  // 7 in the list too.
  EXPECT_EQ(Cells(3, 0, 10), "acd    zz ");
  EXPECT_EQ(Objects()[0]->column, 7);
}

TEST_F(Typing, EscDiscardsTheObjectAndPutsTheCursorBack) {
  SelectMode(PROMPT);
  Goto(5, 5);
  Type("gone");
  ASSERT_EQ(Objects().size(), 1u);
  Press(KEY_ESC);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Cells(5, 5, 4), "    ");
  EXPECT_EQ(Row(), 5);
  EXPECT_EQ(Col(), 5);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Typing, AKeyOnAnotherObjectRingsTheBell) {
  AddPrompt(2, 4, "Name:");
  SelectMode(ATSAY);
  Goto(2, 6);
  int beeps = screen->beeps();
  Press('x');
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Cells(2, 4, 5), "Name:");
}

TEST_F(Typing, TheCursorStaysInsideTheFormAtTheLastColumn) {
  SelectMode(PROMPT);
  Goto(0, 78);
  Type("ab");
  // The cursor would belong after the second letter, at column 80, but the last column is 79, so
  // it waits on the object's last cell.
  EXPECT_EQ(Col(), 79);
  Type("c");  // overwrites the last cell, the object cannot grow past it
  EXPECT_EQ(CurrentSlot().typing->width, 2);
  EXPECT_EQ(Cells(0, 78, 2), "ac");
  Press(KEY_ENTER);
  EXPECT_EQ(Col(), 79);
}

TEST_F(Typing, ArrowsStopAtTheEdgesOfTheObjectBeingTyped) {
  SelectMode(PROMPT);
  Goto(2, 3);
  Type("ab");
  int beeps = screen->beeps();
  Press(KEY_RIGHT);  // already on the cell after its last
  EXPECT_EQ(Col(), 5);
  Press(KEY_LEFT);
  Press(KEY_LEFT);
  Press(KEY_LEFT);
  EXPECT_EQ(Col(), 3);
  // The object covers columns 3..4 and the cursor may also stand on 5. The step right from 5 and
  // the third step left from 3 are the two refused.
  EXPECT_EQ(screen->beeps(), beeps + 2);
}

TEST_F(Typing, TextsAreSizedToTheObjectOnAWideForm) {
  ASSERT_EQ(ResizeLogicalWindow(EditWindow(), 30, 300, false, 25, 80), 0);
  std::string text(200, 'w');
  // The distinct last letter shows whether the end of the text was cut. The prompt needs columns
  // 50..249, hence the form of 300 columns.
  text.back() = '!';
  FormObject* p = AddPrompt(1, 50, text);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->width, 200);
  EXPECT_EQ(std::string(p->field->prompt_text), text);
  FormObject* a = AddAtsay(2, 0, text);
  EXPECT_EQ(std::string(a->atsay->text), text);
}

TEST_F(Typing, BackgroundKeysTypeIntoTheCellsAndEnterGoesToTheNextRow) {
  SelectMode(BKGRND);
  Goto(4, 2);
  Type("bg");
  EXPECT_EQ(Cells(4, 2, 2), "bg");
  // Background text lives only in the window cells and never becomes an object.
  EXPECT_TRUE(Objects().empty());
  Press(KEY_ENTER);
  EXPECT_EQ(Row(), 5);
  EXPECT_EQ(Col(), 0);
  Goto(24, 5);
  Press(KEY_ENTER);
  // On the last row there is no next one, so the cursor stays on row 24.
  EXPECT_EQ(Row(), 24);
  EXPECT_TRUE(CurrentSlot().modified);
}

TEST_F(Typing, TheSelectStateTakesOnlyEsc) {
  AddPrompt(1, 1, "Name:");
  Goto(1, 1);
  Press(KEY_ALT_A);
  ASSERT_EQ(gEditor.op_state, OP_SELECT);
  int beeps = screen->beeps();
  Press('x');
  EXPECT_EQ(screen->beeps(), beeps + 1);
  Press(KEY_ESC);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Typing, TheMemoTickerAndSubformModesAreOffered) {
  EXPECT_FALSE(CommandDisabled(CommandId::ControlDefineMemo));
  EXPECT_FALSE(CommandDisabled(CommandId::ControlDefineTicker));
  EXPECT_FALSE(CommandDisabled(CommandId::ControlDefineSubForm));
}

}  // namespace
