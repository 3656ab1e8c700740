// The dispatcher as a table: events and the command or screen they reach.
#include <gtest/gtest.h>

#include "casement/input.h"
#include "tests/support/screen_texts.h"
#include "tests/support/designer_run.h"

namespace {

// Rows and columns count from 0, so row 24 is the last of 25. The arguments of text are row,
// column and length.
bool ins_shown(plat::Headless& h) { return h.text(24, 34, 3) == "Ins"; }
bool ins_blank(plat::Headless& h) { return h.text(24, 34, 3) == "   "; }
bool form2_current(plat::Headless& h) { return StatusFormName(h) == "Form2" && StatusFileName(h) == " *unnamed*  "; }
// Is true of whatever else stands in the status bar's place, not just of an empty row.
bool status_hidden(plat::Headless& h) { return StatusFormName(h) != "Form1"; }
bool menu_bar_gone(plat::Headless& h) { return h.row_text(0).find("File") == std::string::npos; }
// Stricter than menu_bar_gone: the title has to begin in column 0, not merely appear somewhere in
// the row.
bool menu_bar_back(plat::Headless& h) { return h.row_text(0).find(" File ") == 0; }
// Column 14 counted from 0 is the 15th column, where the edit window begins while the palette is
// shown.
bool edit_at_15(plat::Headless& h) { return h.char_at(1, 14) == 0xC9; }
// Both halves are needed: the window has moved to the first column, and the palette's PROMPT entry
// has left the screen.
bool edit_at_1(plat::Headless& h) {
  return h.char_at(1, 0) == 0xC9 && h.row_text(2).find("PROMPT") == std::string::npos;
}
bool description_on_last_row(plat::Headless& h) { return h.text(24, 2, 15) == "Create New Form"; }
bool form3_current(plat::Headless& h) { return StatusFormName(h) == "Form3"; }
// A dialog opened from a pulldown: the status bar, not the item's
// description, on the last row.
bool no_description_under(plat::Headless& h) {
  return h.row_text(24).find("Set Form-Specific Parameters") == std::string::npos && StatusFormName(h) == "Form1";
}
bool form1_current(plat::Headless& h) { return StatusFormName(h) == "Form1"; }

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the table. The steps are just the case's own part; starting and quitting
// are added by the test.
struct DispatchCase {
  const char* name;
  std::vector<Step> steps;
};

// Has no members of its own; it only gives the table's cases their parameter type.
class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, ReachesItsCommand) {
  // Every case is a complete run of its own: start-up, the case's steps, then the quit steps. A
  // case should therefore close the menus and dialogs it opened, as the closing Esc keys in the
  // table do.
  std::vector<Step> steps = StartUpSteps();
  for (const Step& s : GetParam().steps) steps.push_back(s);
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun run = RunDesignerSteps({}, steps);
  // The failure text comes first because it tells more than the exit status does.
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The two cases on closing forms belong together: with Form2 current, closing it leads to Form3,
// and closing Form3 leads to Form1. In the last case the third Alt-N comes while three forms are
// open, so the Alt-Z after it closes Form3. The function at the end supplies the test names, such
// as Table/Dispatch.ReachesItsCommand/AltQ_No_goes_on.
INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    ::testing::Values(
        DispatchCase{"AltF_opens_File_with_descriptions",
                     {{"Form1", {KEY_ALT_F}}, {"Read Window", {}, description_on_last_row}, {"", {KEY_ESC, KEY_ESC}}}},
        DispatchCase{"F2_opens_the_bar_then_Enter_the_pulldown",
                     {{"Form1", {KEY_F2}}, {"", {'\r'}}, {"Read Window", {KEY_ESC, KEY_ESC}}}},
        DispatchCase{"A_dialog_from_a_pulldown_has_no_description_line_under_it",
                     {{"Form1", {KEY_ALT_E, 'p'}},
                      {"Set Form-Specific Parameters", {'p'}},
                      {"FORM PARAMETERS", {KEY_ESC}, no_description_under}}},
        DispatchCase{"AltS_demo_edition_message", {{"Form1", {KEY_ALT_S}}, {"not implemented in the demo.", {'\r'}}}},
        DispatchCase{"Ins_shows_Ins", {{"Form1", {KEY_INS}}, {"", {KEY_INS}, ins_shown}, {"", {}, ins_blank}}},
        DispatchCase{"AltF2_switches_to_Form2", {{"Form1", {KEY_ALT_F2}}, {"Form2", {}, form2_current}}},
        DispatchCase{
            "CtrlF8_hides_the_status_bar",
            {{"Form1", {KEY_CTRL_F8}}, {"", {KEY_ALT_M}, status_hidden}, {"Show Status Bar", {KEY_ESC, KEY_ESC}}}},
        DispatchCase{"CtrlF9_hides_the_palette",
                     {{"Form1", {KEY_CTRL_F9}}, {"", {KEY_CTRL_F9}, edit_at_1}, {"PROMPT", {}, edit_at_15}}},
        DispatchCase{"Alt0_shows_the_form_alone",
                     {{"Form1", {KEY_ALT_0}}, {"", {'x'}, menu_bar_gone}, {" File ", {}, menu_bar_back}}},
        DispatchCase{"AltQ_No_goes_on", {{"Form1", {KEY_ALT_Q}}, {"want to quit?", {'N'}}, {"Form1", {}}}},
        DispatchCase{"Close_of_B_goes_to_C",
                     {{"Form1", {KEY_ALT_F2}},
                      {"Form2", {KEY_ALT_F3}},
                      {"Form3", {KEY_ALT_F2}},
                      {"Form2", {KEY_ALT_Z}},
                      {"", {}, form3_current}}},
        DispatchCase{"New_with_three_forms_is_refused",
                     {{"Form1", {KEY_ALT_N}},
                      {"Form2", {KEY_ALT_N}},
                      {"Form3", {KEY_ALT_N, KEY_ALT_Z}},
                      {"", {}, form1_current}}}),
    [](const auto& info) { return std::string(info.param.name); });

