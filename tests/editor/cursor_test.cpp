// The Move Cursor and Scroll Form commands, arrows with a selection, and
// clicks on the edit window.
#include <gtest/gtest.h>

#include "designer/editor/editor_commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/menu_bar.h"
#include "designer/dialogs/resize_window.h"
#include "designer/shell/slots.h"
#include "casement/menu.h"
#include "casement/input.h"
#include "tests/support/editor_fixture.h"
#include "designer/core/screen_state.h"

namespace {

class Cursor : public EditorTest {
 protected:
  WindowRecord* W() { return vrecord(EditWindow()); }
  // Calls the command's handler directly with its menu item, without going through a key or the
  // menu.
  void Run(CommandId c) { EditorHandlerOf(c)(CommandItem(c)); }
};

struct MoveCase {
  const char* name;
  CommandId command;
  // The view's top can be at most 25 - 21 = 4 and its left edge at most 80 - 64 = 16. PageDown
  // from the top therefore stops at 4 and puts the cursor on that row. EndOfPage with the view at
  // (2, 10) goes to its last cell, 2 + 20 = 22 and 10 + 63 = 73. A scroll takes the cursor along
  // only when it would leave the view: with the left edge at 15 the last visible column is 78, so
  // ScrollLeft pulls it back from 79.
  int start_row, start_col, view_row, view_col;  // before
  int row, col, top, left;                       // after
};

// The form is 25 rows by 80 columns seen through 21 rows by 64 columns.
const MoveCase kMoves[] = {
    {"LeftMargin", CommandId::ControlMoveLeftMargin, 3, 70, 0, 16, 3, 0, 0, 0},
    {"RightMargin", CommandId::ControlMoveRightMargin, 3, 5, 0, 0, 3, 79, 0, 16},
    {"PageDown", CommandId::ControlMovePageDown, 3, 5, 0, 0, 4, 5, 4, 0},
    {"PageUp", CommandId::ControlMovePageUp, 20, 5, 4, 0, 0, 5, 0, 0},
    {"StartOfPage", CommandId::ControlMoveStartOfPage, 20, 50, 4, 10, 4, 10, 4, 10},
    {"EndOfPage", CommandId::ControlMoveEndOfPage, 5, 12, 2, 10, 22, 73, 2, 10},
    {"StartOfForm", CommandId::ControlMoveStartOfForm, 20, 70, 4, 16, 0, 0, 0, 0},
    {"EndOfForm", CommandId::ControlMoveEndOfForm, 0, 0, 0, 0, 24, 79, 4, 16},
    {"ScrollRight", CommandId::ControlScrollRight, 3, 0, 0, 0, 3, 1, 0, 1},
    {"ScrollRightAtTheEnd", CommandId::ControlScrollRight, 3, 20, 0, 16, 3, 20, 0, 16},
    {"ScrollLeft", CommandId::ControlScrollLeft, 3, 79, 0, 16, 3, 78, 0, 15},
    {"ScrollUp", CommandId::ControlScrollUp, 0, 0, 0, 0, 1, 0, 1, 0},
    {"ScrollDown", CommandId::ControlScrollDown, 24, 0, 4, 0, 23, 0, 3, 0},
    {"ScrollDownAtTheTop", CommandId::ControlScrollDown, 5, 0, 0, 0, 5, 0, 0, 0},
};

class Moves : public Cursor, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, PutTheCursorAndTheView) {
  const MoveCase& c = GetParam();
  // The expected positions hold only for a view of this size, so any other size stops the test
  // here.
  ASSERT_EQ(W()->phys_height, 21);
  ASSERT_EQ(W()->phys_width, 64);
  // Each start cell lies inside the view set here, so placing the cursor gives no reason to scroll
  // again.
  vviewat(EditWindow(), c.view_row, c.view_col);
  Goto(c.start_row, c.start_col);
  Run(c.command);
  EXPECT_EQ(Row(), c.row);
  EXPECT_EQ(Col(), c.col);
  EXPECT_EQ(W()->view_row, c.top);
  EXPECT_EQ(W()->view_col, c.left);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cursor, Moves, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// With 21 rows in both form and view the top cannot leave 0, and the cursor goes from row 7 to
// that top row.
TEST_F(Cursor, PageDownOnAFormNoTallerThanTheViewStaysOnRowZero) {
  ASSERT_EQ(ResizeLogicalWindow(EditWindow(), 21, 80, false, 25, 80), 0);
  Goto(7, 3);
  Run(CommandId::ControlMovePageDown);
  EXPECT_EQ(W()->view_row, 0);
  EXPECT_EQ(Row(), 0);
}

TEST_F(Cursor, ADisabledCommandDoesNothing) {
  MenuItem* item = CommandItem(CommandId::ControlMoveEndOfForm);
  item->flags |= MI_PROTECTED;
  Goto(2, 2);
  // The handler is called directly, so it must check the flag itself; enabled, it would go to (24,
  // 79).
  EditorHandlerOf(CommandId::ControlMoveEndOfForm)(item);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Col(), 2);
}

