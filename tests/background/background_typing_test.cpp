// Typing background text in BKGRND mode, and the graphic character set:
// the keys of both, objects and selections in the way, insert mode.
#include <gtest/gtest.h>

#include "designer/core/palette_layout.h"
#include "designer/editor/background.h"
#include "designer/editor/editor_commands.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/menu_bar.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/support/editor_fixture.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"

namespace {

// Drives background typing one key at a time through the editor fixture, then reads back cells,
// attributes, the cursor and the bell count. SetUp gives the form three different numbers (21, 22
// and 9), so an attribute found in a cell tells which setting wrote it. GraphicSet builds on that
// setup by pressing Ctrl-F4, while PaletteRows reuses it unchanged and mostly calls
// BackgroundPaletteClick directly. The tests share state with the editor through gEditor and
// CurrentSlot(), and the bell count is cumulative, so it is sampled just before the key under
// test.
class BackgroundTyping : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    SelectMode(BKGRND);
    CurrentSlot().form.background = 21;
    CurrentSlot().form.current_background = 22;
    CurrentSlot().window.clear_attr = 9;
  }
  // A cell is a pair of bytes: the attribute is at index 1 and the character at index 0, which At
  // reads.
  uint8_t AttrAt(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[1]; }
  uint8_t At(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[0]; }
  // Fills the character bytes up to log_width and leaves the attributes as they were. With no
  // blank in the last column, an insertion has nowhere to push the row.
  void FillRow(int row) {
    WindowRecord* w = vrecord(EditWindow());
    for (int c = 0; c < w->log_width; ++c) w->cell(row, c)[0] = '#';
  }
};

TEST_F(BackgroundTyping, CharactersTakeTheChosenBackgroundAttribute) {
  Goto(3, 3);
  Type("ab");
  EXPECT_EQ(Cells(3, 3, 2), "ab");
  EXPECT_EQ(AttrAt(3, 3), 21);
  // The choice applies to the next key typed: "ab" took columns 3 and 4 with attribute 21, and 'c'
  // lands in column 5 with 22.
  gEditor.background_choice = CHOICE_CURRENT;
  Type("c");
  EXPECT_EQ(AttrAt(3, 5), 22);
  EXPECT_EQ(Col(), 6);
}

// A paste's line breaks come through the dispatcher's own read: in
// background text each is Enter (the next row's start); in the other modes
// Enter would end the object or open its dialog, so there it is dropped.
TEST_F(BackgroundTyping, PastedLineBreaksAreNewLinesInBackgroundTextOnly) {
  // The keys are queued first and then dispatched once per key, so the dispatcher itself reads the
  // line break instead of being handed it by Press.
  auto paste = [&](const std::vector<uint16_t>& keys) {
    for (uint16_t k : keys) screen->type_key(k);
    for (size_t i = 0; i < keys.size(); ++i) DispatchEvent();
  };
  Goto(3, 3);
  paste({'a', plat::kPastedLineBreak, 'b'});
  EXPECT_EQ(Cells(3, 3, 1), "a");
  EXPECT_EQ(Cells(4, 0, 1), "b");
  SelectMode(PROMPT);
  Goto(8, 2);
  paste({'N', 'o', plat::kPastedLineBreak, 'w'});
  // With the break dropped, 'w' follows directly in column 4. A break acting as Enter would have
  // ended the prompt after "No".
  EXPECT_EQ(Cells(8, 2, 3), "Now");
  EXPECT_EQ(Objects().size(), 1u);  // one prompt, still being typed
}

TEST_F(BackgroundTyping, AnObjectOrASelectionInTheWaySoundsTheBell) {
  AddAtsay(4, 4, "Obj");
  // BKGRND is selected again once the object exists, so the next key counts as background text
  // whatever mode the helper leaves behind.
  SelectMode(BKGRND);
  // Column 5 lies inside "Obj", which covers columns 4 to 6.
  Goto(4, 5);
  int beeps = screen->beeps();
  Press('z');
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(Cells(4, 4, 3), "Obj");
}

TEST_F(BackgroundTyping, InsertModeShiftsTheRowAndAFullRowIsRefused) {
  Goto(2, 0);
  Type("bc");
  Goto(2, 0);
  Press(KEY_INS);
  ASSERT_TRUE(gEditor.insert_mode);
  // "bc" sits in columns 0 and 1. Inserting at column 0 moves it to columns 1 and 2, which gives
  // "abc".
  Press('a');
  EXPECT_EQ(Cells(2, 0, 3), "abc");
  FillRow(6);
  Goto(6, 3);
  int beeps = screen->beeps();
  Press('x');
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(At(6, 3), '#');
  EXPECT_EQ(Col(), 3);
}

