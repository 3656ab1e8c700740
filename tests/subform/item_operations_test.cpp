// The item-edit state: Edit on a subform, then its items selected under
// the marker, edited, copied, moved and deleted; Esc and Enter leaving it.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/editor_commands.h"
#include "designer/editor/subform_texts.h"
#include "casement/input.h"
#include "tests/subform/subform_fixture.h"

namespace {

// Each test starts from the same three items and names them by index, so the column order 10, 15,
// 22 matters: index 1 is always the item at 15 until a test adds, moves or deletes one.
class Items : public SubformTest {
 protected:
  // A subform with three items at columns 10, 15 and 22, in item edit.
  FormObject* Editing() {
    // The templates cover columns 10..12, 15..18 and 22..29. The default width of 30 makes the bar
    // run from 10 to 39, so 13, 14, 19..21 and 30..39 are free for moves and copies.
    FormObject* o = MakeSubform(kRow, kCol, {{10, "999"}, {15, "XXXX"}, {22, "99/99/99"}});
    EXPECT_EQ(Detail(o).items.size(), 3u);
    Goto(kRow, kCol);
    Press(KEY_ALT_A);  // the subform alone: SE1
    Queue({KEY_CTRL_ENTER});
    Press(KEY_ALT_B);  // its definition dialog, then item edit
    return o;
  }
  void SelectAt(int col) {
    Goto(kRow, col);
    Press(KEY_ALT_A);
  }
  // A null indicator reads as an empty string, so tests can compare it without checking the
  // pointer first.
  std::string Indicator() const { return gEditor.state_indicator ? gEditor.state_indicator : ""; }
  std::vector<int> Columns(FormObject* o) {
    std::vector<int> v;
    for (const SubformItemDetail& it : Detail(o).items) v.push_back(it.column);
    return v;
  }
};

// The expected row is the three templates with their gaps: 3 + 2 + 4 + 3 + 8 = 20 cells from
// column 10.
TEST_F(Items, EditOnTheSubformOpensItsBarInItemEdit) {
  FormObject* o = Editing();
  EXPECT_EQ(gEditor.op_state, OP_ITEMEDIT);
  EXPECT_EQ(Indicator(), "");  // ED2
  EXPECT_TRUE(Work().subform.defining);
  EXPECT_EQ(CurrentSlot().typing, o);
  EXPECT_EQ(Cells(kRow, 10, 20), "999  XXXX   99/99/99");
}

TEST_F(Items, SelectPutsTheMarkerOnTheItemAndSelectingAgainEndsIt) {
  Editing();
  // Column 16 is the second cell of the item at 15..18. Any cell of an item will do to select it,
  // and the marker then goes back to its first cell.
  SelectAt(16);
  EXPECT_EQ(Indicator(), "SE2");
  EXPECT_EQ(Work().subform.selected, 1);
  EXPECT_GT(Work().subform.item_marker, 0);
  EXPECT_EQ(Col(), 15);  // the item's first cell
  Press(KEY_ALT_A);
  EXPECT_EQ(Work().subform.selected, -1);
  EXPECT_EQ(Work().subform.item_marker, 0);
  EXPECT_EQ(Indicator(), "");
}

// A refused arrow key beeps once and leaves the marker where it was. Forty presses are more than
// the bar is wide, so the limit is reached wherever it lies: 10 + 30 - 3 = 37, with the item on
// 37..39.
TEST_F(Items, TheMarkerMovesAlongTheBarOnly) {
  FormObject* o = Editing();
  SelectAt(10);
  int beeps = Beeps();
  Press(KEY_LEFT);  // the subform's first column
  EXPECT_EQ(Beeps(), beeps + 1);
  Press(KEY_UP);
  EXPECT_EQ(Beeps(), beeps + 2);
  EXPECT_EQ(Row(), kRow);
  // The three-cell item may go as far as its last cell is the bar's.
  for (int i = 0; i < 40; ++i) Press(KEY_RIGHT);
  EXPECT_EQ(Col(), kCol + Detail(o).header.max_columns - 3);
}

// A copy leaves its source in place, so the source's own cells count as taken. A refusal keeps the
// selection, which is why the fifteen Right keys still carry the marker from 15 to 30, just past
// the date that ends at 29. A copy that succeeds ends the selection but not the item edit.
TEST_F(Items, CopyOntoItsOwnColumnsIsRefusedOneFurtherIsNot) {
  FormObject* o = Editing();
  SelectAt(15);
  Press(KEY_ALT_Y);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), Squeeze(kOverlappingItemsMessage));
  EXPECT_EQ(Detail(o).items.size(), 3u);
  // Still selected: the marker goes to free cells and the copy lands there.
  for (int i = 0; i < 15; ++i) Press(KEY_RIGHT);
  ASSERT_EQ(Col(), 30);
  Press(KEY_ALT_Y);
  ASSERT_EQ(Detail(o).items.size(), 4u);
  const SubformItemDetail& copy = Detail(o).items[3];
  EXPECT_EQ(copy.column, 30);
  EXPECT_EQ(copy.template_text, "XXXX");
  EXPECT_STREQ(copy.type_name, Detail(o).items[1].type_name);
  EXPECT_EQ(Cells(kRow, 30, 4), "XXXX");
  EXPECT_EQ(Work().subform.selected, -1);
  EXPECT_EQ(gEditor.op_state, OP_ITEMEDIT);
}

