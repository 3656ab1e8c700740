// Line drawing with the arrow keys: the character each key leaves after
// the previous one, corners between lines, delete mode, objects in the
// way and the edges of the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/editor/background.h"
#include "designer/shell/commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/support/editor_fixture.h"
#include "designer/core/screen_state.h"

namespace {

// Tests line drawing in layers: LineCharIndex on its own for pairs of arrows, then whole strokes
// pressed through the editor, then attributes, delete mode, toggles and the palette. These
// constants are the positions in form.line_draw_chars, so their order must match that array and
// the values LineCharIndex returns. Expected cells go through Line(index), which keeps the tests
// independent of the characters a form uses. The character depends on the previous arrow as well
// as the present one, so the order of presses matters throughout.
enum { H, V, TL, TR, BR, BL };

// A turn gives the corner that joins both directions: Right then Down arrives from the left and
// leaves downwards, so it is TR. A previous value of 0 means no arrow came before, which gives a
// straight line.
TEST(LineCharIndex, EveryPairOfArrows) {
  struct Case {
    int previous, key, index;
  } cases[] = {
      {0, KEY_LEFT, H},          {0, KEY_RIGHT, H},         {0, KEY_UP, V},           {0, KEY_DOWN, V},
      {KEY_UP, KEY_LEFT, TR},    {KEY_DOWN, KEY_LEFT, BR},  {KEY_LEFT, KEY_LEFT, H},  {KEY_RIGHT, KEY_LEFT, H},
      {KEY_UP, KEY_RIGHT, TL},   {KEY_DOWN, KEY_RIGHT, BL}, {KEY_LEFT, KEY_RIGHT, H}, {KEY_RIGHT, KEY_RIGHT, H},
      {KEY_LEFT, KEY_UP, BL},    {KEY_RIGHT, KEY_UP, BR},   {KEY_UP, KEY_UP, V},      {KEY_DOWN, KEY_UP, V},
      {KEY_LEFT, KEY_DOWN, TL},  {KEY_RIGHT, KEY_DOWN, TR}, {KEY_UP, KEY_DOWN, V},    {KEY_DOWN, KEY_DOWN, V},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineCharIndex(c.previous, c.key), c.index) << c.previous << " then " << c.key;
}

class LineDraw : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Assigning a fresh BackgroundWork keeps drawing state left by an earlier test from affecting
    // the first stroke.
    Background() = BackgroundWork{};
    SelectMode(BKGRND);
    Press(KEY_CTRL_F5);  // Enable Line Draw
  }
  // The form's line character of an index.
  uint8_t Line(int index) const { return static_cast<uint8_t>(CurrentSlot().form.line_draw_chars[index]); }
  uint8_t At(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[0]; }
  uint8_t AttrAt(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[1]; }
};

// The end position is where the cursor rests after the last key, normally one cell beyond the last
// one written.
struct Stroke {
  const char* name;
  int row, col;
  std::vector<uint16_t> keys;
  std::vector<std::pair<std::pair<int, int>, int>> cells;  // (row, col) -> line index
  int end_row, end_col;
};

class Strokes : public LineDraw, public ::testing::WithParamInterface<Stroke> {};

TEST_P(Strokes, LeaveTheirLines) {
  const Stroke& s = GetParam();
  Goto(s.row, s.col);
  // An arrow writes at the cursor and then moves, so a corner falls on the cell where the
  // direction changes. In corner_down_then_left, two Rights write H at columns 2 and 3, Down
  // writes TR at (2,4), the next Down V at (3,4), and Left BR at (4,4).
  for (uint16_t k : s.keys) Press(k);
  for (auto& [cell, index] : s.cells)
    EXPECT_EQ(At(cell.first, cell.second), Line(index)) << "cell " << cell.first << "," << cell.second;
  EXPECT_EQ(Row(), s.end_row);
  EXPECT_EQ(Col(), s.end_col);
}

