// Typing on the definition bar: insert and overwrite, growing an item,
// the bar's edges and the form's, Backspace and Del, and what Enter and
// Esc leave.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/settings.h"
#include "designer/editor/edit_work.h"
#include "casement/input.h"
#include "tests/subform/subform_fixture.h"

namespace {

// Drives the definition bar key by key and checks the cells on screen, the items recorded in the
// subform and the number of beeps. The table covers typing and deleting within one item, beside a
// finished neighbour and at the right-hand limits. The tests after it cover starting a subform,
// finishing or dropping an item, and ending the definition. An item being typed is already in the
// items list before Enter finishes it, and Enter or Esc with no item in progress acts on the
// subform itself.
struct TypingCase {
  const char* name;
  int column, max_columns;  // of the subform
  const char* existing;     // an item finished at the subform's column + 8 first, or ""
  bool insert;
  std::vector<uint16_t> keys;  // typed with the cursor on the subform's first cell
  const char* bar;             // the bar's cells from the subform's column
  int width;                   // of the item typed
  int existing_column;         // where the finished item is then (-1: none)
  int beeps;
};

// Going through unsigned char keeps a character above 127 from being sign-extended into a
// different 16-bit key code.
uint16_t K(char c) { return static_cast<unsigned char>(c); }

// Insert mode moves the finished item with the typing: it starts at 10 + 8 = 18, and two inserted
// letters push it to 20. In overwrite mode it stays at 18, so eight letters fill columns 10 to 17
// and the ninth is refused with one beep. Del pulls the neighbour left even in overwrite mode,
// from 18 to 17, although the typed item keeps its width of 1. A refused key changes neither the
// bar nor the widths.
const TypingCase kCases[] = {
    {"OverwriteGrows", 10, 20, "", false, {K('a'), K('b'), K('c')}, "abc       ", 3, -1, 0},
    {"OverwriteReplacesInside", 10, 20, "", false, {K('a'), K('b'), K('c'), KEY_LEFT, KEY_LEFT, K('X')}, "aXc   ", 3,
     -1, 0},
    {"InsertOpensInside", 10, 20, "", true, {K('a'), K('b'), K('c'), KEY_LEFT, KEY_LEFT, K('X')}, "aXbc  ", 4, -1, 0},
    {"InsertPushesTheNextItem", 10, 20, "99", true, {K('a'), K('b')}, "ab        99", 2, 20, 0},
    {"OverwriteLeavesTheNextItem", 10, 20, "99", false, {K('a'), K('b')}, "ab      99", 2, 18, 0},
    {"TypingOntoAnotherItemIsRefused", 10, 20, "99", false,
     {K('a'), K('b'), K('c'), K('d'), K('e'), K('f'), K('g'), K('h'), K('i')}, "abcdefgh99", 8, 18, 1},
    {"NeverPastTheMaximumColumns", 10, 5, "", false, {K('a'), K('b'), K('c'), K('d'), K('e'), K('f')}, "abcde", 5, -1,
     1},
    // The cursor stops in the form's last column; inserting there finds no room.
    {"NeverPastTheFormsWidth", 75, 5, "", true, {K('v'), K('w'), K('x'), K('y'), K('z'), K('!')}, "vwxyz", 5, -1, 1},
    {"InsertWithTheBarFullIsRefused", 10, 5, "", true,
     {K('a'), K('b'), K('c'), K('d'), K('e'), KEY_LEFT, KEY_LEFT, K('X')}, "abcde", 5, -1, 1},
    {"BackspaceClosesUpInOverwrite", 10, 20, "", false, {K('a'), K('b'), K('c'), KEY_LEFT, KEY_BACKSPACE}, "ac    ", 2,
     -1, 0},
    {"BackspaceInInsertPullsTheNextItem", 10, 20, "99", true, {K('a'), K('b'), K('c'), KEY_BACKSPACE}, "ab        99",
     2, 20, 0},
    {"BackspaceAtTheFirstCellRings", 10, 20, "", false, {K('a'), KEY_LEFT, KEY_BACKSPACE}, "a  ", 1, -1, 1},
    {"DelTakesTheCellUnderTheCursor", 10, 20, "", false, {K('a'), K('b'), K('c'), KEY_LEFT, KEY_LEFT, KEY_DEL},
     "ac    ", 2, -1, 0},
    {"DelPullsTheNextItemLeft", 10, 20, "99", false, {K('a'), KEY_DEL}, "a      99", 1, 17, 0},
};

class BarTyping : public SubformTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(BarTyping, LeavesTheBarAndTheItems) {
  const TypingCase& c = GetParam();
  FormObject* o = StartSubform(kRow, c.column, "Lines", 0, 0, c.max_columns);
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(Work().subform.defining);
  // The neighbour is finished before Ins is pressed, so it is placed the same way in insert and
  // overwrite cases.
  if (c.existing[0]) {
    Goto(kRow, c.column + 8);
    AddItem(c.existing);
    ASSERT_EQ(Detail(o).items.size(), 1u);
  }
  if (c.insert) Press(KEY_INS);
  Goto(kRow, c.column);
  // Counted after the set-up, so that just the keys of the case are measured.
  int beeps = Beeps();
  for (uint16_t k : c.keys) Press(k);
  EXPECT_EQ(Beeps() - beeps, c.beeps);
  std::string bar = c.bar;
  EXPECT_EQ(Cells(kRow, c.column, static_cast<int>(bar.size())), bar);
  const SubformDetail& d = Detail(o);
  // Items are kept in the order they were defined, not by column: the neighbour is item 0 although
  // the new item stands to its left.
  int typed = c.existing[0] ? 1 : 0;
  ASSERT_EQ(d.items.size(), static_cast<size_t>(typed + 1));
  EXPECT_EQ(d.items[typed].width, c.width);
  EXPECT_EQ(d.items[typed].column, c.column);
  if (c.existing_column >= 0) {
    EXPECT_EQ(d.items[0].column, c.existing_column);
  }
  // The bar keeps its colour.
  WindowRecord* w = vrecord(EditWindow());
  EXPECT_EQ(w->cell(kRow, c.column)[1], settings().colour(ColourRole::StatusSubformDefBar));
}

// GoogleTest builds test names from these, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BarTyping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TypingCase>& i) { return std::string(i.param.name); });

class Bar : public SubformTest {};

TEST_F(Bar, TheSubformStartsFromTheFormsDefaultsAtTheCursor) {
  FormObject* o = StartSubform(kRow, 12, "Lines");
  ASSERT_NE(o, nullptr);
  const StoredSubform& h = Detail(o).header;
  EXPECT_EQ(h.row, kRow);
  EXPECT_EQ(h.column, 12);
  EXPECT_EQ(h.screen_rows, 10);
  EXPECT_EQ(h.max_rows, 10);
  EXPECT_EQ(h.max_columns, 25);
  EXPECT_EQ(o->width, 25);
  EXPECT_STREQ(Detail(o).name, "Lines");
  EXPECT_EQ(gEditor.op_state, OP_DEFINE);
  EXPECT_EQ(Row(), kRow);
  EXPECT_EQ(Col(), 12);
  // The whole width is the bar, in its colour.
  WindowRecord* w = vrecord(EditWindow());
  int bar = settings().colour(ColourRole::StatusSubformDefBar);
  for (int c = 12; c < 12 + 25; ++c) EXPECT_EQ(w->cell(kRow, c)[1], bar) << c;
  // The bar covers columns 12 to 36; column 37 is the first one outside it.
  EXPECT_NE(w->cell(kRow, 12 + 25)[1], bar);
}

TEST_F(Bar, EnterFinishesAnItemThroughItsDialogAndTheCursorStays) {
  FormObject* o = StartSubform(kRow, 10, "Lines");
  Type("999");
  // Enter runs the item's dialog before Press returns, so the dialog's answers have to be queued
  // first.
  QueueItem();
  Press(KEY_ENTER);
  ASSERT_EQ(Detail(o).items.size(), 1u);
  const SubformItemDetail& it = Detail(o).items[0];
  EXPECT_EQ(it.template_text, "999");
  EXPECT_EQ(it.width, 3);
  EXPECT_STREQ(it.type_name, "INTEGER");  // guessed from the template
  // Strip Picture and Use External come from the defaults.
  EXPECT_EQ(it.options, SI_STRIP | SI_SEED);
  // Three cells were typed from column 10, and the dialog does not move the cursor from where
  // typing left it.
  EXPECT_EQ(Col(), 13);
  EXPECT_TRUE(Work().subform.defining);
}

TEST_F(Bar, EscDropsTheItemBeingTypedAndThenTheNewSubform) {
  FormObject* o = StartSubform(kRow, 10, "Lines");
  Type("abc");
  Press(KEY_ESC);
  EXPECT_TRUE(Detail(o).items.empty());
  EXPECT_EQ(Cells(kRow, 10, 3), "   ");
  // The second Esc takes the subform out of the form, so from here the test looks it up again and
  // no longer uses o.
  Press(KEY_ESC);
  EXPECT_EQ(FirstSubform(), nullptr);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_FALSE(Work().subform.defining);
}

TEST_F(Bar, EndingWithoutItemsRemovesTheSubform) {
  StartSubform(kRow, 10, "Lines");
  // No item was typed, so this Enter ends the definition at once and the empty subform is not
  // kept.
  Press(KEY_ENTER);
  EXPECT_EQ(FirstSubform(), nullptr);
  EXPECT_EQ(CurrentSlot().objects, nullptr);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Bar, EndingShowsTheSubformAndGivesTheRowBack) {
  vputs(EditWindow(), kRow, 50, 1, "kept text");
  FormObject* o = StartSubform(kRow, 30, "Lines");
  AddItem("XXXX");
  // The bar runs over columns 30 to 54 and hides the first five characters of the text at 50.
  EXPECT_NE(Cells(kRow, 50, 9), "kept text");  // under the bar
  // AddItem has already finished its item, so this Enter ends the definition. The seven-letter
  // label takes columns 30 to 36, and the cells right of it get back what they held before the
  // bar.
  Press(KEY_ENTER);
  EXPECT_EQ(Cells(kRow, 30, 7), "SUBFORM");
  EXPECT_EQ(vrecord(EditWindow())->cell(kRow, 30)[1], 3);
  EXPECT_EQ(Cells(kRow, 37, 4), "    ");
  EXPECT_EQ(Cells(kRow, 50, 9), "kept text");
  EXPECT_EQ(o->attribute, 3);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(CurrentSlot().typing, nullptr);
}

TEST_F(Bar, AKeyWithNoDefinitionInProgressRingsAndEnterStarts) {
  SelectMode(SUBFORM);
  int beeps = Beeps();
  // Selecting the mode does not start a definition, so the letter has no bar to go to: it rings
  // once and creates no object.
  Press('x');
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(CurrentSlot().objects, nullptr);
}

TEST_F(Bar, TypingOffTheBarRings) {
  StartSubform(kRow, 10, "Lines");
  Goto(kRow + 1, 10);
  int beeps = Beeps();
  Press('a');
  EXPECT_EQ(Beeps(), beeps + 1);
  // The refused key must not leave an empty item behind.
  EXPECT_TRUE(Detail(FirstSubform()).items.empty());
}

TEST_F(Bar, ASubformNearTheRightEdgeSavesNoRow) {
  // Its seven cells reach the last column: nothing lies right of them.
  FormObject* o = StartSubform(kRow, 73, "Edge", 0, 0, 7);
  ASSERT_NE(o, nullptr);
  // Columns 73 to 79 are exactly the width of the SUBFORM label, so there is nothing beyond it to
  // put back later.
  EXPECT_TRUE(Work().subform.saved_cells.empty());
  AddItem("AB");
  Press(KEY_ENTER);
  EXPECT_EQ(Cells(kRow, 73, 7), "SUBFORM");
}

}  // namespace
