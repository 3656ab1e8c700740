// Keyboard paths through the sample bar: what each sequence of keys ends
// on and which handlers ran.
#include "tests/menus/menu_fixture.h"

namespace {

// The result is compared with the item's fixed label, the chosen list with the text at the time of
// the call. For the toggle they differ: "Undo" is returned while "Redo" is recorded.
struct KeyCase {
  const char* name;
  std::vector<int> keys;
  const char* result;                 // label of the returned item, or null
  std::vector<std::string> chosen;    // handlers that ran
};

// Each case starts on a fresh sample bar with File highlighted. In DownSkipsTheProtectedItem the
// first Down opens File on New, the second passes over the protected Open to Save, and Enter
// chooses it. A key list has to end its run exactly, since Run reports steps left over.
const KeyCase kKeyCases[] = {
    {"EscOnTheBarEndsWithNothing", {KEY_ESC}, nullptr, {}},
    {"EnterOpensThenChoosesTheFirstItem", {KEY_ENTER, KEY_ENTER}, "New", {"New"}},
    {"DownOnATitleOpensItsPulldown", {KEY_DOWN, KEY_ENTER}, "New", {"New"}},
    {"DownSkipsTheProtectedItem", {KEY_DOWN, KEY_DOWN, KEY_ENTER}, "Save", {"Save"}},
    {"UpWrapsToTheLastItem", {KEY_DOWN, KEY_UP, KEY_ENTER}, "Quit", {"Quit"}},
    {"DownWrapsToTheFirstItem", {KEY_DOWN, KEY_UP, KEY_DOWN, KEY_ENTER}, "New", {"New"}},
    {"EscClosesThePulldownThenEndsTheRun", {KEY_DOWN, KEY_ESC, KEY_ESC}, nullptr, {}},
    {"RightSkipsTheRulerTitle", {KEY_RIGHT, KEY_RIGHT, KEY_ENTER, KEY_ENTER}, "About", {"About"}},
    {"LeftWrapsFromTheFirstTitle", {KEY_LEFT, KEY_ENTER, KEY_ENTER}, "About", {"About"}},
    {"RightWrapsFromTheLastTitle", {KEY_LEFT, KEY_RIGHT, KEY_ENTER, KEY_ENTER}, "New", {"New"}},
    {"LeftInsideAPulldownOpensThePreviousTitles", {KEY_ENTER, KEY_LEFT, KEY_ENTER}, "About", {"About"}},
    {"RightInsideAPulldownOpensTheNextTitles", {KEY_ENTER, KEY_RIGHT, KEY_ENTER}, "Undo", {"Redo"}},
    {"KeyBindingFromTheBar", {KEY_ALT_S}, "Save", {"Save"}},
    {"KeyBindingOfADeepItem", {KEY_CTRL_DEL}, "Cut to Scrap", {"Cut to Scrap"}},
    {"KeyBindingOfAProtectedItemDoesNothing", {KEY_ALT_O, KEY_ESC}, nullptr, {}},
    {"TitleAcceleratorOpensAtOnce", {'e', KEY_ENTER}, "Undo", {"Redo"}},
    {"UniqueLetterOnlyMovesTheHighlight", {KEY_ENTER, 'q', KEY_ENTER}, "Quit", {"Quit"}},
    {"UniqueLetterPressedTwiceChooses", {KEY_ENTER, 'q', 'q'}, "Quit", {"Quit"}},
    {"LetterOfTheHighlightedItemAloneChoosesAtOnce", {KEY_ENTER, 'n'}, "New", {"New"}},
    {"AcceleratorOfAProtectedItemCountsAsNone", {KEY_ENTER, 'o', KEY_ENTER}, "New", {"New"}},
    {"SharedLetterOnlyMovesTheHighlight", {KEY_ENTER, 's', KEY_ENTER}, "Save", {"Save"}},
    {"SharedLetterPressedAgainChoosesTheHighlightedMatch", {KEY_ENTER, 's', 's'}, "Save", {"Save"}},
    {"FromTheFirstOfTwoOnePressMovesToTheSecondTheNextChoosesIt", {KEY_ENTER, KEY_DOWN, 's', 's'}, "Save As",
     {"Save As"}},
    {"ALetterAfterAnotherKeySearchesOn", {KEY_ENTER, 's', KEY_F10, 's', KEY_ENTER}, "Save As", {"Save As"}},
    {"ALetterAfterAnotherLetterSearchesOn", {KEY_ENTER, 'q', 's', KEY_ENTER}, "Save", {"Save"}},
    {"SubPulldownOpensOnEnter", {'e', 'S', KEY_ENTER, KEY_ENTER}, "Cut to Scrap", {"Cut to Scrap"}},
    {"SubPulldownOpensOnTheSecondPress", {'e', 's', 's', 'c'}, "Cut to Scrap", {"Cut to Scrap"}},
    {"EscClosesOnlyTheSubPulldown", {'e', 's', 's', KEY_ESC, KEY_UP, KEY_ENTER}, "Marked", {"Marked"}},
    {"UnknownKeyIsIgnored", {KEY_F10, 'z', KEY_ENTER, KEY_ENTER}, "New", {"New"}},
};

// MenuTest supplies the fixture and WithParamInterface the table row, so each row gets its own
// SetUp and TearDown.
class MenuKeyPaths : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeyPaths, EndsWhereExpected) {
  BuildSample();
  std::vector<MenuStep> steps;
  for (int k : GetParam().keys) steps.push_back(Key(k));
  MenuItem* r = Run(steps);
  if (GetParam().result) {
    // ASSERT leaves the test here on null, before the label is read through the pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->label, GetParam().result);
  } else {
    EXPECT_EQ(r, nullptr);
  }
  EXPECT_EQ(g_chosen, GetParam().chosen);
  // After every run only the bar is left on the screen.
  EXPECT_EQ(Text(0, 0, 6), " File ");
  // Row 1 would hold the top frame of an open pulldown: File's begins at column 0 and Edit's at
  // column 10.
  EXPECT_EQ(Text(1, 0, 20), std::string(20, ' '));
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyPaths, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ExactCaseAcceleratorsIgnoreTheOtherCase) {
  BuildSample();
  menu->options |= MO_EXACTCASE;
  // With MO_EXACTCASE the 'n' does not match New's 'N', so the first Esc closes the pulldown and
  // the second ends the run.
  EXPECT_EQ(Run({Key(KEY_ENTER), Key('n'), Key(KEY_ESC), Key(KEY_ESC)}), nullptr);
  EXPECT_TRUE(g_chosen.empty());
  MenuItem* r = Run({Key(KEY_ENTER), Key('N')});
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->label, "New");
}

