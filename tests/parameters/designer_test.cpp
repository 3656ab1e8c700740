// The whole designer: Form Parameters from its key, a title from the
// Edit menu, and Show Actual Form presenting both.
#include <gtest/gtest.h>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

// With 12 physical rows at screen row 1 the frame's bottom is row 13.
bool form_shown_with_new_size(plat::Headless& h) {
  const bool bottom_corner = static_cast<unsigned char>(h.row_text(13)[0]) == 0xC8;
  const bool title_on_top = h.row_text(0).find("Hello") != std::string::npos;
  return bottom_corner && title_on_top;
}

TEST(ParametersDesigner, FormParametersAndTitleShownByShowActualForm) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_ALT_G}});
  steps.push_back({"FORM PARAMETERS", {KEY_TAB, KEY_TAB, KEY_CTRL_K, '1', '2', KEY_CTRL_ENTER}});
  steps.push_back({"", {KEY_ALT_E}});
  steps.push_back({"Form Title", {'F', 'F'}});
  steps.push_back({"Top Title", {'T'}});
  steps.push_back({"Top Title:", {'H', 'e', 'l', 'l', 'o', KEY_CTRL_ENTER}});
  steps.push_back({"", {KEY_ALT_0}});
  steps.push_back({"Hello", {KEY_ENTER}, form_shown_with_new_size});
  for (const Step& s : QuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(ParametersDesigner, ReorderFieldsKeyOnAnEmptyFormSaysSo) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_CTRL_F10}});
  steps.push_back({"No objects in current form", {KEY_ENTER}});
  steps.push_back({"", {KEY_CTRL_F3}});
  steps.push_back({"DEFAULT PARAMETERS", {KEY_ESC}});
  for (const Step& s : QuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace

namespace {

bool cursor_shown(plat::Headless& h) { return h.cursor_visible(); }

// A logical window resized by Form Parameters still shows the cursor in
// the edit window.
TEST(ParametersDesigner, CursorShownAfterTheLogicalWindowIsResized) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_ALT_G}});
  steps.push_back({"FORM PARAMETERS", {KEY_CTRL_K, '3', '0', KEY_CTRL_ENTER}});
  steps.push_back({"", {KEY_DOWN}, cursor_shown});
  steps.push_back({"Row:  1,Col:  0", {}, cursor_shown});
  for (const Step& s : QuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The mouse alone in CUSTOMIZE SCRIVO: a click on a "( )Set" opens the
// attribute grid, a click on an attribute there chooses it.
TEST(ParametersDesigner, CustomizeColourChosenWithTheMouse) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_CTRL_F2}});
  steps.push_back({"CUSTOMIZE SCRIVO", {}, nullptr, Click(3, 27)});
  steps.push_back({"Current Logical Attributes", {}, nullptr, Click(8, 24)});
  steps.push_back({"Menu Top Bar:    20", {KEY_ESC}});
  for (const Step& s : QuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
