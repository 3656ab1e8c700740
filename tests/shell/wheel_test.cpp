// The mouse wheel in the whole designer: the edit window's view.
#include <gtest/gtest.h>

#include <string>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

std::vector<Step> with_start_and_quit(std::vector<Step> steps) {
  std::vector<Step> all = StartUpSteps();
  all.insert(all.end(), steps.begin(), steps.end());
  for (const Step& s : QuitSteps()) all.push_back(s);
  return all;
}

// The edit window's interior starts at screen row 2, column 15; the empty
// form's 25 rows are seen 21 at a time. The form has "Top" on row 0 and
// "Row 20" on row 20.
bool view_at_top(plat::Headless& h) { return h.text(2, 15, 3) == "Top" && h.text(22, 15, 6) == "Row 20"; }
bool view_three_down(plat::Headless& h) { return h.text(2, 15, 3) != "Top" && h.text(19, 15, 6) == "Row 20"; }
bool view_at_the_end(plat::Headless& h) { return h.text(18, 15, 6) == "Row 20"; }
// The wheel moves the view only: the cursor stays on row 20.
bool cursor_stays(plat::Headless& h) { return ScreenContains(h, "Row: 20,"); }

TEST(DesignerWheel, ScrollsTheEditWindowsViewThreeRowsANotch) {
  std::vector<uint16_t> type = {KEY_ALT_1, 'T', 'o', 'p', '\r', KEY_HOME};
  for (int i = 0; i < 20; ++i) type.push_back(KEY_DOWN);
  type.push_back(KEY_ALT_1);  // the mode went on to FIELD after the prompt
  for (char c : std::string("Row 20\r")) type.push_back(static_cast<uint16_t>(c));
  DesignerRun run = RunDesignerSteps(
      {}, with_start_and_quit({
              {"Form1  *unnamed*", type},
              {"Row 20", {}, view_at_top, {{10, 40, 0, 1}}},
              {"", {}, view_three_down, {{10, 40, 0, 5}}},
              {"", {}, view_at_the_end, {{10, 40, 0, -5}}},
              // Over the tool palette the wheel does nothing.
              {"", {}, view_at_top, {{5, 5, 0, 1}}},
              {"", {}, view_at_top},
              {"", {}, cursor_stays},
          }));
  EXPECT_EQ(run.failure, "");
}

}  // namespace
