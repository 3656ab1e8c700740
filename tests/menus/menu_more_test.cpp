// Help window files, horizontal lists, long pulldowns and lists, a run
// started from inside its own run, and what a move costs on the screen.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "casement/window_record.h"
#include "tests/menus/menu_fixture.h"

namespace {

// A shown 1 x 12 window file at screen (10, 30) reading "HELP TEXT...".
std::string WriteHelpWindow() {
  StoredWindowRecord r;
  r.check_words[1] = 0x1234;
  r.shown = 1;
  r.screen_row = 10;
  r.screen_col = 30;
  r.log_rows = r.phys_rows = 1;
  r.log_cols = r.phys_cols = 12;
  r.element_size = 12;
  r.element_count = 2;
  r.clear_char = ' ';
  r.clear_attr = 1;
  r.default_attr = 7;
  SealWindowRecord(r);
  std::vector<uint8_t> out(256, 0);
  EncodeWindowRecord(r, out.data());
  for (char c : std::string("HELP TEXT..."))
    out.insert(out.end(), {static_cast<uint8_t>(c), 7});
  std::string path = (std::filesystem::temp_directory_path() / "scrivo_menu_help.win").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return path;
}

TEST_F(MenuTest, HelpWindowFileIsShownUntilAKey) {
  BuildSample();
  static std::string path;
  path = WriteHelpWindow();
  SetMenuItemHelp(Find("New"), nullptr, path.c_str());
  MenuItem* r = Run({Key(KEY_ENTER), Key(KEY_F1), Key(' '), Key(KEY_ENTER)});
  EXPECT_EQ(r, Find("New"));
  EXPECT_EQ(shots()[2].rows[10].substr(30, 12), "HELP TEXT...");
  // Gone after the key; the run went on with the pulldown still open.
  EXPECT_EQ(shots()[3].rows[10].substr(30, 12), std::string(12, ' '));
  EXPECT_EQ(shots()[3].rows[1].substr(0, 1), "\xDA");
  std::filesystem::remove(path);
}

TEST_F(MenuTest, HorizontalListMovesWithLeftAndRightAndOpensWithDown) {
  menu = NewMenu(MENU_HLIST);
  SetMenuPosition(menu, 5, 5);
  SetMenuWidth(menu, 40);
  AddMenuItem("Alpha", "", 0, 0, nullptr, menu, RecordChoice);
  MenuItem* beta = AddMenuItem("Beta", "", 0, 0, nullptr, menu, nullptr);
  AddMenuItem("Gamma", "", 0, 0, nullptr, menu, RecordChoice);
  AddMenuItem("Beta one", "", 0, 0, beta, menu, RecordChoice);
  AddMenuItem("Beta two", "", 0, 0, beta, menu, RecordChoice);
  MenuItem* r = Run({Key(KEY_RIGHT), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER)});
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->label, "Beta two");
  // One framed row at (5, 5): items side by side, Beta with its marker.
  EXPECT_EQ(shots()[0].rows[5].substr(5, 1), "\xDA");
  EXPECT_EQ(shots()[0].rows[6].substr(6, 22), "Alpha   Beta\x1F   Gamma ");
  // Beta's children below the list.
  EXPECT_EQ(shots()[2].rows[8].substr(14, 1), "\xDA");
  EXPECT_EQ(Run({Key(KEY_LEFT), Key(KEY_LEFT), Key(KEY_ENTER)})->label, std::string("Gamma"));
}

TEST_F(MenuTest, LabelsWiderThanTheListAreCutAndScrollingStillEnds) {
  menu = NewMenu(MENU_VLIST);
  SetMenuRows(menu, 4);
  SetMenuWidth(menu, 8);
  static char labels[12][32];
  for (int i = 0; i < 12; ++i) {
    snprintf(labels[i], sizeof labels[i], "Label number %02d is long", i);
    AddMenuItem(labels[i], "", 0, 0, nullptr, menu, nullptr);
  }
  std::vector<MenuStep> steps(11, Key(KEY_DOWN));
  steps.push_back(Key(KEY_ENTER));
  EXPECT_EQ(Run(steps), menu->first->previous);
  // The label is cut at the frame, eight interior columns on.
  EXPECT_EQ(shots()[0].rows[1].substr(1, 9), "  Label \xB3");
  EXPECT_EQ(shots()[11].rows[4].substr(1, 9), "  Label \xB3");
}

// A bar of one title whose pulldown holds the 40 items I00 to I39.
char g_tall_labels[40][8];
MenuRecord* TallPulldown() {
  MenuRecord* m = NewMenu(MENU_BAR);
  MenuItem* t = AddMenuItem(" T ", "", 0, 0, nullptr, m, nullptr);
  for (int i = 0; i < 40; ++i) {
    snprintf(g_tall_labels[i], sizeof g_tall_labels[i], "I%02d", i);
    AddMenuItem(g_tall_labels[i], "", 0, 0, t, m, RecordChoice);
  }
  return m;
}