TEST_F(MenuTest, ToggleShowsLabelAlternateLabelThenLabel) {
  BuildSample();
  MenuItem* undo = Find("Undo");
  // The letter opens Edit with Undo highlighted, so Enter flips the toggle for the first time.
  EXPECT_EQ(Run({Key('e'), Key(KEY_ENTER)}), undo);
  EXPECT_STREQ(MenuItemText(undo), "Redo");
  // The pulldown shows the new label the next time it opens.
  Run({Key(KEY_ESC), Key(KEY_ESC)});
  // This run begins with Edit already open, as the last one ended on an item inside it. Its frame
  // is at column 10 and two columns precede the label, which puts the text at column 13 of row 2.
  EXPECT_EQ(shots()[0].rows[2].substr(13, 4), "Redo");
  // Its accelerator is now the alternate one.
  EXPECT_EQ(Run({Key('e'), Key('r')}), undo);
  EXPECT_STREQ(MenuItemText(undo), "Undo");
  // Handlers see the label already flipped.
  EXPECT_EQ(g_chosen, (std::vector<std::string>{"Redo", "Undo"}));
}

TEST_F(MenuTest, CurrentItemIsRememberedBetweenRuns) {
  BuildSample();
  // The pointer is used without a null check, so this line relies on the run ending on an item.
  EXPECT_STREQ(Run({Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_ENTER)})->label, "Save");
  // The next run starts with the File pulldown open and Save highlighted.
  MenuItem* r = Run({Key(KEY_ENTER)});
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->label, "Save");
  EXPECT_EQ(shots()[0].rows[1].substr(0, 1), "\xDA");
  // The frame is on row 1, New on row 2, Open on row 3 and Save on row 4.
  EXPECT_EQ(shots()[0].colours[4][3], ColourOf(kSelected));  // Save's row
  // Ending on the bar remembers the title.
  EXPECT_EQ(Run({Key(KEY_ESC), Key(KEY_RIGHT), Key(KEY_ESC)}), nullptr);
  EXPECT_STREQ(menu->current->label, " Edit ");
}