TEST_F(BackgroundTyping, BackspaceBlanksInOverstrikeAndPullsInInsertMode) {
  Goto(2, 0);
  Type("abc");
  // The cursor stands at column 3 after "abc". Backspace steps to column 2 and blanks it with the
  // clear attribute 9, not the typing attribute 21.
  Press(KEY_BACKSPACE);
  EXPECT_EQ(Cells(2, 0, 3), "ab ");
  EXPECT_EQ(AttrAt(2, 2), 9);
  EXPECT_EQ(Col(), 2);
  Goto(2, 1);
  Press(KEY_INS);
  // From column 1, insert mode removes the 'a' at column 0 and draws the 'b' into its place, so
  // "ab " becomes "b ".
  Press(KEY_BACKSPACE);
  EXPECT_EQ(Cells(2, 0, 2), "b ");
  EXPECT_EQ(Col(), 0);
  // Nothing at column 0.
  int beeps = screen->beeps();
  Press(KEY_BACKSPACE);
  EXPECT_EQ(Cells(2, 0, 1), "b");
  EXPECT_EQ(screen->beeps(), beeps);
}

TEST_F(BackgroundTyping, BackspaceNextToAnObjectDoesNothing) {
  AddAtsay(4, 0, "Obj");
  SelectMode(BKGRND);
  // Column 3 is the first cell after the object, so a backspace here would have to change the
  // object's last character.
  Goto(4, 3);
  Press(KEY_BACKSPACE);
  EXPECT_EQ(Cells(4, 0, 3), "Obj");
  EXPECT_EQ(Col(), 3);
}

TEST_F(BackgroundTyping, DelPullsTheRestOfTheRowLeft) {
  Goto(2, 0);
  Type("abcd");
  Goto(2, 1);
  // The 'b' under the cursor goes, "cd" moves one column left and a blank follows it. The cursor
  // stays at column 1.
  Press(KEY_DEL);
  EXPECT_EQ(Cells(2, 0, 4), "acd ");
  EXPECT_EQ(Col(), 1);
  WindowRecord* w = vrecord(EditWindow());
  Goto(2, w->log_width - 1);
  Type("q");
  // The cursor is put back because typing may have moved it. In the last column nothing stands to
  // the right to be pulled in, so Del leaves a blank.
  Goto(2, w->log_width - 1);
  Press(KEY_DEL);
  EXPECT_EQ(At(2, w->log_width - 1), ' ');
}

TEST_F(BackgroundTyping, EscDoesNothing) {
  Goto(2, 2);
  int beeps = screen->beeps();
  Press(KEY_ESC);
  EXPECT_EQ(screen->beeps(), beeps);
  EXPECT_EQ(At(2, 2), ' ');
  EXPECT_EQ(Col(), 2);
}

// --- the graphic character set ----------------------------------------------

class GraphicSet : public BackgroundTyping {
 protected:
  // The base setup runs first because it selects BKGRND, where Ctrl-F4 is then pressed. The cursor
  // ends at the start of row 3, where the tests expect their first character.
  void SetUp() override {
    BackgroundTyping::SetUp();
    Press(KEY_CTRL_F4);
    Goto(3, 0);
  }
};

TEST_F(GraphicSet, CtrlF4FlipsTheFlagTheLabelAndTheCheckMark) {
  EXPECT_TRUE(gEditor.graphic_set);
  EXPECT_TRUE(CommandItem(CommandId::MiscGraphicSet)->flags & MI_ALTERNATE);
  EXPECT_EQ(screen->char_at(10, 2), 'X');
  Press(KEY_CTRL_F4);  // through the graphic-set path
  EXPECT_FALSE(gEditor.graphic_set);
  EXPECT_FALSE(CommandItem(CommandId::MiscGraphicSet)->flags & MI_ALTERNATE);
  EXPECT_EQ(screen->char_at(10, 2), ' ');
}

TEST_F(GraphicSet, AltKeysTypeGraphicCharactersInsteadOfCommands) {
  Press(KEY_ALT_F);
  Press(KEY_ALT_Q);   // no quit question
  Press(KEY_ALT_I);   // no Insert Line
  Press(KEY_ALT_1);   // no Define Prompt
  Press(0x01);        // Ctrl-A keeps its code
  Press(KEY_ENTER);   // written, the cursor does not go to the next row
  Press(KEY_CTRL_LEFT);
  EXPECT_EQ(Cells(3, 0, 7), std::string("\xC6\xD1\xC9\xB1\x01\x0D\xC0"));
  EXPECT_EQ(AttrAt(3, 0), 21);
  EXPECT_EQ(Row(), 3);
  EXPECT_EQ(Col(), 7);
  EXPECT_EQ(gEditor.mode, BKGRND);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(gLoop.quit_confirmed);
}

TEST_F(GraphicSet, UntranslatedKeysAreIgnored) {
  int beeps = screen->beeps();
  Press(KEY_F3);
  // Del pulls the row left in ordinary typing, but here it has no graphic character and is dropped
  // without a bell.
  Press(KEY_DEL);
  EXPECT_EQ(screen->beeps(), beeps);
  EXPECT_EQ(At(3, 0), ' ');
  EXPECT_EQ(Col(), 0);
}

