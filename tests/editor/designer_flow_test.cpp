// The whole designer: a prompt and a field typed and defined, then the
// pair selected, moved, copied and deleted through the command keys.
#include <gtest/gtest.h>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

TEST(DesignerFlow, DefineSelectMoveCopyAndDeleteAPair) {
  std::vector<Step> steps = StartUpSteps();
  std::vector<Step> more = {
      {"Form1", Join({{KEY_ALT_1}, Text("Name:"), {KEY_ENTER, KEY_RIGHT}, Text("XXXXXXXX")})},
      {"DEF", {KEY_ENTER}},
      // The type pick list: Enter takes the guess, then the name.
      {"UNSIGNED", Join({{KEY_ENTER, KEY_TAB}, Text("name"), {KEY_CTRL_ENTER}})},
      {"Row:  0,Col: 15", {KEY_DOWN, KEY_HOME, KEY_ALT_A, KEY_UP, KEY_END, KEY_ALT_A}},
      {"SEL", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ALT_J}},
      {"Name: XXXXXXXX", {}},
      {"Row:  3,Col:  0", {KEY_UP, KEY_ALT_A, KEY_DOWN, KEY_END, KEY_ALT_A}},
      {"SEL", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ALT_Y}},
      {"Warning -- new object(s) will", {KEY_ENTER}},
      // The copy stands one row below the cursor (its offset in the block).
      {"Row:  5,Col:  0", {KEY_DOWN, KEY_ALT_A}},
      {"SEL", {KEY_ALT_X}},
      {"Are you sure you want to delete", {'Y'}},
      {"Row:  6,Col:  0", {KEY_ALT_Q}},
      {"Are you sure you want to quit?", {'Y'}},
      {"Casement Library", {KEY_ENTER}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

bool NoMenuBar(plat::Headless& h) { return !ScreenContains(h, "File   Edit"); }

// A press that chooses a pulldown item or a dialog's button is the
// choice: the button still held, and its release, read by the designer
// afterwards, neither move the edit cursor to the pointer, nor end what the
// choice opened, nor choose in it.
TEST(DesignerFlow, AClickOnADialogsButtonLeavesTheEditCursorAlone) {
  std::vector<Step> steps = StartUpSteps();
  std::vector<Step> more = {
      {"Form1", Join({{KEY_ALT_2}, Text("XXXXXXXX")})},
      {"DEF", {KEY_ENTER}},
      {"UNSIGNED", Join({{KEY_ENTER, KEY_TAB}, Text("name")})},
      // OK of the field dialog (row 8, column 37 of the window at 10, 2)
      // pressed; the editor reads the button still held, then its release.
      {"name", {}, nullptr, {{18, 42, MB_LEFT}}},
      {"Row:  0,Col:  9", {}, nullptr, {{18, 42, 0}}},
      // The same with an item of a pulldown opened by a click on its title.
      {"Row:  0,Col:  9", {}, nullptr, Click(0, 36)},
      {"Hide Status Bar", {}, nullptr, {{13, 30, MB_LEFT}}},
      {"Row:  0,Col:  9", {}, nullptr, {{13, 30, 0}}},
      // Show Actual Form chosen so stays until a press of its own.
      {"Row:  0,Col:  9", {}, nullptr, Click(0, 28)},
      {"Show Actual Form", {}, nullptr, {{2, 30, MB_LEFT}}},
      {"", {}, NoMenuBar, {{2, 30, 0}}},
      {"", {KEY_ENTER}, NoMenuBar},
      // A "( )Set" of FORM PARAMETERS pressed: the attribute grid opens
      // over it and waits for a choice of its own (the pointer over 40), here
      // CANCEL, the pointer moved off the grid and Enter.
      {"Row:  0,Col:  9", {KEY_ALT_G}},
      {"FORM PARAMETERS", {}, nullptr, {{12, 41, MB_LEFT}}},
      {"Current Logical Attributes", {}, nullptr, {{12, 41, 0}}},
      {"Current Logical Attributes", {KEY_ENTER}, nullptr, {{0, 0, 0}}},
      {"Attr: 1  ( )Set     Alt Sel", {KEY_ESC}},
      {"Row:  0,Col:  9", {}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  for (const Step& s : QuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
