// Misc. > Enable/Disable Bkgrnd Inclusion (Ctrl F7): offered, its label
// following the state, and while it is on the background text of a block
// goes with the objects through Copy, Move, Delete and the scrap.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/screen_state.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/support/editor_fixture.h"

namespace {

class Inclusion : public EditorTest {
 protected:
  MenuItem* item() { return CommandItem(CommandId::MiscBkgrndInclusion); }
  void Block(int r1, int c1, int r2, int c2) {
    Goto(r1, c1);
    Press(KEY_ALT_A);
    Goto(r2, c2);
    Press(KEY_ALT_A);
  }
  // Background text "bg" in attribute 33 at (1, 10) beside a prompt at
  // (1, 0), both inside the block (0, 0)-(1, 12).
  void Lay() {
    vputs(EditWindow(), 1, 10, 33, "bg");
    AddPrompt(1, 0, "Name:");
  }
};

TEST_F(Inclusion, CtrlF7FlipsTheStateAndTheLabelBothWays) {
  ASSERT_NE(item(), nullptr);
  EXPECT_FALSE(item()->flags & MI_PROTECTED);
  EXPECT_FALSE(gEditor.background_inclusion);
  EXPECT_STREQ(MenuItemText(item()), "Enable Bkgrnd Inclusion");
  Press(KEY_CTRL_F7);
  EXPECT_TRUE(gEditor.background_inclusion);
  EXPECT_STREQ(MenuItemText(item()), "Disable Bkgrnd Inclusion");
  Press(KEY_CTRL_F7);
  EXPECT_FALSE(gEditor.background_inclusion);
  EXPECT_STREQ(MenuItemText(item()), "Enable Bkgrnd Inclusion");
}

TEST_F(Inclusion, ProtectedWhileAnOperationIsInProgress) {
  AddPrompt(1, 0, "Name:");
  Goto(0, 0);
  Press(KEY_ALT_A);  // a block is open
  Press(KEY_CTRL_F7);
  EXPECT_FALSE(gEditor.background_inclusion);
  EXPECT_STREQ(MenuItemText(item()), "Enable Bkgrnd Inclusion");
}

struct CarryCase {
  const char* name;
  std::vector<uint16_t> keys;  // after the block, with the cursor at (3, 0)
  const char* source_row;      // row 1 afterwards, on and off
  const char* source_row_off;
  const char* target_row;      // row 4 afterwards, on and off
  const char* target_row_off;
};

const CarryCase kCarryCases[] = {
    {"Copy", {KEY_ALT_Y}, "Name:     bg", "Name:     bg", "Name:     bg", "Name:       "},
    {"Move", {KEY_ALT_J}, "            ", "          bg", "Name:     bg", "Name:       "},
    {"Delete", {KEY_ALT_X}, "            ", "          bg", "            ", "            "},
    {"CutAndPaste", {KEY_CTRL_DEL, KEY_CTRL_INS}, "            ", "          bg", "Name:     bg", "Name:       "},
    {"CopyAndPaste", {KEY_CTRL_TAB, KEY_CTRL_INS}, "Name:     bg", "Name:     bg", "Name:     bg",
     "Name:       "},
};

class Carry : public Inclusion, public ::testing::WithParamInterface<CarryCase> {
 protected:
  void Do(bool on) {
    Lay();
    if (on) Press(KEY_CTRL_F7);
    Block(0, 0, 1, 12);
    Goto(3, 0);
    if (GetParam().keys[0] == KEY_ALT_X) answers.push_back('Y');  // Delete asks first
    for (uint16_t k : GetParam().keys) {
      Press(k);
      if (k == KEY_CTRL_DEL || k == KEY_CTRL_TAB) Goto(3, 0);
    }
  }
};

TEST_P(Carry, TheBackgroundGoesWithTheObjectsOnlyWhileOn) {
  Do(true);
  EXPECT_EQ(Cells(1, 0, 12), GetParam().source_row);
  EXPECT_EQ(Cells(4, 0, 12), GetParam().target_row);
  if (Cells(4, 10, 2) == "bg") {
    EXPECT_EQ(vrecord(EditWindow())->cell(4, 10)[1], 33);  // in its own attribute
  }
}

TEST_P(Carry, WithInclusionOffTheBackgroundStays) {
  Do(false);
  EXPECT_EQ(Cells(1, 0, 12), GetParam().source_row_off);
  EXPECT_EQ(Cells(4, 0, 12), GetParam().target_row_off);
}

INSTANTIATE_TEST_SUITE_P(Inclusion, Carry, ::testing::ValuesIn(kCarryCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
