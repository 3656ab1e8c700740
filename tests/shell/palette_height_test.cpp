// Hide Status Bar (Ctrl F8) and the tool palette: the palette's main
// window reaches the last row while the bar is hidden (R - 3 rows, every
// sub-palette R - 11) and stops above it again when the bar is shown
// (R - 4 and R - 12), at 25 and at 50 rows.
#include <gtest/gtest.h>

#include "designer/core/screen_state.h"
#include "casement/input.h"
#include "tests/support/screen_texts.h"
#include "tests/support/designer_run.h"

namespace {

bool heights_are(plat::Headless& h, int palette, int sub) {
  WindowRecord* p = vrecord(gScreen.palette);
  if (!p || p->phys_height != palette) return false;
  for (HWND s : gScreen.sub_palettes) {
    WindowRecord* r = vrecord(s);
    if (!r || r->phys_height != sub) return false;
  }
  return true;
}

// The palette's bottom frame on the last row, the desktop gone from it.
bool palette_to_the_last_row(plat::Headless& h) {
  const int R = h.rows();
  if (!heights_are(h, R - 3, R - 11)) return false;
  if (h.char_at(R - 1, 0) != 0xC8 || h.char_at(R - 1, 13) != 0xBC) return false;
  for (int c = 1; c < 13; ++c)
    if (h.char_at(R - 1, c) != 0xCD) return false;
  // The sub-palette's last row is the one above the frame.
  return h.char_at(R - 2, 0) == 0xBA && h.char_at(R - 2, 13) == 0xBA;
}

bool palette_above_the_bar(plat::Headless& h) {
  const int R = h.rows();
  return heights_are(h, R - 4, R - 12) && h.char_at(R - 2, 0) == 0xC8 && StatusFormName(h) == "Form1";
}

struct HeightCase {
  const char* name;
  std::vector<std::string> args;
  int rows;
};

class PaletteHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(PaletteHeight, FollowsTheStatusBar) {
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {}, palette_above_the_bar});
  steps.push_back({"", {KEY_CTRL_F8}});
  steps.push_back({"", {}, palette_to_the_last_row});
  steps.push_back({"", {KEY_CTRL_F8}});
  steps.push_back({"Form1", {}, palette_above_the_bar});
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun run = RunDesignerSteps(GetParam().args, steps, GetParam().rows);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, PaletteHeight,
                         ::testing::Values(HeightCase{"TwentyFive", {}, 25}, HeightCase{"Fifty", {"/H"}, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
