// The whole designer: a prompt and a field typed and defined, then the
// pair selected, moved, copied and deleted through the command keys.
#include <gtest/gtest.h>

#include "lib/input/input.h"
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

}  // namespace
