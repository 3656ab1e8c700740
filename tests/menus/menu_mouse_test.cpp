// The mouse during a run: presses choose, the highlight follows the
// pointer, presses outside and the right button end the run.
#include "tests/menus/menu_fixture.h"

namespace {

TEST_F(MenuTest, PressOnATitleOpensItsPulldownAndOnAnItemChoosesIt) {
  BuildSample();
  MenuItem* r = Run({Mouse(0, 12, MB_LEFT), Mouse(0, 12, 0), Mouse(3, 14, MB_LEFT)});
  EXPECT_EQ(r, Find("Marked"));
  EXPECT_EQ(g_chosen, (std::vector<std::string>{"Marked"}));
  // The Edit pulldown was open after the first press.
  EXPECT_EQ(shots()[1].rows[1].substr(10, 1), "\xDA");
}

TEST_F(MenuTest, PressOnAnItemWithChildrenOpensItsSubPulldown) {
  BuildSample();
  MenuItem* r = Run({Mouse(0, 12, MB_LEFT), Mouse(0, 12, 0), Mouse(4, 14, MB_LEFT),
                     Mouse(4, 14, 0), Mouse(5, 26, MB_LEFT)});
  EXPECT_EQ(r, Find("Paste"));
}

struct EndCase {
  const char* name;
  std::vector<MenuStep> steps;
};

const EndCase kEnds[] = {
    {"LeftPressOutsideTheMenu", {Key(KEY_ENTER), Mouse(20, 70, MB_LEFT)}},
    {"LeftPressOutsideWithNoPulldown", {Mouse(20, 70, MB_LEFT)}},
    {"RightPressEndsAtItsRelease", {Key(KEY_ENTER), Mouse(3, 3, MB_RIGHT), Mouse(3, 3, 0)}},
};

class MenuMouseEnds : public MenuTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MenuMouseEnds, WithNothingChosen) {
  BuildSample();
  EXPECT_EQ(Run(GetParam().steps), nullptr);
  EXPECT_TRUE(g_chosen.empty());
  EXPECT_EQ(Text(1, 0, 14), std::string(14, ' '));
}

INSTANTIATE_TEST_SUITE_P(Mouse, MenuMouseEnds, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, RightPressWaitsForTheRelease) {
  BuildSample();
  Run({Key(KEY_ENTER), Mouse(3, 3, MB_RIGHT), Mouse(3, 4, MB_RIGHT), Mouse(3, 4, 0)});
  // Still open while the button was held.
  EXPECT_EQ(shots()[3].rows[1].substr(0, 1), "\xDA");
}

TEST_F(MenuTest, PressOnTheFrameOrAProtectedItemDoesNothing) {
  BuildSample();
  MenuItem* r = Run({Key(KEY_ENTER), Mouse(1, 5, MB_LEFT), Mouse(1, 5, 0), Mouse(3, 4, MB_LEFT),
                     Mouse(3, 4, 0), Key(KEY_ENTER)});
  EXPECT_EQ(r, Find("New"));
}

TEST_F(MenuTest, HighlightFollowsThePointer) {
  BuildSample();
  // Without a button (option bit 9) over Save, then over the Edit title,
  // which takes the open pulldown along.
  MenuItem* r = Run({Key(KEY_ENTER), Mouse(4, 5, 0), Mouse(0, 12, 0), Key(KEY_ENTER)});
  EXPECT_EQ(r, Find("Undo"));
  EXPECT_EQ(shots()[2].colours[4][3], ColourOf(kSelected));
  EXPECT_EQ(shots()[2].colours[2][4], ColourOf(kItem));
  EXPECT_EQ(shots()[3].rows[1].substr(10, 1), "\xDA");
}

TEST_F(MenuTest, WithoutFollowTheHighlightMovesOnlyWhileAButtonIsHeld) {
  BuildSample();
  SetMenuMouse(menu, 1, 0);
  MenuItem* r = Run({Key(KEY_ENTER), Mouse(4, 5, 0), Key(KEY_ENTER)});
  EXPECT_EQ(r, Find("New"));
  // A press on the title opens its pulldown; dragging with the button held
  // moves the highlight.
  r = Run({Key(KEY_ESC), Mouse(0, 2, MB_LEFT), Mouse(4, 5, MB_LEFT), Mouse(4, 5, 0), Key(KEY_ENTER)});
  EXPECT_EQ(r, Find("Save"));
}

TEST_F(MenuTest, WithoutTheMouseOptionMouseEventsAreIgnored) {
  BuildSample();
  SetMenuMouse(menu, 0, 0);
  screen->queue_mouse(20, 70, MB_LEFT);
  screen->queue_mouse(20, 70, 0);
  EXPECT_EQ(Run({Key(KEY_ENTER), Key(KEY_ENTER)}), Find("New"));
}

}  // namespace