TEST_F(Items, CopyPastTheSubformsWidthIsRefused) {
  // The subform is built here because the width must be 8, giving a bar of 10..17. A three-cell
  // item may start at 15 at the latest; from 16 it would need column 18.
  FormObject* o = MakeSubform(kRow, kCol, {{10, "999"}}, 8);
  Goto(kRow, kCol);
  Press(KEY_ALT_A);
  Queue({KEY_CTRL_ENTER});
  Press(KEY_ALT_B);
  SelectAt(10);
  for (int i = 0; i < 5; ++i) Press(KEY_RIGHT);
  ASSERT_EQ(Col(), 15);  // the item's last cell on the bar's last
  Press(KEY_ALT_Y);
  ASSERT_EQ(Detail(o).items.size(), 2u);
  // The copy that succeeded ended the selection, so the item is selected again. Goto then puts the
  // cursor where the Right key would not take the marker.
  SelectAt(10);
  Goto(kRow, 16);  // past it
  Press(KEY_ALT_Y);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), Squeeze(kCopyItemOutsideMessage));
  EXPECT_EQ(Detail(o).items.size(), 2u);
}

// Unlike a copy, a move frees the item's old cells: 10..12 may become 11..13 although two columns
// are shared. Only the other items block it, and a refused move leaves every column as it was.
TEST_F(Items, MoveOneColumnRightIsAcceptedOntoAnotherItemItIsNot) {
  FormObject* o = Editing();
  SelectAt(10);
  Press(KEY_RIGHT);
  Press(KEY_ALT_J);
  EXPECT_EQ(Columns(o), (std::vector<int>{11, 15, 22}));
  EXPECT_EQ(Cells(kRow, 10, 4), " 999");
  SelectAt(11);
  Press(KEY_RIGHT);
  Press(KEY_RIGHT);
  Press(KEY_ALT_J);  // 13..15 meets the item at 15
  EXPECT_EQ(boxes.back(), Squeeze(kOverlappingItemsMessage));
  EXPECT_EQ(Columns(o), (std::vector<int>{11, 15, 22}));
}

TEST_F(Items, DeleteAsksAndNoKeepsTheItem) {
  FormObject* o = Editing();
  SelectAt(15);
  answers = {'N'};
  Press(KEY_ALT_X);
  EXPECT_EQ(boxes.back(), Squeeze(kDeleteItemQuestion));
  EXPECT_EQ(Detail(o).items.size(), 3u);
  // After No the item is still selected, so the second Alt-X needs no new selection. Once the item
  // is gone, the date moves down from index 2 to index 1.
  answers = {'Y'};
  Press(KEY_ALT_X);
  ASSERT_EQ(Detail(o).items.size(), 2u);
  EXPECT_EQ(Detail(o).items[1].template_text, "99/99/99");
  EXPECT_EQ(Cells(kRow, 15, 4), "    ");
  EXPECT_EQ(Indicator(), "");
}

// Edit starts on the last cell, 15 + 4 - 1 = 18, and a key typed there starts a new template
// instead of changing one character. The width follows the new text, and the three cells left over
// are blanked.
TEST_F(Items, AKeyAtTheLastCellReplacesTheTemplate) {
  FormObject* o = Editing();
  SelectAt(15);
  Press(KEY_ALT_B);  // the item: the cursor on its last cell
  EXPECT_EQ(Col(), 18);
  Press('Z');
  QueueItem();
  Press(KEY_ENTER);
  const SubformItemDetail& it = Detail(o).items[1];
  EXPECT_EQ(it.template_text, "Z");
  EXPECT_EQ(it.width, 1);
  EXPECT_EQ(Cells(kRow, 15, 4), "Z   ");
}

