// Form titles and the form's shadow: the dialogs, what the commands store,
// and how Show Actual Form and Test Form present them.
#include <gtest/gtest.h>

#include "designer/dialogs/attribute_grid.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/core/graphic_map.h"
#include "designer/editor/test_form.h"
#include "designer/shell/slots.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameters_fixture.h"

namespace {

constexpr int kTitleRadios = 1, kShadowCharEntry = 1;

// One Down from where the radios open stores -3, and a second one stores -2, as the side cases
// below show. The Join makes all the keys one group, so they are typed at a single wait for input.
TEST_F(ParametersTest, TitleIsCopiedIntoTheForm) {
  Script({Join({Retype("Customers"), {KEY_TAB, KEY_DOWN}, {KEY_CTRL_ENTER}})});
  EXPECT_EQ(FormTitleCommand(TITLE_SIDE_TOP), 0);
  const WindowParameters& wp = slot().window;
  EXPECT_EQ(wp.titles[TITLE_SIDE_TOP], "Customers");
  EXPECT_EQ(wp.title_just[TITLE_SIDE_TOP], -3);
  // The form's title attribute is stored with the title.
  EXPECT_EQ(wp.title_attr[TITLE_SIDE_TOP], slot().form.title);
  EXPECT_TRUE(slot().modified);
  EXPECT_TRUE(wp.titles[TITLE_SIDE_BOTTOM].empty());
}

struct SideCase {
  int side;
  const char* label;
  int entry_col;
};

// ParametersTest already brings in the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second base.
class TitleSideTest : public ParametersTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(TitleSideTest, EachSideHasItsLabelAndRecord) {
  const SideCase& c = GetParam();
  Script({Join({Retype("Side"), {KEY_TAB, KEY_DOWN, KEY_DOWN}, {KEY_CTRL_ENTER}})});
  FormTitleCommand(c.side);
  // A snapshot is taken before its group is typed, so snapshot 0 shows the dialog as it opened,
  // with "Side" not yet entered. The assert also guards the indexing below.
  ASSERT_EQ(snapshots.size(), 1u);
  // Dialog interior from screen row 13, column 2.
  EXPECT_EQ(snapshots[0][14].substr(3, std::string(c.label).size()), c.label);
  EXPECT_EQ(slot().window.titles[c.side], "Side");
  EXPECT_EQ(slot().window.title_just[c.side], -2);
  // The other three sides must stay empty, which catches a title stored under the wrong index.
  for (int s = 0; s < 4; ++s) {
    if (s != c.side) {
      EXPECT_TRUE(slot().window.titles[s].empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, TitleSideTest,
                         ::testing::Values(SideCase{TITLE_SIDE_TOP, "Top Title:", 12},
                                           SideCase{TITLE_SIDE_BOTTOM, "Bottom Title:", 15},
                                           SideCase{TITLE_SIDE_LEFT, "Left Title:", 13},
                                           SideCase{TITLE_SIDE_RIGHT, "Right Title:", 14}));

// The old title is put straight into the slot, so modified is still clear when the command starts.
// Text and radio are both changed before Esc, so the test shows that neither edit gets through.
TEST_F(ParametersTest, CancelledTitleKeepsTheOldText) {
  slot().window.titles[TITLE_SIDE_TOP] = "Old";
  slot().window.title_just[TITLE_SIDE_TOP] = -2;
  Script({Join({Retype("New text"), {KEY_TAB, KEY_DOWN}, {KEY_ESC}})});
  FormTitleCommand(TITLE_SIDE_TOP);
  EXPECT_EQ(slot().window.titles[TITLE_SIDE_TOP], "Old");
  EXPECT_EQ(slot().window.title_just[TITLE_SIDE_TOP], -2);
  EXPECT_EQ(slot().window.title_attr[TITLE_SIDE_TOP], -1);
  EXPECT_FALSE(slot().modified);
}

// Ctrl-K empties the entry and Ctrl-Enter accepts it. An empty title is a valid answer that
// overwrites the old one, unlike leaving with Esc.
TEST_F(ParametersTest, TitleClearedAndConfirmedIsRemoved) {
  slot().window.titles[TITLE_SIDE_LEFT] = "Old";
  Script({{KEY_CTRL_K, KEY_CTRL_ENTER}});
  FormTitleCommand(TITLE_SIDE_LEFT);
  EXPECT_TRUE(slot().window.titles[TITLE_SIDE_LEFT].empty());
}

TEST_F(ParametersTest, TitleAttributeChoiceAloneDoesNotMarkModified) {
  // Change Attribute, choose the entry below the current one, then Cancel.
  Script({{KEY_TAB, KEY_TAB, KEY_ENTER}, {KEY_DOWN, KEY_ENTER}, {KEY_ESC}});
  // The attribute grid waits for input itself, so it uses up the second group and the title dialog
  // gets the Esc. The choice must not reach the form until the title dialog is accepted; the
  // shadow dialog differs in marking the form modified at once.
  FormTitleCommand(TITLE_SIDE_TOP);
  EXPECT_EQ(slot().window.title_attr[TITLE_SIDE_TOP], -1);
  EXPECT_FALSE(slot().modified);
}

TEST_F(ParametersTest, TitleAttributeChosenIsStored) {
  // The expected value comes from the grid's own movement functions, so the test follows the
  // grid's layout. It relies on the grid opening on its first entry.
  const int expected = GridKeyMove(GRID_ALL, GridFirstEntry(GRID_ALL), KEY_DOWN);
  Script({Join({Retype("T"), {KEY_TAB, KEY_TAB, KEY_ENTER}}), {KEY_DOWN, KEY_ENTER}, {KEY_CTRL_ENTER}});
  FormTitleCommand(TITLE_SIDE_TOP);
  EXPECT_EQ(slot().window.title_attr[TITLE_SIDE_TOP], expected);
}

// --- shadow ---------------------------------------------------------------

struct DirectionCase {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  int direction;
  int row, col, rows, cols;                     // before
  int want_row, want_col, want_rows, want_cols;  // after
};

// ApplyShadowDirection needs nothing but a WindowParameters, so these cases run without the
// designer screen.
class ShadowDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(ShadowDirectionTest, WindowStaysOnScreen) {
  const DirectionCase& c = GetParam();
  WindowParameters wp;
  wp.screen_row = static_cast<int16_t>(c.row);
  wp.screen_col = static_cast<int16_t>(c.col);
  wp.phys_rows = static_cast<int16_t>(c.rows);
  wp.phys_cols = static_cast<int16_t>(c.cols);
  // Starts from a valid direction, so that a refused one can be seen to leave the old value in
  // place.
  wp.shadow_direction = 6;
  ApplyShadowDirection(wp, c.direction, 25);
  // Each shadow direction adds one vertical and one horizontal bit: 1 top or 2 bottom, plus 4
  // right or 8 left. That gives 5, 9, 6 and 10. 7 would be top and bottom at once, so the old 6
  // stays.
  const bool known = c.direction == 0 || c.direction == 5 || c.direction == 9 || c.direction == 6 || c.direction == 10;
  EXPECT_EQ(wp.shadow_direction, known ? c.direction : 6);
  EXPECT_EQ(wp.screen_row, c.want_row);
  EXPECT_EQ(wp.screen_col, c.want_col);
  EXPECT_EQ(wp.phys_rows, c.want_rows);
  EXPECT_EQ(wp.phys_cols, c.want_cols);
}

// A shadow takes one row and one column from a window that fills the screen. BottomLeft moves
// column 1 to 2 and cuts 78 columns to 77, so the right edge stays put (1 + 78 = 2 + 77). The
// window of 10 by 20 at 5,5 has room around it and keeps its place and size.
INSTANTIATE_TEST_SUITE_P(
    Directions, ShadowDirectionTest,
    ::testing::Values(DirectionCase{"NoShadow", 0, 1, 1, 23, 78, 1, 1, 23, 78},
                      DirectionCase{"TopRight", 5, 1, 1, 23, 78, 2, 1, 22, 77},
                      DirectionCase{"TopLeftAtTheCorner", 9, 1, 1, 23, 78, 2, 2, 22, 77},
                      DirectionCase{"BottomRight", 6, 1, 1, 23, 78, 1, 1, 22, 77},
                      DirectionCase{"BottomLeft", 10, 1, 1, 23, 78, 1, 2, 22, 77},
                      DirectionCase{"SmallWindowUntouched", 6, 5, 5, 10, 20, 5, 5, 10, 20},
                      DirectionCase{"UnknownDirection", 7, 1, 1, 23, 78, 1, 1, 23, 78}),
    [](const ::testing::TestParamInfo<DirectionCase>& i) { return std::string(i.param.name); });

TEST_F(ParametersTest, ShadowChosenIsStoredAndFitted) {
  // No Shadow is marked; three Downs reach Bottom Right.
  Script({{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_CTRL_ENTER}});
  EXPECT_EQ(FormShadowCommand(nullptr), 0);
  const WindowParameters& wp = slot().window;
  EXPECT_EQ(wp.shadow_direction, SHADOW_BOTTOMRIGHT);
  // The size the BottomRight case gives for a window of 23 by 78: the command fits the window as
  // well as storing the direction.
  EXPECT_EQ(wp.phys_rows, 22);
  EXPECT_EQ(wp.phys_cols, 77);
  EXPECT_TRUE(slot().modified);
}

TEST_F(ParametersTest, ShadowWithoutCharacterIsRefused) {
  const WindowParameters before = slot().window;
  // Tab leaves the radios for the character entry, which Ctrl-K empties. The error box is
  // confirmed without using a group, so the Esc goes to the dialog when it comes back.
  Script({{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_TAB, KEY_CTRL_K, KEY_CTRL_ENTER}, {KEY_ESC}});
  FormShadowCommand(nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Error - Shadow requested but no shadow attribute or character specified");
  // Had the refusal closed the dialog, the Esc group would still be waiting here.
  EXPECT_EQ(groups_left(), 0);
  EXPECT_EQ(slot().window.shadow_direction, before.shadow_direction);
  EXPECT_EQ(slot().window.shadow_char, before.shadow_char);
  EXPECT_FALSE(slot().modified);
}

// The character is cleared as in the test above, but the radios stay on No Shadow, so its absence
// does not matter.
TEST_F(ParametersTest, NoShadowWithoutCharacterIsAccepted) {
  Script({{KEY_TAB, KEY_CTRL_K, KEY_CTRL_ENTER}});
  FormShadowCommand(nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(slot().window.shadow_direction, 0);
}

TEST_F(ParametersTest, ShadowAttributeChoiceMarksModifiedEvenWhenCancelled) {
  // Radios, Shadow Char, then the Set Attribute button (the attribute entry
  // is passed over).
  Script({{KEY_TAB, KEY_TAB, KEY_ENTER}, {KEY_DOWN, KEY_ENTER}, {KEY_ESC}});
  FormShadowCommand(nullptr);
  // Choosing in the grid sets the flag at once, and the Esc that follows does not take it back.
  EXPECT_TRUE(slot().modified);
  EXPECT_EQ(slot().window.shadow_attr, 9);
}

TEST_F(ParametersTest, ShadowAttributeChosenIsStored) {
  const int expected = GridKeyMove(GRID_ALL, GridFirstEntry(GRID_ALL), KEY_DOWN);
  Script({{KEY_TAB, KEY_TAB, KEY_ENTER}, {KEY_DOWN, KEY_ENTER}, {KEY_CTRL_ENTER}});
  FormShadowCommand(nullptr);
  EXPECT_EQ(slot().window.shadow_attr, expected);
}

// --- how the form is presented ---------------------------------------------

TEST_F(ParametersTest, ShowActualFormShowsTitleAndShadow) {
  // A window smaller than the screen leaves room for both frame and shadow. The interior covers
  // screen rows 5 to 14, so the frame lies on rows 4 and 15 and the shadow on row 16; column 30 is
  // well inside its width.
  WindowParameters& wp = slot().window;
  wp.phys_rows = 10;
  wp.phys_cols = 40;
  wp.screen_row = 5;
  wp.screen_col = 10;
  // One script serves the three calls below in order: title, shadow, then the key that ends the
  // display. Snapshot 2 is taken before that last key, while the form is still up.
  Script({Join({Retype("Orders"), {KEY_TAB, KEY_DOWN}, {KEY_CTRL_ENTER}}),
          {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_CTRL_ENTER},
          {KEY_ENTER}});
  FormTitleCommand(TITLE_SIDE_TOP);
  FormShadowCommand(nullptr);
  ShowActualForm();
  ASSERT_EQ(snapshots.size(), 3u);
  const std::vector<std::string>& s = snapshots[2];
  // The frame row above the interior carries the centred title.
  EXPECT_NE(s[4].find("Orders"), std::string::npos) << s[4];
  // Bottom right shadow: one row below the frame, shadow character B0h.
  EXPECT_EQ(static_cast<unsigned char>(s[16][30]), 0xB0) << s[16];
}

TEST_F(ParametersTest, TestFormShowsTitleAndShadow) {
  WindowParameters& wp = slot().window;
  wp.phys_rows = 10;
  wp.phys_cols = 40;
  wp.screen_row = 5;
  wp.screen_col = 10;
  FormObject* p = Prompt(1, 1, "Qty:");
  Field(1, 6, "qty", "XXX", p);
  Script({Join({Retype("Orders"), {KEY_TAB, KEY_DOWN}, {KEY_CTRL_ENTER}}),
          {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_CTRL_ENTER},
          {KEY_ESC}});
  FormTitleCommand(TITLE_SIDE_TOP);
  FormShadowCommand(nullptr);
  TestCurrentForm();
  ASSERT_EQ(snapshots.size(), 3u);
  const std::vector<std::string>& s = snapshots[2];
  EXPECT_NE(s[4].find("Orders"), std::string::npos) << s[4];
  // Without the cast, a signed char would hold B0h as a negative number and never equal 0xB0.
  EXPECT_EQ(static_cast<unsigned char>(s[16][30]), 0xB0) << s[16];
  // Form row 1 falls on screen row 5 + 1 = 6.
  EXPECT_NE(s[6].find("Qty:"), std::string::npos) << s[6];
}

}  // namespace

namespace {

TEST_F(ParametersTest, AltKeyTypesAGraphicShadowCharacter) {
  // Ctrl-K first empties the entry, so the stored character can only come from the Alt key. If
  // that key typed nothing, the dialog would refuse the shadow for want of a character.
  Script({{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_TAB, KEY_CTRL_K, KEY_ALT_C, KEY_CTRL_ENTER}});
  FormShadowCommand(nullptr);
  EXPECT_EQ(slot().window.shadow_char, GraphicCharOf(KEY_ALT_C));
  EXPECT_EQ(slot().window.shadow_direction, SHADOW_BOTTOMRIGHT);
}

}  // namespace
