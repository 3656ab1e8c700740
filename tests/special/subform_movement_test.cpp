// Subform movement keys at the edges, with and without CursorWrap, with
// Skip items and with rows added while moving.
#include "tests/special/subform_fixture.h"
#include "casement/input.h"

namespace {

// Puts the cursor on a given cell of a small subform, hands one movement key straight to sub::move
// and checks the returned code, the cell reached and the rows then in use. The table cases share
// one parameterised test; the tests after it follow the scroll position through several keys, with
// spaced rows and with items wider than the view. DrawSubform has to come before SetCurrent, which
// walks to a row that must already exist. Items and data rows are counted from 0.
struct MoveCase {
  const char* what;
  bool wrap;
  int max_rows;
  unsigned skip_mask;  // bit n: item n has Skip Field
  int item, row;       // start
  int key;
  int result;
  int end_item, end_row;
  int rows_after;
};

// A result of 0 means the key was used up inside the subform; KEY_F9 and KEY_F10 ask the caller to
// leave it backwards or forwards. Rows can be added even when the cursor does not reach them: Tab
// on item 2 of row 3 without wrap goes back to item 0 of row 3, yet leaves 5 rows. PgDn stops at
// the maximum: with 6 rows allowed and 4 shown, the top line is 6 - 4 = 2.
const MoveCase kMoves[] = {
    {"tab at row end, no wrap", false, 10, 0, 2, 0, KEY_TAB, 0, 0, 0, 4},
    {"tab at row end, wrap", true, 10, 0, 2, 0, KEY_TAB, 0, 0, 1, 4},
    {"tab on very last cell adds a row", true, 10, 0, 2, 3, KEY_TAB, 0, 0, 4, 5},
    {"tab on very last cell, no wrap", false, 10, 0, 2, 3, KEY_TAB, 0, 0, 3, 5},
    {"tab on very last allowed cell", true, 4, 0, 2, 3, KEY_TAB, KEY_F10, 2, 3, 4},
    {"tab passes skip items", false, 10, 0b010, 0, 0, KEY_TAB, 0, 2, 0, 4},
    {"tab with every item skip, no wrap", false, 10, 0b111, 0, 0, KEY_TAB, 0, 0, 0, 4},
    {"tab with every item skip, wrap", true, 10, 0b111, 0, 0, KEY_TAB, 0, 0, 1, 4},
    {"shift-tab on very first cell", true, 10, 0, 0, 0, KEY_SHIFT_TAB, KEY_F9, 0, 0, 4},
    {"shift-tab at row start, wrap", true, 10, 0, 0, 2, KEY_SHIFT_TAB, 0, 2, 1, 4},
    {"shift-tab at row start, no wrap", false, 10, 0, 0, 2, KEY_SHIFT_TAB, 0, 2, 2, 4},
    {"shift-tab over skip items in the first row", true, 10, 0b001, 1, 0, KEY_SHIFT_TAB, KEY_F9, 0, 0, 4},
    {"shift-tab with every item skip", false, 10, 0b111, 1, 2, KEY_SHIFT_TAB, 0, 1, 2, 4},
    {"down on the last row adds one", true, 10, 0, 1, 3, KEY_DOWN, 0, 1, 4, 5},
    {"down on the last allowed row", true, 4, 0, 1, 3, KEY_DOWN, KEY_F10, 1, 3, 4},
    {"down does not skip", true, 10, 0b010, 1, 0, KEY_DOWN, 0, 1, 1, 4},
    {"up on the first row", true, 10, 0, 1, 0, KEY_UP, KEY_F9, 1, 0, 4},
    {"up", true, 10, 0, 1, 2, KEY_UP, 0, 1, 1, 4},
    {"ctrl-pgdn makes every row", true, 20, 0, 1, 2, KEY_CTRL_PGDN, 0, 1, 19, 20},
    {"ctrl-pgup", true, 20, 0, 1, 3, KEY_CTRL_PGUP, 0, 1, 0, 4},
    {"pgdn pages and lands on the new top line", true, 20, 0, 0, 0, KEY_PGDN, 0, 0, 4, 8},
    {"pgdn near the maximum rows", true, 6, 0, 0, 0, KEY_PGDN, 0, 0, 2, 6},
    {"pgup on the first page", true, 20, 0, 0, 2, KEY_PGUP, 0, 0, 0, 4},
    {"ctrl-end to the last item", true, 10, 0, 0, 1, KEY_CTRL_END, 0, 2, 1, 4},
    {"ctrl-home to the first item", true, 10, 0, 2, 1, KEY_CTRL_HOME, 0, 0, 1, 4},
    {"ctrl-end with the last item skip", true, 10, 0b100, 0, 1, KEY_CTRL_END, 0, 1, 1, 4},
    {"ctrl-home with the first item skip", true, 10, 0b001, 2, 1, KEY_CTRL_HOME, 0, 1, 1, 4},
};

class SubformMoves : public SpecialFieldTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SubformMoves, EndWhereExpected) {
  const MoveCase& c = GetParam();
  MakeSubform(4, c.max_rows, 3, static_cast<uint16_t>(SO_HIDETITLE | (c.wrap ? SO_CURSORWRAP : 0)));
  int n = 0;
  // The items form a ring, so the count ends this loop; a test for null would not.
  for (SubformItem* i = s->first_item; n < 3; i = i->next, ++n)
    if (c.skip_mask & (1u << n)) i->options |= SI_SKIP;
  ASSERT_EQ(DrawSubform(s, window), 0);
  // The start rows go up to 3, and SetCurrent follows the below links without checking them, so
  // four rows must be there.
  ASSERT_EQ(s->rows_in_use, 4);
  SetCurrent(c.item, c.row);
  EXPECT_EQ(sub::move(s, c.key), c.result) << c.what;
  EXPECT_EQ(Where(), std::make_pair(c.end_item, c.end_row)) << c.what;
  EXPECT_EQ(s->rows_in_use, c.rows_after) << c.what;
  // The current cell is always in view.
  WindowRecord* data = vrecord(s->data_window);
  EXPECT_GE(s->current_cell->row, s->first_shown_row) << c.what;
  // Both sides count window lines from the top of the subform, and the line at first_shown_row +
  // phys_height is already out of view.
  EXPECT_LT(s->current_cell->row, s->first_shown_row + data->phys_height) << c.what;
}