TEST_F(GraphicSet, ArrowsStillMoveAndObjectsStillRefuse) {
  AddAtsay(5, 1, "Obj");
  SelectMode(BKGRND);
  Goto(5, 0);
  Press(KEY_RIGHT);
  EXPECT_EQ(Col(), 1);
  int beeps = screen->beeps();
  // Alt-A would write 0xC1, but the arrow has just moved the cursor onto the object's first cell.
  Press(KEY_ALT_A);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(Cells(5, 1, 3), "Obj");
}

TEST_F(GraphicSet, LineDrawKeysRunTheirCommands) {
  Press(KEY_CTRL_F5);
  EXPECT_TRUE(gEditor.line_draw);
  EXPECT_TRUE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
  Press(KEY_CTRL_F6);
  EXPECT_TRUE(gEditor.draw_delete);
  Press(KEY_CTRL_F5);
  EXPECT_FALSE(gEditor.line_draw);
  EXPECT_FALSE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
}

TEST_F(GraphicSet, OnlyInBkgrndMode) {
  SelectMode(PROMPT);
  Goto(6, 0);
  Press('A');
  ASSERT_NE(CurrentSlot().typing, nullptr);  // an ordinary prompt
  // Esc cancels the prompt, which shows the key was not taken as the graphic character 0x1B.
  Press(KEY_ESC);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(GraphicSet, InsertModeShiftsAsTypingDoes) {
  Type("b");
  Goto(3, 0);
  gEditor.insert_mode = true;  // Ins itself is no key of the graphic set
  Press(KEY_ALT_B);
  // The literal is split because a hex escape takes in following hex digits: written together, the
  // 'b' would become part of the escape.
  EXPECT_EQ(Cells(3, 0, 2), std::string("\xC2") + "b");
}

}  // namespace

namespace {

// --- the BKGRND sub-palette's rows ------------------------------------------

class PaletteRows : public BackgroundTyping {};

// The draw and delete rows work as a pair of alternatives on draw_delete, while the line draw row
// is an on/off switch. Line drawing has to be on before the delete row has an effect, which fixes
// the order of the clicks.
TEST_F(PaletteRows, LineDrawAndDrawDeleteRows) {
  BackgroundPaletteClick(kLineDrawRow);
  EXPECT_TRUE(gEditor.line_draw);
  EXPECT_FALSE(gEditor.draw_delete);
  EXPECT_TRUE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
  BackgroundPaletteClick(kDeleteRow);
  EXPECT_TRUE(gEditor.draw_delete);
  EXPECT_EQ(screen->text(13, 3, 10), std::string("(\x07) Delete"));
  // Draw is chosen again before line drawing is switched off, so the last check starts from a
  // cleared draw_delete and would notice a click that still worked.
  BackgroundPaletteClick(kDrawRow);
  EXPECT_FALSE(gEditor.draw_delete);
  BackgroundPaletteClick(kLineDrawRow);
  EXPECT_FALSE(gEditor.line_draw);
  EXPECT_FALSE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
  // Without line drawing the draw and delete rows do nothing.
  BackgroundPaletteClick(kDeleteRow);
  EXPECT_FALSE(gEditor.draw_delete);
}

TEST_F(PaletteRows, TheGraphicRowActsOnlyWhileTheGraphicSetIsInUse) {
  BackgroundPaletteClick(kGraphicRow);
  EXPECT_FALSE(gEditor.graphic_set);
  Press(KEY_CTRL_F4);
  ASSERT_TRUE(gEditor.graphic_set);
  // The row can switch the set off but not on: the same click did nothing while the set was off.
  BackgroundPaletteClick(kGraphicRow);
  EXPECT_FALSE(gEditor.graphic_set);
  EXPECT_FALSE(CommandItem(CommandId::MiscGraphicSet)->flags & MI_ALTERNATE);
}

TEST_F(PaletteRows, OtherModesIgnoreTheRows) {
  SelectMode(ATSAY);
  BackgroundPaletteClick(kLineDrawRow);
  EXPECT_FALSE(gEditor.line_draw);
}

TEST_F(PaletteRows, AProtectedLineDrawKeepsItsLabelOnTheGraphicSetPath) {
  AddAtsay(8, 8, "Obj");
  SelectMode(BKGRND);
  Goto(1, 1);
  Press(KEY_ALT_A);  // a block selection begins
  ASSERT_EQ(gEditor.op_state, OP_SELECT);
  Press(KEY_CTRL_F4);  // the graphic set stays usable
  ASSERT_TRUE(gEditor.graphic_set);
  Press(KEY_CTRL_F5);
  // A refused command must leave the flag and its menu label alike, so both are checked.
  EXPECT_FALSE(gEditor.line_draw);
  EXPECT_FALSE(CommandItem(CommandId::MiscLineDraw)->flags & MI_ALTERNATE);
  // Other keys type nothing while the block is being marked; Esc ends it.
  int beeps = screen->beeps();
  Press(KEY_ALT_F);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(At(1, 1), ' ');
  // While a block is being marked, Esc ends the selection instead of typing 0x1B into the cell.
  Press(KEY_ESC);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(At(1, 1), ' ');
}

}  // namespace
