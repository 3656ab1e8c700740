// Where pulldowns, sub-pulldowns and lists go when they would leave the
// screen, and when they cannot be placed at all.
#include "tests/menus/menu_fixture.h"

namespace {

class MenuPlacement : public MenuTest {
 protected:
  // A bar whose last title lies far right: a 50-column leaf title, then
  // " Z " with a wide item and an item that opens a sub-pulldown.
  void BuildFarRight() {
    menu = NewMenu(MENU_BAR);
    AddMenuItem(wide.c_str(), "", 0, 0, nullptr, menu, RecordChoice);
    MenuItem* z = AddMenuItem(" Z ", "", 'Z', 0, nullptr, menu, nullptr);
    AddMenuItem("A very long item label", "", 0, 0, z, menu, RecordChoice);
    MenuItem* deeper = AddMenuItem("Deeper", "", 0, 0, z, menu, nullptr);
    AddMenuItem("Sub item", "", 0, 0, deeper, menu, RecordChoice);
  }
  std::string wide = std::string(50, 'x');
};

TEST_F(MenuPlacement, PulldownShiftsLeftToEndAtTheBarsRightLimit) {
  BuildFarRight();
  // Z stands at column 53; its pulldown (27 wide, 29 with the frame) would
  // end past column 78 and moves left to column 49.
  Run({Key(KEY_RIGHT), Key(KEY_DOWN), Key(KEY_ESC), Key(KEY_ESC)});
  const Shot& s = shots()[2];
  EXPECT_EQ(s.rows[1].substr(48, 31), " \xDA" + std::string(27, '\xC4') + "\xBF ");
  EXPECT_EQ(s.rows[2].substr(50, 24), "  A very long item label");
}

TEST_F(MenuPlacement, SubPulldownFlipsToTheLeft) {
  BuildFarRight();
  MenuItem* r = Run({Key(KEY_RIGHT), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "Sub item");
  // Beside its parent it would start at column 77; it opens at 50 - 15.
  const Shot& s = shots()[4];
  EXPECT_EQ(s.rows[2].substr(35, 15), "\xDA" + std::string(13, '\xC4') + "\xBF");
  EXPECT_EQ(s.rows[3].substr(35, 15), "\xB3  Sub item   \xB3");
}

TEST_F(MenuPlacement, SubPulldownMovesUpToFitAboveTheLastRow) {
  menu = NewMenu(MENU_BAR);
  MenuItem* t = AddMenuItem(" T ", "", 0, 0, nullptr, menu, nullptr);
  static char labels[22][8];
  MenuItem* last = nullptr;
  for (int i = 0; i < 22; ++i) {
    snprintf(labels[i], sizeof labels[i], "I%02d", i);
    last = AddMenuItem(labels[i], "", 0, 0, t, menu, RecordChoice);
  }
  for (const char* l : {"S1", "S2", "S3", "S4"}) AddMenuItem(l, "", 0, 0, last, menu, RecordChoice);
  // The last item stands on screen row 23; its sub-pulldown would reach
  // row 27 and moves up to start at row 19.
  MenuItem* r = Run({Key(KEY_DOWN), Key(KEY_UP), Key(KEY_ENTER), Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "S1");
  const Shot& s = shots()[3];
  EXPECT_EQ(s.rows[19].substr(9, 1), "\xDA");
  EXPECT_EQ(s.rows[20].substr(10, 4), "  S1");
  EXPECT_EQ(s.rows[24].substr(9, 1), "\xC0");
}

struct FitCase {
  const char* name;
  int row, col, rows, width;
  int frame_row, frame_col;  // where the list's frame corner lands; -1: refused
};

const FitCase kFits[] = {
    {"FitsWhereItIs", 3, 23, 8, 16, 3, 23},
    {"MovesUpWithinTheRowLimit", 20, 0, 8, 16, 15, 0},
    {"MovesUpByExactlyTheRowLimit", 22, 0, 8, 16, 15, 0},
    {"RefusedBeyondTheRowLimit", 23, 0, 8, 16, -1, -1},
    {"MovesLeftWithinTheColumnLimit", 0, 70, 4, 20, 0, 58},
    {"RefusedBeyondTheColumnLimit", 0, 79, 4, 40, -1, -1},
};

class MenuListFit : public MenuTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(MenuListFit, WithinTheShiftLimits) {
  const FitCase& c = GetParam();
  menu = NewMenu(MENU_VLIST);
  for (const char* l : {"one", "two", "three", "four", "five", "six", "seven", "eight"})
    AddMenuItem(l, "", 0, 0, nullptr, menu, RecordChoice);
  menu->bar_row = static_cast<int16_t>(c.row);
  menu->bar_col = static_cast<int16_t>(c.col);
  SetMenuRows(menu, c.rows);
  SetMenuWidth(menu, c.width);
  if (c.frame_row < 0) {
    EXPECT_EQ(RunMenu(menu, nullptr), nullptr);
    EXPECT_EQ(_kzerror, KZ_MENUPLACE);
    return;
  }
  EXPECT_STREQ(Run({Key(KEY_ENTER)})->label, "one");
  EXPECT_EQ(shots()[0].rows[c.frame_row].substr(c.frame_col, 1), "\xDA");
  // The list is gone after its run.
  EXPECT_EQ(Text(c.frame_row, c.frame_col, 1), " ");
  EXPECT_EQ(menu->bar_window, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, MenuListFit, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TitlesWiderThanTheBarAreRefusedUnlessAllowed) {
  menu = NewMenu(MENU_BAR);
  SetMenuWidth(menu, 20);
  for (const char* l : {" One ", " Two ", " Three "}) AddMenuItem(l, "", 0, 0, nullptr, menu, RecordChoice);
  menu->options &= ~MO_WIDETITLES;
  EXPECT_EQ(RunMenu(menu, nullptr), nullptr);
  EXPECT_EQ(_kzerror, KZ_MENUPLACE);
  menu->options |= MO_WIDETITLES;
  EXPECT_STREQ(Run({Key(KEY_LEFT), Key(KEY_ENTER)})->label, " Three ");
}

TEST_F(MenuTest, BarScrollsToShowTheHighlightedTitle) {
  menu = NewMenu(MENU_BAR);
  SetMenuColors(menu, kTop, kWindow, kItem, kSelected, kProtected, kDesc, kAccel, kShadow);
  static char labels[10][12];
  for (int i = 0; i < 10; ++i) {
    snprintf(labels[i], sizeof labels[i], " Title %d ", i);
    AddMenuItem(labels[i], "", 'A' + i, 0, nullptr, menu, RecordChoice);
  }
  // Ten titles of 12 columns: the last ones lie beyond column 80. The view
  // moves one title at a time until the last one fits, but not past the
  // end of the row: to column 40.
  Run({Key(KEY_LEFT), Key(KEY_RIGHT), Key(KEY_ESC)});
  EXPECT_EQ(shots()[1].rows[0].substr(68, 12), " Title 9    ");
  EXPECT_EQ(shots()[1].colours[0][69], ColourOf(kSelected));
  EXPECT_EQ(shots()[1].rows[0].substr(8, 9), " Title 4 ");
  // Back to the first title: the view returns to column 0.
  EXPECT_EQ(shots()[2].rows[0].substr(0, 9), " Title 0 ");
}

}  // namespace

namespace {

struct DescCase {
  const char* name;
  int col;
  int placed;  // column the description line lands on; -1: refused
};

const DescCase kDescs[] = {
    {"FitsWhereItIs", 2, 2},
    {"MovesLeftWithinTheLimit", 60, 54},
    {"RefusedBeyondTheLimit", 70, -1},
};

class DescriptionLineFit : public MenuTest, public ::testing::WithParamInterface<DescCase> {};

TEST_P(DescriptionLineFit, WithinTheColumnLimit) {
  BuildSample();  // longest description: 26 characters
  menu->desc_col = static_cast<int16_t>(GetParam().col);
  if (GetParam().placed < 0) {
    EXPECT_EQ(RunMenu(menu, nullptr), nullptr);
    EXPECT_EQ(_kzerror, KZ_MENUPLACE);
    return;
  }
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  EXPECT_EQ(shots()[1].rows[24].substr(GetParam().placed, 16), "Create New Form ");
}

INSTANTIATE_TEST_SUITE_P(Place, DescriptionLineFit, ::testing::ValuesIn(kDescs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