TEST_F(MenuTest, OpenRequestOpensThatPulldownAtOnce) {
  BuildSample();
  SetMenuRequest(Find(" Help "));
  MenuItem* r = Run({Key(KEY_ENTER)});
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->label, "About");
  // The titles before Help take 10, 10 and 13 columns including their spacing, so its pulldown
  // starts at column 33.
  EXPECT_EQ(shots()[0].rows[1].substr(33, 1), "\xDA");
  // The request works once: the run has used it up and cleared the flag.
  EXPECT_EQ(Find(" Help ")->state & MS_OPENREQUEST, 0);
}

TEST_F(MenuTest, ItemWithoutEndRunFlagKeepsTheRunGoing) {
  BuildSample();
  MenuItem* n = Find("New");
  // Without MI_ENDRUN the run continues after the handler, and without the other two flags the
  // pulldown is hidden while the handler runs.
  n->flags &= ~(MI_ENDRUN | MI_STAYOPEN | MI_REDRAW);
  // The highlight is still on New after its handler, so Down passes over the protected Open and
  // reaches Save, which ends the run.
  EXPECT_EQ(Run({Key(KEY_ENTER), Key(KEY_ENTER), Key(KEY_DOWN), Key(KEY_ENTER)}), Find("Save"));
  EXPECT_EQ(g_chosen, (std::vector<std::string>{"New", "Save"}));
  // The pulldown was shown again after New's handler.
  EXPECT_EQ(shots()[2].rows[1].substr(0, 1), "\xDA");
}

TEST_F(MenuTest, PulldownWithNothingSelectableDoesNotHang) {
  BuildSample();
  MenuItem* dead = AddMenuItem(" Dead ", "", 'D', 0, nullptr, menu, nullptr);
  for (const char* l : {"One", "Two"}) {
    MenuItem* it = AddMenuItem(l, "", 0, 0, dead, menu, RecordChoice);
    // One becomes protected and Two not selectable, so both reasons for skipping an item are
    // covered in the same pulldown.
    it->flags |= (l[0] == 'O') ? MI_PROTECTED : MI_NOSELECT;
  }
  // 'd' opens the pulldown, the next four keys find nothing to move to or choose, and the two Esc
  // close it and end the run.
  EXPECT_EQ(Run({Key('d'), Key(KEY_DOWN), Key(KEY_UP), Key(KEY_ENTER), Key('o'), Key(KEY_ESC),
                 Key(KEY_ESC)}),
            nullptr);
  EXPECT_TRUE(g_chosen.empty());
  // Nothing in the open pulldown was ever highlighted.
  const Shot& open = shots()[2];
  // Shot 2 was taken after the Down, and row 2 is the line of the first item.
  for (int c = 0; c < 80; ++c) ASSERT_NE(open.colours[2][c], ColourOf(kSelected)) << c;
}

TEST_F(MenuTest, HelpRoutinesAreCalledWithTheItem) {
  BuildSample();
  // The help routines are lambdas without captures, as a plain function pointer requires, so they
  // can pass on what they saw only through statics.
  static MenuItem* seen_menu = nullptr;
  static MenuItem* seen_item = nullptr;
  seen_menu = seen_item = nullptr;
  SetMenuHelp(menu, [](MenuItem* it) { seen_menu = it; return 0; });
  Find("Save")->help = [](MenuItem* it) { seen_item = it; return 0; };
  // F1 on New, which has no routine of its own, reaches the menu's routine. Down then skips Open,
  // and F1 on Save reaches the item's own routine instead.
  EXPECT_EQ(Run({Key(KEY_ENTER), Key(KEY_F1), Key(KEY_DOWN), Key(KEY_F1), Key(KEY_ESC), Key(KEY_ESC)}),
            nullptr);
  EXPECT_EQ(seen_menu, Find("New"));
  EXPECT_EQ(seen_item, Find("Save"));
}