TEST_F(MenuTest, PulldownTallerThanTheScreenScrolls) {
  menu = TallPulldown();
  MenuItem* r = Run({Key(KEY_DOWN), Key(KEY_UP), Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "I39");
  // Below the bar, 22 rows shown, the last one at the bottom after Up.
  const Shot& s = shots()[2];
  EXPECT_EQ(s.rows[0].substr(0, 3), " T ");
  EXPECT_EQ(s.rows[1].substr(0, 1), "\xDA");
  EXPECT_EQ(s.rows[2].substr(3, 3), "I18");
  EXPECT_EQ(s.rows[23].substr(3, 3), "I39");
  EXPECT_EQ(s.rows[24].substr(0, 1), "\xC0");
}

TEST_F(MenuTest, WheelScrollsAPulldownTallerThanTheScreen) {
  menu = TallPulldown();
  // The pulldown shows 22 rows from row 2; the pointer rests on row 10.
  MenuItem* r = Run({Key(KEY_DOWN), Wheel(10, 4, 2), Wheel(10, 4, 100), Key(KEY_ENTER)});
  EXPECT_EQ(shots()[2].rows[2].substr(3, 3), "I02");
  EXPECT_EQ(shots()[3].rows[2].substr(3, 3), "I18");
  EXPECT_EQ(shots()[3].rows[23].substr(3, 3), "I39");
  EXPECT_EQ(shots()[3].rows[24].substr(0, 1), "\xC0");
  EXPECT_STREQ(r->label, "I26");
  // Over the bar the wheel scrolls the open pulldown, one item on.
  r = Run({Key(KEY_DOWN), Wheel(0, 1, 1), Key(KEY_ESC), Key(KEY_ESC)});
  EXPECT_EQ(shots()[2].rows[0].substr(0, 3), " T ");
  int before = std::stoi(shots()[1].rows[2].substr(4, 2));
  EXPECT_EQ(shots()[2].rows[2].substr(3, 3), g_tall_labels[before + 1]);
}

TEST_F(MenuTest, RunningAMenuFromItsOwnHandlerIsRefused) {
  BuildSample();
  static MenuRecord* self = nullptr;
  static MenuItem* inner = reinterpret_cast<MenuItem*>(1);
  static int inner_error = 0;
  self = menu;
  Find("New")->handler = [](MenuItem*) {
    inner = RunMenu(self, nullptr);
    inner_error = _kzerror;
    return 0;
  };
  EXPECT_EQ(Run({Key(KEY_ENTER), Key(KEY_ENTER)}), Find("New"));
  EXPECT_EQ(inner, nullptr);
  EXPECT_EQ(inner_error, KZ_BADSTATE);
  // Nor can it free the menu.
  Find("New")->handler = [](MenuItem*) {
    inner_error = FreeMenu(self);
    return 0;
  };
  EXPECT_EQ(Run({Key(KEY_ENTER)}), Find("New"));
  EXPECT_EQ(inner_error, KZ_BADSTATE);
}

TEST_F(MenuTest, MovingTheHighlightRepaintsOnlyTheItemsAndTheDescription) {
  BuildSample();
  Run({Key(KEY_ENTER), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ESC), Key(KEY_RIGHT), Key(KEY_ESC)});
  auto cost = [&](int step) { return shots()[step + 1].cells_written - shots()[step].cells_written; };
  // Within the pulldown: two item rows (12 cells each) and the 26-cell
  // description line.
  EXPECT_LE(cost(1), 2 * 12 + 26);
  EXPECT_LE(cost(2), 2 * 12 + 26);
  // Along the bar without a pulldown: two titles and the description line.
  EXPECT_LE(cost(4), 2 * 10 + 26);
}

}  // namespace

namespace {

struct RedrawCase {
  const char* name;
  uint8_t flags;        // stays-open / redraw; the run goes on
  const char* shown;    // the label on the screen after the handler
};

const RedrawCase kRedraws[] = {
    {"RedrawFlagShowsTheNewLabel", MI_STAYOPEN | MI_REDRAW, "Changed"},
    {"WithoutItTheOldCellsStay", MI_STAYOPEN, "New    "},
    {"HiddenPulldownsComeBackRedrawn", 0, "Changed"},
};

class MenuRedraw : public MenuTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(MenuRedraw, AfterTheHandler) {
  BuildSample();
  MenuItem* n = Find("New");
  n->flags = GetParam().flags;
  n->handler = [](MenuItem* it) {
    it->label = "Changed";
    return 0;
  };
  EXPECT_EQ(Run({Key(KEY_ENTER), Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)}), nullptr);
  EXPECT_EQ(shots()[2].rows[2].substr(3, 7), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Flags, MenuRedraw, ::testing::ValuesIn(kRedraws),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, MarkColumnWidthCharacterAndJustification) {
  BuildSample();
  SetMenuMarks(menu, 3, '*');
  Find("Save")->flags |= MI_MARKED;
  Find("Save")->justification = RIGHTJUST;
  Find("Quit")->justification = CENTERJUST;
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  const Shot& s = shots()[1];
  EXPECT_EQ(s.rows[2].substr(1, 13), "   New       ");   // width 3 + 7 + 3
  EXPECT_EQ(s.rows[4].substr(1, 13), "*     Save   ");    // right-aligned in 7
  EXPECT_EQ(s.rows[7].substr(1, 13), "    Quit     ");    // centred in 7
  SetMenuMarks(menu, 0, -1);
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  EXPECT_EQ(shots()[1].rows[2].substr(0, 12), "\xB3New       \xB3");
}

TEST_F(MenuTest, WithoutAFrameThePulldownStandsBelowItsTitle) {
  BuildSample();
  SetMenuFrame(menu, nullptr);
  Run({Key(KEY_ENTER), Key(KEY_ESC), Key(KEY_ESC)});
  const Shot& s = shots()[1];
  EXPECT_EQ(s.rows[1].substr(0, 12), "  New       ");
  EXPECT_EQ(s.rows[5].substr(0, 12), std::string(12, '\xC4'));  // separator still drawn
  EXPECT_EQ(s.rows[7].substr(0, 13), std::string(13, ' '));
}

}  // namespace
