// The attribute commands inside the whole designer: reached by their key,
// through the Misc. pulldown and from the tool palette.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

// The middle steps begin with the designer started and must end with it back at the form, because
// the quit steps follow directly.
std::vector<Step> Around(const std::vector<Step>& middle) {
  std::vector<Step> steps = StartUpSteps();
  steps.insert(steps.end(), middle.begin(), middle.end());
  for (const Step& q : QuitSteps()) steps.push_back(q);
  return steps;
}

// Both results are needed: an empty failure text says the script ran through, the exit status that
// the designer ended normally.
void Expect(const std::vector<Step>& middle) {
  DesignerRun run = RunDesignerSteps({}, Around(middle));
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

bool grid_gone(plat::Headless& h) { return !ScreenContains(h, "<Current Logical Attributes>"); }
bool grid_still_open(plat::Headless& h) { return ScreenContains(h, "Display logical attributes"); }
// Character 7 is the bullet. Both rows are tested, so the check fails if the old bullet stays when
// the new one is drawn.
bool atsay_current_bullet(plat::Headless& h) { return h.char_at(16, 2) == 7 && h.char_at(17, 2) == ' '; }
bool atsay_default_bullet(plat::Headless& h) { return h.char_at(17, 2) == 7 && h.char_at(16, 2) == ' '; }
// Entry 20 is fourth in the second column, hence row 8; its name starts three cells after the
// number. The typed "ab-1cd" is stored as "AB  CD", with blanks for the hyphen and the digit.
bool new_colour_shown(plat::Headless& h) {
  // Entry 20's name in the grid, in its new colour.
  return h.text(8, 23, 15) == "20 AB  CD      " && h.colour_at(8, 26) == 0x9E;
}

// Up from the first entry lands on CANCEL, so the later Enter closes the grid. The check that it
// is still open comes after Esc and before that Up.
TEST(DesignerAttributes, AltKShowsTheGridEscIsIgnoredCancelCloses) {
  Expect({{"Form1", {KEY_ALT_K}},
          {"<Current Logical Attributes>", {KEY_ESC}},
          {"  Display logical attributes", {KEY_UP}, grid_still_open},
          {"", {KEY_ENTER}},
          {"Form1", {'H', 'e', 'l', 'l', 'o'}, grid_gone},
          // The edit window has the input again.
          {"Hello", {}}});
}

// Background 1, foreground 14 and blinking give 0x9E. The grid is then reopened with Alt-K to see
// the stored name and colour, and its check must hold before Up and Enter close it.
TEST(DesignerAttributes, CreateAttributesFromTheMiscPulldown) {
  std::vector<uint16_t> fourteen(14, KEY_DOWN);
  fourteen.push_back(KEY_ENTER);
  Expect({{"Form1", {KEY_ALT_M}},
          {"Define Logical Attributes", {KEY_ENTER}},
          {"Select background", {KEY_DOWN, KEY_ENTER}},
          {"Select foreground", fourteen},
          {"Blinking attribute?", {'Y'}},
          {"Select attribute to replace", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
          {"Enter name for new attribute", {'a', 'b', '-', '1', 'c', 'd', KEY_ENTER, KEY_ENTER}},
          {"Form1", {KEY_ALT_K}},
          {"<Current Logical Attributes>", {KEY_UP, KEY_ENTER}, new_colour_shown},
          {"Form1", {}, grid_gone}});
}

// The awaited menu text names the choice not in force: "Use Default" once U has chosen the current
// attribute, "Use Current" again after the click on palette row 17 has gone back to the default.
TEST(DesignerAttributes, AtsayChoiceFromTheMenuAndThePalette) {
  Expect({{"Form1", {KEY_ALT_6}},
          {"Use Atsay", {KEY_ALT_M, 'A', 'A'}, atsay_default_bullet},
          {"Atsay Attr. to Use", {'U'}},
          {"Form1", {KEY_ESC, KEY_ESC}, atsay_current_bullet},
          {"Form1", {KEY_ALT_M, 'A', 'A'}},
          {"Use Default", {KEY_ESC, KEY_ESC, KEY_ESC}},
          {"Form1", {}, nullptr, Click(17, 5)},
          {"Form1", {KEY_ALT_M, 'A', 'A'}, atsay_default_bullet},
          {"Use Current", {KEY_ESC, KEY_ESC, KEY_ESC}}});
}

// Esc leaves the grid open, so Right and Enter still reach it and choose an entry, which closes
// it.
TEST(DesignerAttributes, SetCurrentFromThePaletteRow) {
  Expect({{"Form1", {KEY_ALT_6}},
          {"Use Atsay", {}, nullptr, Click(18, 5)},
          {"Current Atsay Attribute", {KEY_ESC, KEY_RIGHT, KEY_ENTER}},
          {"Form1", {}, grid_gone}});
}

}  // namespace