TEST_F(MenuTest, MissingHelpWindowFileLeavesTheRunGoing) {
  BuildSample();
  SetMenuItemHelp(Find("New"), nullptr, "no-such-help.win");
  // The second Enter still chooses New, which shows that the failed help neither ended the run nor
  // moved the highlight.
  EXPECT_EQ(Run({Key(KEY_ENTER), Key(KEY_F1), Key(KEY_ENTER)}), Find("New"));
}

TEST_F(MenuTest, HandlersOfHiddenPulldownsRunWithThePulldownsHidden) {
  BuildSample();
  static CountingHeadless* s = nullptr;
  static std::string row1;
  s = screen;
  MenuItem* n = Find("New");
  // MI_ENDRUN stays set, so the run ends once the handler returns.
  n->flags &= ~(MI_STAYOPEN | MI_REDRAW);
  n->handler = [](MenuItem*) {
    row1 = s->row_text(1);
    return 0;
  };
  Run({Key(KEY_ENTER), Key(KEY_ENTER)});
  // File's pulldown is 14 columns wide without key names, so these blanks cover its whole top
  // frame.
  EXPECT_EQ(row1.substr(0, 14), std::string(14, ' '));
  // With the stays-open flag the pulldown is on the screen meanwhile.
  n->flags |= MI_STAYOPEN;
  // One Enter is enough: the last run ended on New, so this one starts with File open and New
  // highlighted.
  Run({Key(KEY_ENTER)});
  EXPECT_EQ(row1.substr(0, 1), "\xDA");
}

}  // namespace

namespace {

// The description line while a handler runs (it may open a dialog) and
// after it, when the run goes on.
struct DescriptionCase {
  const char* name;
  uint8_t clear;  // flags of New taken away
};

class DescriptionWhileHandling : public MenuTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionWhileHandling, IsOffTheBottomRowAndBackWhenTheRunGoesOn) {
  BuildSample();
  static CountingHeadless* s = nullptr;
  static std::string during;
  s = screen;
  // The static outlives a single case, so text from the case before must not remain.
  during.clear();
  MenuItem* n = Find("New");
  // The complement is computed as an int, and the cast brings it back to the width of the flags.
  n->flags &= static_cast<uint8_t>(~GetParam().clear);
  n->handler = [](MenuItem*) {
    during = s->row_text(24);
    return 0;
  };
  // Only cases that take MI_ENDRUN away continue after the handler. They need two more Esc, one
  // for the pulldown and one for the bar, while in the others those steps would be left over.
  bool ends = !(GetParam().clear & MI_ENDRUN);
  std::vector<MenuStep> keys = {Key(KEY_ENTER), Key(KEY_ENTER)};
  if (!ends) keys.insert(keys.end(), {Key(KEY_ESC), Key(KEY_ESC)});
  Run(keys);
  // Looks for the text of New's description rather than a blank row, so other content on row 24
  // does not matter.
  EXPECT_EQ(during.find("Create New Form"), std::string::npos) << during;
  if (!ends) {
    // The shot taken before the Esc: the line is back.
    EXPECT_NE(shots()[2].rows[24].find("Create New Form"), std::string::npos) << shots()[2].rows[24];
  }
}

// The flags listed are removed from New, so 0 leaves it as AddMenuItem made it. The first two
// cases end the run with the choice, the last two go on and also check that the line returns.
const DescriptionCase kDescriptionCases[] = {
    {"PulldownsHidden", MI_STAYOPEN | MI_REDRAW},
    {"PulldownsStayOpen", 0},
    {"PulldownsHiddenRunGoesOn", MI_STAYOPEN | MI_REDRAW | MI_ENDRUN},
    {"PulldownsStayRunGoesOnWithoutRedraw", MI_REDRAW | MI_ENDRUN},
};
INSTANTIATE_TEST_SUITE_P(Menus, DescriptionWhileHandling, ::testing::ValuesIn(kDescriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
