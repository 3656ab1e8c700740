// Form slots: resizing a logical window, and quitting only when confirmed.
#include <gtest/gtest.h>

#include "designer/dialogs/message_box.h"
#include "designer/core/settings.h"
#include "designer/dialogs/resize_window.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "tests/support/screen_texts.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"

namespace {

// Resizes a window by direct calls and checks its cells, then runs the whole designer through
// scripted steps to check quitting and switching forms. In those runs a step's function is
// evaluated before its keys are sent, so it can test the screen or change the state just ahead of
// them. Functions that only change something return true to let the script go on.
class ResizeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadDefaults(true, 25);
    ForgetMessageWindow();
    w = vcreate(25, 80, 1, 0);
    vputs(w, 0, 0, 3, "top-left");
    vputs(w, 24, 70, 3, "lastrow");
  }
  HWND w = 0;
};

TEST_F(ResizeTest, KeepsTheTopLeftBlock) {
  ASSERT_EQ(ResizeLogicalWindow(w, 10, 100, true, 25, 80), KZSUCCESS);
  WindowRecord* r = vrecord(w);
  EXPECT_EQ(r->log_height, 10);
  EXPECT_EQ(r->log_width, 100);
  EXPECT_EQ(r->cell(0, 0)[0], 't');
  EXPECT_EQ(r->cell(0, 0)[1], 3);
  // Column 85 lies past the old width of 80, so no old cell lands there and the window's clear
  // character and attribute must fill it.
  EXPECT_EQ(r->cell(0, 85)[0], r->clear_char);
  EXPECT_EQ(r->cell(0, 85)[1], r->clear_attr);
  EXPECT_EQ(r->cursor_row, 0);
}

// The last two arguments repeat the size the window has before each call. 127 x 258 = 32766 and 1
// x 32767 cells are accepted; 200 x 200 = 40000 is refused, and so is a height of 0.
TEST_F(ResizeTest, SizeLimits) {
  EXPECT_EQ(ResizeLogicalWindow(w, 1, 1, false, 25, 80), KZSUCCESS);
  EXPECT_EQ(ResizeLogicalWindow(w, 127, 258, false, 1, 1), KZSUCCESS);
  EXPECT_EQ(ResizeLogicalWindow(w, 1, 32767, true, 127, 258), KZSUCCESS);
  EXPECT_EQ(vrecord(w)->cell(0, 0)[0], 0);
  // Queued beforehand, because the box needs its key before the call can return.
  screen->type_key('\r');  // the refusal's message box
  EXPECT_EQ(ResizeLogicalWindow(w, 200, 200, true, 1, 32767), KZ_BADARG);
  EXPECT_EQ(vrecord(w)->log_width, 32767);
  screen->type_key('\r');
  EXPECT_EQ(ResizeLogicalWindow(w, 0, 10, true, 1, 32767), KZ_BADARG);
}

bool enter_define_state(plat::Headless&) {
  SetOperationState(OP_DEFINE);
  return true;
}
// The missing question counts only together with DEF on the bottom row, which shows that the
// define state is on screen.
bool no_question_asked(plat::Headless& h) { return !ScreenContains(h, "want to quit?") && h.text(24, 42, 3) == "DEF"; }
bool leave_define_state(plat::Headless&) {
  SetOperationState(OP_NONE);
  return true;
}

TEST(Quit, AProtectedQuitKeyNeverEndsTheProgram) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_ALT_Q}, enter_define_state});
  steps.push_back({"", {'x'}, no_question_asked});
  steps.push_back({"", {KEY_ALT_Q}, leave_define_state});
  steps.push_back({"want to quit?", {'Y'}});
  steps.push_back(QuitSteps().back());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace

namespace {

int16_t saved_colour = 0;
bool recolour_form_a(plat::Headless&) {
  saved_colour = kzscreen.attr_map[20];
  vsetattr(20, 0x9E);
  return true;
}
bool form_b_has_saved_colours(plat::Headless& h) {
  return StatusFormName(h) == "Form2" && kzscreen.attr_map[20] == saved_colour;
}
bool form_a_has_its_colour(plat::Headless& h) { return StatusFormName(h) == "Form1" && kzscreen.attr_map[20] == 0x9E; }

// Both forms show through the one kzscreen.attr_map, so switching must swap its contents: entry 20
// is 0x9E in Form1, back at saved_colour in Form2, and 0x9E again on return.
TEST(Switch, EachFormKeepsItsOwnColours) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_ALT_F2}, recolour_form_a});
  steps.push_back({"Form2", {KEY_ALT_F1}, form_b_has_saved_colours});
  steps.push_back({"", {KEY_ALT_Q}, form_a_has_its_colour});
  steps.push_back({"want to quit?", {'Y'}});
  steps.push_back(QuitSteps().back());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