TEST_F(Cursor, ArrowsKeepTheWholeSelectionInsideTheForm) {
  AddPrompt(23, 0, "Name:");
  Goto(23, 2);
  Press(KEY_ALT_A);
  ASSERT_EQ(gEditor.selected_count, 1);
  EXPECT_EQ(Col(), 0);  // on the object's first cell
  // More presses than there is room for: the five cells fit up to column 80 - 5 = 75, and the rest
  // must change nothing. Likewise, the second Down below finds the cursor already on the last row,
  // 24.
  for (int i = 0; i < 90; ++i) Press(KEY_RIGHT);
  EXPECT_EQ(Col(), 75);  // a five-cell prompt still fits
  Press(KEY_DOWN);
  Press(KEY_DOWN);
  EXPECT_EQ(Row(), 24);
  // The marker follows the cursor.
  WindowRecord* m = vrecord(Work().singles[0].window);
  // Form cells become screen cells by adding the window's origin and taking off the scrolled part,
  // which is not zero once the view has followed the cursor.
  EXPECT_EQ(m->screen_row, W()->screen_row + 24 - W()->view_row);
  EXPECT_EQ(m->screen_col, W()->screen_col + 75 - W()->view_col);
}

TEST_F(Cursor, AClickInsideTheFormMovesTheCursorAndAFrameClickScrolls) {
  WindowRecord* w = W();
  EditWindowClick(w->screen_row + 3, w->screen_col + 7);
  EXPECT_EQ(Row(), 3);
  EXPECT_EQ(Col(), 7);
  // The right side of the frame maps to column 64, still inside the form:
  // the cursor goes there, and the view steps right after the refresh.
  EditWindowClick(w->screen_row + 5, w->screen_col + w->phys_width);
  EXPECT_EQ(w->view_col, 0);
  ApplyFrameScroll();
  // The view now covers columns 1 to 64, so one step is just enough to show the cursor.
  EXPECT_EQ(w->view_col, 1);
  EXPECT_EQ(Row(), 5);
  EXPECT_EQ(Col(), 64);
}

TEST_F(Cursor, AClickOnAnObjectTogglesItsSelection) {
  AddPrompt(2, 4, "Name:");
  WindowRecord* w = W();
  // Column 6 is inside the prompt, which covers 4 to 8, so a click need not hit its first cell.
  EditWindowClick(w->screen_row + 2, w->screen_col + 6);
  EXPECT_EQ(gEditor.selected_count, 1);
  EXPECT_EQ(gEditor.op_state, OP_SELECT);
  EditWindowClick(w->screen_row + 2, w->screen_col + 6);
  EXPECT_EQ(gEditor.selected_count, 0);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Cursor, AClickAwayFromADefinitionAsksAndContinueKeepsIt) {
  SelectMode(PROMPT);
  Goto(1, 1);
  Type("ab");
  WindowRecord* w = W();
  // The answer must be in place before the click, because the question is asked and answered
  // inside EditWindowClick.
  answers = {KEY_ENTER};  // CONTINUE is the default
  EditWindowClick(w->screen_row + 9, w->screen_col + 9);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(gEditor.op_state, OP_DEFINE);
  EXPECT_EQ(Row(), 1);
  // Still just after "ab", typed from column 1: the refused click did not take the cursor to (9,
  // 9).
  EXPECT_EQ(Col(), 3);
  answers = {'C'};
  EditWindowClick(w->screen_row + 9, w->screen_col + 9);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  // Cancelling drops the half-typed prompt, so it does not become an object.
  EXPECT_TRUE(Objects().empty());
}

}  // namespace