// The descriptions contain spaces and commas, which GoogleTest does not accept in test names, so
// the cases run under their index and the checks after the move print c.what.
INSTANTIATE_TEST_SUITE_P(Table, SubformMoves, ::testing::ValuesIn(kMoves));

TEST_F(SpecialFieldTest, PgUpReturnsToTheEarlierPage) {
  MakeSubform(4, 20, 3, SO_HIDETITLE | SO_CURSORWRAP);
  ASSERT_EQ(DrawSubform(s, window), 0);
  SetCurrent(0, 0);
  sub::move(s, KEY_PGDN);
  sub::move(s, KEY_PGDN);
  EXPECT_EQ(Where(), std::make_pair(0, 8));
  sub::move(s, KEY_PGUP);
  EXPECT_EQ(Where(), std::make_pair(0, 4));
  EXPECT_EQ(s->first_shown_row, 4);
  sub::move(s, KEY_PGUP);
  EXPECT_EQ(Where(), std::make_pair(0, 0));
  EXPECT_EQ(s->first_shown_row, 0);
}

TEST_F(SpecialFieldTest, RowSpacesPutRowsOnEveryThirdLine) {
  MakeSubform(7, 12, 1, SO_HIDETITLE | SO_ROWNUMBERS | SO_CURSORWRAP);
  s->row_spaces = 2;
  const char* v[] = {"a", "b", "c", "d", nullptr};
  ASSERT_EQ(SetItemValues(s->first_item, reinterpret_cast<const void* const*>(v)), 0);
  ASSERT_EQ(DrawSubform(s, window), 0);
  WindowRecord* data = vrecord(s->data_window);
  WindowRecord* numbers = vrecord(s->number_window);
  ASSERT_TRUE(data && numbers);
  EXPECT_EQ(numbers->phys_width, 3);  // 12 maximum rows: three cells
  auto ch = [](WindowRecord* w, int row, int col) { return static_cast<char>(w->cell(row, col)[0]); };
  EXPECT_EQ(ch(data, 0, 0), 'a');
  EXPECT_EQ(ch(data, 3, 0), 'b');
  EXPECT_EQ(ch(data, 6, 0), 'c');
  EXPECT_EQ(ch(data, 1, 0), ' ');
  EXPECT_EQ(ch(numbers, 0, 0), '1');
  EXPECT_EQ(ch(numbers, 3, 0), '2');
  EXPECT_EQ(ch(numbers, 1, 0), ' ');
  SetCurrent(0, 2);
  EXPECT_EQ(sub::move(s, KEY_DOWN), 0);
  EXPECT_EQ(s->first_shown_row, 3);  // one step of three lines
  EXPECT_EQ(ch(data, 6, 0), 'd');
  EXPECT_EQ(ch(numbers, 6, 0), '4');
  EXPECT_EQ(ch(numbers, 0, 0), '2');
}

TEST_F(SpecialFieldTest, WideItemsScrollTheViewSideways) {
  s = NewSubform(t, 1, 2, 4, 10, 20, 0);
  s->options = SO_HIDETITLE;
  AddSubformItem(STRING, -1, "XXXXXXXX", nullptr, s);
  AddSubformItem(STRING, -1, "XXXXXXXX", nullptr, s);
  AddSubformItem(STRING, -1, "XXXXXXXX", nullptr, s);  // columns 0, 11, 22
  ASSERT_EQ(DrawSubform(s, window), 0);
  WindowRecord* data = vrecord(s->data_window);
  EXPECT_EQ(data->phys_width, 20);
  SetCurrent(1, 0);
  // Item 2 starts at column 22, outside the view of columns 0 to 19. Moving the view to 22 would
  // pass the logical width of 33, so it stops at 13.
  EXPECT_EQ(sub::move(s, KEY_TAB), 0);
  // The item starts right of the view: the view moves to it, as far as
  // the logical width allows.
  EXPECT_EQ(data->view_col, 33 - 20);
  // Item 1 covers columns 11 to 18, and 11 is left of the view at 13. Lining up its end gives 11 +
  // 8 - 20 = -1, which is raised to 0.
  EXPECT_EQ(sub::move(s, KEY_SHIFT_TAB), 0);
  // Left of the view: it ends at the view's right edge, never below 0.
  EXPECT_EQ(data->view_col, 0);
}

}  // namespace