bool misc_open(plat::Headless& h) { return ScreenContains(h, "Create Attributes"); }
// Looks at two cells of the palette: row 2, the row clicked for PROMPT, has to hold 0x10, while
// row 8 shows 0xB1 instead.
bool palette_on_prompt(plat::Headless& h) { return h.char_at(2, 2) == 0x10 && h.char_at(8, 2) == 0xB1; }

// A click is a step without keys, and what it did is checked by the step after it. The Esc keys
// close the opened pulldown before the next click.
TEST(DispatchMouse, ClicksOnTheBarAndThePalette) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {}, nullptr, Click(0, 40)});  // the ruler belongs to Misc.
  steps.push_back({"Create Attributes", {KEY_ESC, KEY_ESC}, misc_open});
  steps.push_back({"", {}, nullptr, Click(2, 5)});  // palette row of PROMPT
  steps.push_back({"", {}, palette_on_prompt});
  // Column 27 lies within 25 to 33, the columns that open the pulldown with Show Actual Form.
  steps.push_back({"", {}, nullptr, Click(0, 27)});
  steps.push_back({"Show Actual Form", {KEY_ESC, KEY_ESC}});
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// Every title takes the clicks from its first column to the next title's;
// left of the first is File, right of the last is Help.
TEST(DispatchMouse, EachColumnOfTheBarOpensItsTitle) {
  struct Column {
    int col;
    const char* item;  // a pulldown item only that title has
  };
  // Each title is clicked at its first and its last column: 0 to 7, 8 to 14, 15 to 24, 25 to 33,
  // 34 to 68 and 69 to 79. A border off by one shows at once: if column 7 belonged to the second
  // title, Select Object(s) would appear instead of Save Window.
  const Column kColumns[] = {{0, "Save Window"},       {7, "Save Window"},  {8, "Select Object(s)"},
                             {14, "Select Object(s)"}, {15, "Insert Mode"}, {24, "Insert Mode"},
                             {25, "Show Actual Form"}, {33, "Show Actual Form"}, {34, "Create Attributes"},
                             {68, "Create Attributes"}, {69, "About Scrivo"}, {79, "About Scrivo"}};
  std::vector<Step> steps = StartUpSteps();
  // All twelve clicks share one run, so the two Esc keys must bring back the plain editor each
  // time before the next click.
  for (const Column& c : kColumns) {
    steps.push_back({"Form1", {}, nullptr, Click(0, c.col)});
    steps.push_back({c.item, {KEY_ESC, KEY_ESC}});
  }
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