// In closed_box the first Right leaves H at (1,1), and the final Right, coming after Up,
// overwrites it with TL. At the form's top left corner Up writes V without moving, so Left
// replaces it with TR in the same cell.
INSTANTIATE_TEST_SUITE_P(
    Table, Strokes,
    ::testing::Values(
        Stroke{"corner_down_then_left", 2, 2,
               {KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_LEFT},
               {{{2, 2}, H}, {{2, 3}, H}, {{2, 4}, TR}, {{3, 4}, V}, {{4, 4}, BR}},
               4, 3},
        Stroke{"closed_box",
               1, 1,
               {KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_LEFT, KEY_LEFT, KEY_UP, KEY_UP, KEY_RIGHT},
               {{{1, 1}, TL}, {{1, 2}, H}, {{1, 3}, TR}, {{2, 3}, V}, {{3, 3}, BR}, {{3, 2}, H}, {{3, 1}, BL},
                {{2, 1}, V}},
               1, 2},
        Stroke{"up_then_left_and_right",
               6, 6,
               {KEY_UP, KEY_LEFT, KEY_UP, KEY_RIGHT},
               {{{6, 6}, V}, {{5, 6}, TR}, {{5, 5}, BL}, {{4, 5}, TL}},
               4, 6},
        Stroke{"down_then_right", 8, 8, {KEY_DOWN, KEY_RIGHT}, {{{8, 8}, V}, {{9, 8}, BL}}, 9, 9},
        Stroke{"top_left_corner_of_the_form_stays_inside",
               0, 0,
               {KEY_UP, KEY_LEFT},
               {{{0, 0}, TR}},
               0, 0}));

TEST_F(LineDraw, ANewLineAfterAnEarlierOneMayBeginWithACorner) {
  Goto(5, 5);
  Press(KEY_DOWN);
  Goto(10, 10);  // not an arrow: the previous arrow stays Down
  Press(KEY_RIGHT);
  // Right after Down gives BL even though no line touches this cell.
  EXPECT_EQ(At(10, 10), Line(BL));
}

TEST_F(LineDraw, TheLastRowAndColumnStayInside) {
  WindowRecord* w = vrecord(EditWindow());
  int last_row = w->log_height - 1, last_col = w->log_width - 1;
  Goto(last_row, last_col);
  // Right writes H but cannot move, so Down writes over the same cell; Right followed by Down
  // makes it TR.
  Press(KEY_RIGHT);
  Press(KEY_DOWN);
  EXPECT_EQ(Row(), last_row);
  EXPECT_EQ(Col(), last_col);
  EXPECT_EQ(At(last_row, last_col), Line(TR));
  // Nothing spilled onto the row above or the first column.
  EXPECT_EQ(At(last_row - 1, last_col), ' ');
  EXPECT_EQ(At(last_row, 0), ' ');
}

TEST_F(LineDraw, WritesInTheChosenLineDrawAttributeAndMarksTheForm) {
  // form.line_draw is an attribute here, unlike gEditor.line_draw, which is the on/off flag.
  CurrentSlot().form.line_draw = 11;
  CurrentSlot().form.current_line_draw = 12;
  CurrentSlot().modified = false;
  Goto(3, 3);
  Press(KEY_RIGHT);
  EXPECT_EQ(AttrAt(3, 3), 11);
  EXPECT_TRUE(CurrentSlot().modified);
  // The choice is looked up again for the next stroke, so (3,4) takes 12 right after (3,3) took
  // 11.
  gEditor.linedraw_choice = CHOICE_CURRENT;
  Press(KEY_RIGHT);
  EXPECT_EQ(AttrAt(3, 4), 12);
}

