// When the scrap commands may run (usable while selecting, not while an
// object is typed) and what a failed background save leaves.
#include <gtest/gtest.h>

#include "designer/editor/scrap.h"
#include "designer/editor/scrap_texts.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/scrap/scrap_fixture.h"

namespace {

const CommandId kScrapCommands[] = {CommandId::EditScrapCut, CommandId::EditScrapCopy, CommandId::EditScrapPaste};

TEST_F(ScrapTest, TheScrapItemsStayUsableWhileSelecting) {
  Prompt(1, 1, "Name:");
  Block(1, 0, 1, 6);
  ASSERT_EQ(gEditor.op_state, OP_SELECT);
  for (CommandId c : kScrapCommands) EXPECT_FALSE(CommandDisabled(c));
  Press(KEY_CTRL_TAB);
  EXPECT_EQ(Scrap().size(), 1u);
}

TEST_F(ScrapTest, WhileAnObjectIsTypedTheScrapKeysDoNothing) {
  Prompt(1, 1, "Name:");
  Block(1, 0, 1, 6);
  Press(KEY_CTRL_TAB);
  SelectMode(PROMPT);
  Goto(5, 1);
  Press('A');
  ASSERT_EQ(gEditor.op_state, OP_DEFINE);
  for (CommandId c : kScrapCommands) EXPECT_TRUE(CommandDisabled(c));
  Press(KEY_CTRL_INS);
  Press(KEY_CTRL_DEL);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Objects().size(), 2u);  // the prompt and the one being typed
  EXPECT_EQ(Scrap().size(), 1u);
  Press(KEY_ESC);
  EXPECT_FALSE(CommandDisabled(CommandId::EditScrapPaste));
}

TEST_F(ScrapTest, ABackgroundThatCannotBeSavedSwitchesInclusionOff) {
  vputs(EditWindow(), 2, 1, 21, "----");
  Prompt(1, 1, "Name:");
  gEditor.background_inclusion = true;
  Block(1, 0, 2, 6);
  // Every window of the table in use: the scrap window cannot be made.
  std::vector<HWND> filler;
  for (HWND h; (h = vcreate(1, 1, 1, 0)) > 0;) filler.push_back(h);
  ASSERT_FALSE(filler.empty());
  Press(KEY_CTRL_TAB);
  for (HWND h : filler) vdelete(h, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kCannotSaveBackgroundMessage));
  EXPECT_FALSE(gEditor.background_inclusion);
  EXPECT_EQ(gEditor.scrap_window, 0);
  EXPECT_EQ(Scrap().size(), 1u);  // the objects went to the scrap all the same
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  Goto(8, 0);
  Press(KEY_CTRL_INS);
  EXPECT_EQ(Cells(8, 1, 5), "Name:");
  EXPECT_EQ(Cells(9, 1, 4), "    ");
}

}  // namespace
