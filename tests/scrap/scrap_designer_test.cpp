// The whole designer: a pair defined in Form1, copied to the scrap through
// the Edit menu's Edit - Scrap pulldown, pasted into Form2 the same way,
// and the program quit (shut-down frees the scrap).
#include <gtest/gtest.h>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

// Alt E, down to Edit - Scrap, open it.
const std::vector<uint16_t> kScrapPulldown = {KEY_ALT_E, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER};

// Form2 is in front, holding one copy of the pair three rows below the
// edit window's top row.
bool Form2ShowsThePair(plat::Headless& h) {
  if (h.text(24, 0, 80).find("Form2") == std::string::npos) return false;
  int pairs = 0, row = -1;
  for (int r = 0; r < 25; ++r)
    if (h.text(r, 0, 80).find("Name: XXXXXXXX") != std::string::npos) {
      ++pairs;
      row = r;
    }
  return pairs == 1 && row >= 3;
}

TEST(ScrapDesigner, CopyAPairToTheScrapAndPasteItIntoForm2ByTheMenu) {
  std::vector<Step> steps = StartUpSteps();
  std::vector<Step> more = {
      {"Form1", Join({{KEY_ALT_1}, Text("Name:"), {KEY_ENTER, KEY_RIGHT}, Text("XXXXXXXX")})},
      {"DEF", {KEY_ENTER}},
      {"UNSIGNED", Join({{KEY_ENTER, KEY_TAB}, Text("name"), {KEY_CTRL_ENTER}})},
      {"Row:  0,Col: 15", {KEY_DOWN, KEY_HOME, KEY_ALT_A, KEY_UP, KEY_END, KEY_ALT_A}},
      {"SEL", kScrapPulldown},
      {"Paste from Scrap Ctrl Ins", {'S', 'S'}},
      // The selection is over and Form1 unchanged.
      {"    Row:  0,Col:  0", {KEY_ALT_F2}},
      {"Form2", {KEY_DOWN, KEY_DOWN, KEY_DOWN}},
      {"Row:  3,Col:  0", kScrapPulldown},
      {"Paste from Scrap Ctrl Ins", {'P', 'P'}},
      {"Name: XXXXXXXX", {}, Form2ShowsThePair},
      {"Row:  3,Col:  0", {KEY_ALT_Q}},
      {"Are you sure you want to quit?", {'Y'}},
      {"Casement Library", {KEY_ENTER}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