TEST_F(LineDraw, OnAnObjectTheBellSoundsAndNothingIsWritten) {
  FormObject* a = AddAtsay(4, 5, "AB");
  SelectMode(BKGRND);
  Goto(4, 5);
  int beeps = screen->beeps();
  Press(KEY_RIGHT);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(Cells(4, 5, 2), "AB");
  EXPECT_EQ(Col(), 5);
  // The width is checked as well as the text, so the refused stroke cannot have changed the
  // object's extent.
  EXPECT_EQ(a->width, 2);
}

TEST_F(LineDraw, DeleteModeBlanksAndIsRefusedOntoAnObject) {
  AddAtsay(4, 5, "AB");
  SelectMode(BKGRND);
  Goto(4, 1);
  Press(KEY_RIGHT);
  Press(KEY_RIGHT);
  Press(KEY_RIGHT);  // lines on 1..3, cursor at 4
  // Line drawing must already be on for this toggle to be accepted.
  Press(KEY_CTRL_F6);
  ASSERT_TRUE(gEditor.draw_delete);
  CurrentSlot().window.clear_attr = 7;
  Press(KEY_LEFT);  // blanks 4, moves to 3
  Press(KEY_LEFT);  // blanks 3
  EXPECT_EQ(Cells(4, 3, 2), "  ");
  EXPECT_EQ(AttrAt(4, 3), 7);
  EXPECT_EQ(Col(), 2);
  // Column 2 keeps its line because blanking happens before the move: the cursor has just arrived
  // there and nothing has been pressed since.
  EXPECT_EQ(At(4, 2), Line(H));
  // Back to the right: the cell before the object is blanked, the move
  // onto the object refused.
  Goto(4, 4);
  Press(KEY_RIGHT);
  EXPECT_EQ(Col(), 4);
  EXPECT_EQ(Cells(4, 5, 2), "AB");
}

TEST_F(LineDraw, TheToggleCommandsAndTheirLabels) {
  EXPECT_TRUE(gEditor.line_draw);
  EXPECT_FALSE(gEditor.draw_delete);
  EXPECT_TRUE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
  Press(KEY_CTRL_F6);
  EXPECT_TRUE(gEditor.draw_delete);
  Press(KEY_CTRL_F5);  // off
  EXPECT_FALSE(gEditor.line_draw);
  EXPECT_FALSE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
  // Toggle Draw Mode is only for line drawing.
  int beeps = screen->beeps();
  Press(KEY_CTRL_F6);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  // Switching line drawing off did not clear draw_delete, so a toggle that was wrongly accepted
  // would show here as false.
  EXPECT_TRUE(gEditor.draw_delete);
  // Switching on again selects draw mode.
  Press(KEY_CTRL_F5);
  EXPECT_FALSE(gEditor.draw_delete);
  // Off, the arrows only move.
  Press(KEY_CTRL_F5);
  Goto(2, 2);
  Press(KEY_RIGHT);
  EXPECT_EQ(At(2, 2), ' ');
  EXPECT_EQ(Col(), 3);
}

TEST_F(LineDraw, OnlyInBkgrndMode) {
  SelectMode(PROMPT);
  Goto(2, 2);
  // SetUp left line drawing enabled, yet in PROMPT the arrow moves the cursor without writing.
  Press(KEY_RIGHT);
  EXPECT_EQ(At(2, 2), ' ');
  EXPECT_EQ(Col(), 3);
}

TEST_F(LineDraw, TheSubPaletteShowsDrawAndDelete) {
  // Sub-palette interior from screen row 10, column 1.
  EXPECT_EQ(screen->char_at(11, 2), 'X');
  // The chosen row has the character 0x07 between its brackets and the other a space. Ten cells
  // are read, so "Draw" is padded to the length of "Delete".
  EXPECT_EQ(screen->text(12, 3, 10), std::string("(\x07) Draw  "));
  EXPECT_EQ(screen->text(13, 3, 10), "( ) Delete");
  Press(KEY_CTRL_F6);
  EXPECT_EQ(screen->text(13, 3, 10), std::string("(\x07) Delete"));
}

}  // namespace