// Two steps left of column 18 is 16, the second character, so only that one changes and the
// template keeps its four characters.
TEST_F(Items, AKeyElsewhereOverwritesFromThere) {
  FormObject* o = Editing();
  SelectAt(15);
  Press(KEY_ALT_B);
  Press(KEY_LEFT);
  Press(KEY_LEFT);
  Press('y');
  QueueItem();
  Press(KEY_ENTER);
  EXPECT_EQ(Detail(o).items[1].template_text, "XyXX");
}

// In insert mode each typed character widens the item and pushes the one to its right along, so
// two characters take 22 to 24. Esc must undo both the text and the push, while the item at 10
// never moves.
TEST_F(Items, EscAfterInsertTypingMovesTheItemsBack) {
  FormObject* o = Editing();
  SelectAt(15);
  Press(KEY_ALT_B);
  Press(KEY_INS);
  Press(KEY_LEFT);
  Press(KEY_LEFT);
  Press('a');
  Press('b');
  EXPECT_EQ(Columns(o), (std::vector<int>{10, 15, 24}));
  Press(KEY_ESC);
  EXPECT_EQ(Columns(o), (std::vector<int>{10, 15, 22}));
  EXPECT_EQ(Detail(o).items[1].template_text, "XXXX");
  EXPECT_EQ(Detail(o).items[1].width, 4);
  EXPECT_EQ(Cells(kRow, 10, 20), "999  XXXX   99/99/99");
}

// The confirmed deletion leaves no item selected or being typed, so Esc applies to the whole edit:
// even a completed deletion is undone.
TEST_F(Items, EscWithNothingInProgressRestoresTheSubformAsEditFoundIt) {
  FormObject* o = Editing();
  SelectAt(15);
  answers = {'Y'};
  Press(KEY_ALT_X);
  ASSERT_EQ(Detail(o).items.size(), 2u);
  Press(KEY_ESC);
  EXPECT_EQ(Detail(o).items.size(), 3u);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_FALSE(Work().subform.defining);
  EXPECT_EQ(Cells(kRow, kCol, 7), "SUBFORM");
}

TEST_F(Items, EnterEndsTheEditKeepingTheChanges) {
  FormObject* o = Editing();
  Goto(kRow, 32);
  AddItem("!!");
  // AddItem has already finished the item with its own Enter; this second Enter finds nothing
  // being typed and ends the edit. Column 32 goes blank because the bar closes, though the item
  // stays in the list.
  Press(KEY_ENTER);
  EXPECT_EQ(Detail(o).items.size(), 4u);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(Cells(kRow, kCol, 7), "SUBFORM");
  EXPECT_EQ(Cells(kRow, 32, 2), "  ");
}

TEST_F(Items, TheMouseSelectsItemsAndKeepsTheCursorOnTheBar) {
  FormObject* o = Editing();
  WindowRecord* w = vrecord(EditWindow());
  // Takes a cell of the form and gives the click its screen position, allowing for the window's
  // origin and for how far the view is scrolled.
  auto click = [&](int row, int col) {
    EditWindowClick(w->screen_row + row - w->view_row, w->screen_col + col - w->view_col);
  };
  click(kRow, 23);
  EXPECT_EQ(Work().subform.selected, 2);
  click(kRow, 23);
  EXPECT_EQ(Work().subform.selected, -1);
  int beeps = Beeps();
  click(kRow + 2, 12);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(Row(), kRow);
  EXPECT_EQ(Col(), kCol);
  (void)o;
}

// The item being typed is already in the list, hence one item before it is finished. Continuing
// leaves the cursor after "abc" at column 13, not at the clicked column 20; cancelling removes the
// item and blanks its cells.
TEST_F(Items, AClickOffAnItemBeingTypedAsksToCancelIt) {
  FormObject* o = StartSubform(kRow, kCol, "Lines");
  Type("abc");
  WindowRecord* w = vrecord(EditWindow());
  answers = {'O'};  // continue
  EditWindowClick(w->screen_row + kRow - w->view_row, w->screen_col + 20 - w->view_col);
  EXPECT_EQ(boxes.back(), Squeeze(kCancelDefinitionQuestion));
  EXPECT_EQ(Col(), kCol + 3);
  EXPECT_EQ(Detail(o).items.size(), 1u);
  answers = {'C'};
  EditWindowClick(w->screen_row + kRow - w->view_row, w->screen_col + 20 - w->view_col);
  EXPECT_TRUE(Detail(o).items.empty());
  EXPECT_EQ(Cells(kRow, kCol, 3), "   ");
}

}  // namespace
