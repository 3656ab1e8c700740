// What the menus look like: a golden picture of a small bar, and the
// screen after each step of a run.
// g++ 12 at -O2 reports std::string concatenations of the golden rows as
// out of bounds; they are not.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"

#include "tests/menus/menu_fixture.h"

namespace {

std::string Rep(char c, int n) { return std::string(n, c); }

std::string Pad(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

const std::string kBar = " File \x1F   " " Edit \x1F   " "----+----1   " " Help \x1F   ";

TEST_F(MenuTest, GoldenPulldownWithKeyNamesSeparatorAndMarker) {
  BuildSample();
  ShowMenuKeys(menu, 1);
  Run({Key(KEY_ENTER), Key(KEY_RIGHT), Key(KEY_ESC), Key(KEY_ESC)});
  const Shot& file = shots()[1];
  const std::vector<std::string> file_rows = {
      Pad(kBar),
      Pad("\xDA" + Rep('\xC4', 18) + "\xBF"),
      Pad("\xB3  New     Alt N   \xB3"),
      Pad("\xB3  Open    Alt O   \xB3"),
      Pad("\xB3  Save    Alt S   \xB3"),
      Pad("\xB3  Save As         \xB3"),
      Pad("\xB3" + Rep('\xC4', 18) + "\xB3"),
      Pad("\xB3  Quit    Alt Q   \xB3"),
      Pad("\xC0" + Rep('\xC4', 18) + "\xD9"),
      Pad(""),
  };
  for (size_t r = 0; r < file_rows.size(); ++r) EXPECT_EQ(file.rows[r], file_rows[r]) << "row " << r;
  // Colours: the highlight covers the label, key and spacing columns.
  for (int c = 3; c <= 18; ++c) EXPECT_EQ(file.colours[2][c], ColourOf(kSelected)) << c;
  EXPECT_EQ(file.colours[2][1], ColourOf(kTop));      // mark column
  EXPECT_EQ(file.colours[3][3], ColourOf(kProtected));  // "Open", no accelerator colour
  EXPECT_EQ(file.colours[4][3], ColourOf(kAccel));    // the S of "Save"
  EXPECT_EQ(file.colours[4][4], ColourOf(kItem));
  EXPECT_EQ(file.colours[4][11], ColourOf(kAccel));   // key name
  EXPECT_EQ(file.colours[6][5], ColourOf(kWindow));   // separator
  EXPECT_EQ(file.colours[1][0], ColourOf(kWindow));   // frame
  // The bar: the highlighted title, the accelerator of the others, the marker.
  EXPECT_EQ(file.colours[0][0], ColourOf(kSelected));
  EXPECT_EQ(file.colours[0][6], ColourOf(kSelected));
  EXPECT_EQ(file.colours[0][11], ColourOf(kAccel));
  EXPECT_EQ(file.colours[0][12], ColourOf(kTop));
  EXPECT_EQ(file.colours[0][16], ColourOf(kTop));
  // The description line.
  EXPECT_EQ(file.rows[24].substr(2, 16), "Create New Form ");
  EXPECT_EQ(file.colours[24][2], ColourOf(kDesc));

  const Shot& edit = shots()[2];
  const std::vector<std::string> edit_rows = {
      Pad(kBar),
      Pad(Rep(' ', 10) + "\xDA" + Rep('\xC4', 11) + "\xBF"),
      Pad(Rep(' ', 10) + "\xB3  Undo     \xB3"),
      Pad(Rep(' ', 10) + "\xB3\xFB Marked   \xB3"),
      Pad(Rep(' ', 10) + "\xB3  Scrap   \x10\xB3"),
      Pad(Rep(' ', 10) + "\xC0" + Rep('\xC4', 11) + "\xD9"),
      Pad(""),
  };
  for (size_t r = 0; r < edit_rows.size(); ++r) EXPECT_EQ(edit.rows[r], edit_rows[r]) << "row " << r;
  EXPECT_EQ(edit.colours[4][21], ColourOf(kTop));  // the sub-pulldown marker
  EXPECT_EQ(edit.colours[3][11], ColourOf(kTop));  // the mark
}

// One run through the sample bar, with what must be on the screen after
// each step.
struct ScreenCheck {
  int row, col;
  const char* text;
};
struct StepCase {
  int key;
  std::vector<ScreenCheck> after;
};

TEST_F(MenuTest, ScreenAfterEachStep) {
  BuildSample();
  const std::string sub_top = "\xDA" + Rep('\xC4', 17) + "\xBF";
  const std::vector<StepCase> steps = {
      {KEY_ENTER, {{1, 0, "\xDA"}, {2, 1, "  New"}, {6, 1, "\xC4\xC4\xC4"}, {24, 2, "Create New Form"}}},
      {KEY_RIGHT, {{1, 0, "          \xDA"}, {2, 11, "  Undo"}, {9, 0, "    "}, {24, 2, "Undo/Redo      "}}},
      // The letter first moves the highlight; pressed again it opens.
      {'s', {{24, 2, "Cut/Paste Scrap"}, {4, 23, "              "}}},
      {'s', {{3, 22, sub_top.c_str()}, {4, 23, "  Cut to Scrap"}, {2, 10, "\xB3  Undo"}}},
      {KEY_DOWN, {{5, 23, "  Paste"}, {24, 2, "Paste Object(s) from Scrap"}}},
      {KEY_ESC, {{3, 22, "\xB3 "}, {4, 10, "\xB3  Scrap   \x10\xB3    "}}},
      {KEY_ESC, {{1, 0, "                         "}, {2, 10, "              "}}},
      {KEY_ESC, {}},
  };
  std::vector<MenuStep> script;
  for (const auto& s : steps) script.push_back(Key(s.key));
  EXPECT_EQ(Run(script), nullptr);
  for (size_t i = 0; i < steps.size(); ++i) {
    const Shot& after = shots()[i + 1];
    for (const auto& c : steps[i].after)
      EXPECT_EQ(after.rows[c.row].substr(c.col, std::string(c.text).size()), c.text)
          << "after step " << i << " at " << c.row << "," << c.col;
  }
  // Highlights as the steps moved them.
  EXPECT_EQ(shots()[1].colours[2][3], ColourOf(kSelected));   // New
  EXPECT_EQ(shots()[2].colours[0][10], ColourOf(kSelected));  // the Edit title
  EXPECT_EQ(shots()[2].colours[0][0], ColourOf(kTop));        // File no longer
  EXPECT_EQ(shots()[3].colours[4][13], ColourOf(kSelected));  // Scrap
  EXPECT_EQ(shots()[5].colours[5][25], ColourOf(kSelected));  // Paste
  EXPECT_EQ(shots()[5].colours[4][26], ColourOf(kItem));      // Cut to Scrap no longer
  // After the run the bar stays, without a highlight, and the description
  // line is gone.
  EXPECT_EQ(Row(0), Pad(kBar));
  EXPECT_EQ(Colour(0, 10), ColourOf(kTop));
  EXPECT_EQ(Text(24, 0, 30), Rep(' ', 30));
  EXPECT_NE(menu->bar_window, 0);
}

TEST_F(MenuTest, NotSelectableTitleIsDrawnButNeverHighlighted) {
  BuildSample();
  // Right from Edit goes to Help; the pointer resting on the ruler does not
  // move the highlight there either.
  Run({Key(KEY_RIGHT), Mouse(0, 24, 0), Key(KEY_RIGHT), Key(KEY_ESC)});
  for (const Shot& s : shots()) {
    EXPECT_EQ(s.rows[0].substr(20, 10), "----+----1");
    for (int c = 20; c < 30; ++c) ASSERT_NE(s.colours[0][c], ColourOf(kSelected)) << c;
  }
  EXPECT_STREQ(menu->current->label, " Help ");
}

TEST_F(MenuTest, DescriptionsBesideItemsWithAShortFrameString) {
  // Seven characters: no cross where the separator meets the line.
  static const char kShort[] = "\xC4\xB3\xDA\xBF\xD9\xC0\xC2";
  BuildSample();
  menu->desc_row = menu->desc_col = -1;
  ASSERT_EQ(SetMenuFrame(menu, kShort), 0);
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  const Shot& s = shots()[1];
  // Labels, the line in the middle of the spacing, then the description.
  EXPECT_EQ(s.rows[2].substr(1, 36), "  New     \xB3 Create New Form" + Rep(' ', 9));
  EXPECT_EQ(s.rows[6].substr(1, 12), Rep('\xC4', 10) + "\xB3\xC4");
  EXPECT_EQ(s.colours[2][14], ColourOf(kDesc));
  EXPECT_EQ(s.colours[2][11], ColourOf(kWindow));
  // No description line window.
  EXPECT_EQ(menu->desc_window, 0);
}

TEST_F(MenuTest, DescriptionLineOffShowsNoDescriptions) {
  BuildSample();
  MenuDescriptions(menu, 0);
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  EXPECT_EQ(menu->desc_window, 0);
  EXPECT_EQ(shots()[1].rows[24], Pad(""));
  EXPECT_EQ(shots()[1].rows[2].substr(0, 14), "\xB3  New       \xB3");
}

TEST_F(MenuTest, ShadowAndFrameChangesReachThePulldowns) {
  BuildSample();
  menu->options |= MO_SHADOW;
  menu->shadow_char = 0xB1;
  SetMenuFrame(menu, DOUBLEFRAME);
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  const Shot& s = shots()[1];
  EXPECT_EQ(s.rows[1].substr(0, 1), "\xC9");
  EXPECT_EQ(s.rows[2].substr(14, 1), "\xB1");  // shadow to the right
  EXPECT_EQ(s.rows[9].substr(1, 14), Rep('\xB1', 14));
  EXPECT_EQ(s.colours[2][14], ColourOf(kShadow));
}

}  // namespace
