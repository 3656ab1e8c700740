// The graphic set, line drawing and the row commands through the whole
// designer: the dispatcher, the menu bar, the palette and the screen.
#include <gtest/gtest.h>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

// The edit window's interior starts at screen row 2, column 15.
constexpr int kTop = 2, kLeft = 15;

bool c6_typed(plat::Headless& h) { return h.char_at(kTop, kLeft) == 0xC6 && h.char_at(kTop, kLeft + 1) == 0xD1; }
bool no_menu_open(plat::Headless& h) { return !ScreenContains(h, "Read Window") && !ScreenContains(h, "want to quit"); }
bool line_drawn(plat::Headless& h) {
  // Right, Right, Down: horizontal, horizontal, the top-right corner.
  return h.char_at(kTop, kLeft) == 0xC4 && h.char_at(kTop, kLeft + 1) == 0xC4 && h.char_at(kTop, kLeft + 2) == 0xB7;
}
bool draw_shown(plat::Headless& h) { return h.text(12, 3, 10) == std::string("(\x07) Draw  "); }
bool delete_chosen(plat::Headless& h) { return h.text(13, 3, 10) == std::string("(\x07) Delete"); }
bool row_moved_down(plat::Headless& h) { return h.text(kTop + 1, kLeft, 3) == "   " && h.text(kTop + 2, kLeft, 3) == "abc"; }
bool row_back(plat::Headless& h) { return h.text(kTop + 1, kLeft, 3) == "abc"; }
bool form_blank(plat::Headless& h) { return h.text(kTop + 1, kLeft, 3) == "   "; }

void run(std::vector<Step> middle) {
  std::vector<Step> steps = StartUpSteps();
  for (const Step& s : middle) steps.push_back(s);
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun r = RunDesignerSteps({}, steps);
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.exit_status, 0);
}

TEST(WholeDesigner, GraphicSetTypesAltKeysAndLeavesTheMenuShut) {
  run({{"Form1", {KEY_CTRL_F4}},
       {"[X] Graphic", {KEY_ALT_F, KEY_ALT_Q, KEY_F2}},
       {"", {}, c6_typed},
       {"", {}, no_menu_open},
       // F1 still reaches help; Ctrl-F4 puts the regular set back.
       {"", {KEY_CTRL_F4}},
       {"[ ] Graphic", {}}});
}

TEST(WholeDesigner, DisplayGraphicShowsTheKeyCodesUntilAKey) {
  run({{"Form1", {KEY_CTRL_F1}},
       {" Key Codes ", {}, [](plat::Headless& h) {
          // Entries ten cells apart, eighteen to a column: Alt-A first,
          // Ctrl-Left last in the fourth column.
          return h.text(2, 19, 5) == "Alt-A" && h.char_at(2, 25) == 0xC1 && h.text(2, 29, 5) == "Alt-S" &&
                 h.text(16, 49, 8) == "Ctr-Left" && h.char_at(16, 58) == 0xC0 &&
                 h.text(21, 32, 15) == "Press Any Key.." && h.char_at(3, 18) == ' ';
        }},
       {"Press Any Key..", {'x'}},
       {"Form1", {}, [](plat::Headless& h) { return !ScreenContains(h, "Key Codes") && h.char_at(kTop, kLeft) == ' '; }}});
}

TEST(WholeDesigner, LineDrawFromThePaletteThenTheArrows) {
  run({{"Form1", {}, nullptr, Click(11, 3)},
       {"[X] LineDraw", {KEY_RIGHT, KEY_RIGHT, KEY_DOWN}},
       {"Row:  1,Col:  2", {}, line_drawn},
       {"", {}, draw_shown, Click(13, 5)},
       {"", {}, delete_chosen},
       {"", {KEY_CTRL_F5}},
       {"", {}, [](plat::Headless& h) { return h.text(12, 3, 10).find("Draw") == std::string::npos; }}});
}

TEST(WholeDesigner, InsertDeleteAndEraseAllWithTheQuestion) {
  run({{"Form1", {KEY_DOWN, 'a', 'b', 'c', KEY_UP, KEY_HOME, KEY_ALT_I}},
       {"Row:  0,Col:  0", {}, row_moved_down},
       {"", {KEY_ALT_MINUS}},
       {"", {}, row_back},
       // Edit, Erase Form, All Form: the question, answered Yes.
       {"", {KEY_ALT_E}},
       {"Erase Form", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN,
                       KEY_ENTER}},
       {"To End Of Form", {'A', 'A'}},
       {"Are you sure you want to erase", {'Y'}},
       {"Form1", {}, form_blank}});
}

}  // namespace
