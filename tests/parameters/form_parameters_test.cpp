// FORM PARAMETERS: the OK checks, what a refused or cancelled dialog
// leaves, and what an accepted one changes on the edit window.
#include <gtest/gtest.h>

#include "designer/dialogs/attribute_grid.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/core/graphic_map.h"
#include "designer/editor/test_form.h"
#include "designer/core/settings.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameter_fields.h"
#include "tests/parameters/parameters_fixture.h"
#include "designer/core/loop_state.h"

namespace {

struct SizeCase {
  const char* name;
  int log_rows, log_cols, phys_rows, phys_cols;
  bool field_on_last_row;
  const char* message;  // "" when accepted
};

class FormSizeTest : public ParametersTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FormSizeTest, OkCheck) {
  const SizeCase& c = GetParam();
  if (c.field_on_last_row) Field(24, 10, "last", "XXXX");
  WindowRecord* e = vrecord(EditWindow());
  const int old_rows = e->log_height, old_cols = e->log_width;
  const WindowParameters before = slot().window;
  Script({Join({Retype(std::to_string(c.log_rows)), Tabs(0, 1), Retype(std::to_string(c.log_cols)),
                Tabs(1, 2), Retype(std::to_string(c.phys_rows)), Tabs(2, 3),
                Retype(std::to_string(c.phys_cols)), {KEY_CTRL_ENTER}}),
          {KEY_ESC}});
  int rc = FormParametersDialog(nullptr);
  e = vrecord(EditWindow());
  const WindowParameters& wp = slot().window;
  if (c.message[0]) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], c.message);
    EXPECT_EQ(rc, -1);
    // Refused, then cancelled: the records and the window as they were.
    EXPECT_EQ(wp.log_rows, before.log_rows);
    EXPECT_EQ(wp.log_cols, before.log_cols);
    EXPECT_EQ(wp.phys_rows, before.phys_rows);
    EXPECT_EQ(wp.phys_cols, before.phys_cols);
    EXPECT_EQ(e->log_height, old_rows);
    EXPECT_EQ(e->log_width, old_cols);
    EXPECT_FALSE(slot().modified);
  } else {
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(wp.log_rows, c.log_rows);
    EXPECT_EQ(wp.phys_rows, c.phys_rows);
    EXPECT_EQ(e->log_height, c.log_rows);
    EXPECT_EQ(e->log_width, c.log_cols);
    EXPECT_TRUE(slot().modified);
  }
  EXPECT_EQ(groups_left(), c.message[0] ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FormSizeTest,
    ::testing::Values(
        SizeCase{"LogicalRowsBelowPhysical", 20, 80, 21, 78, false,
                 "Physical window cannot be larger than logical window"},
        SizeCase{"LogicalColumnsBelowPhysical", 25, 60, 23, 70, false,
                 "Physical window cannot be larger than logical window"},
        SizeCase{"PhysicalRowsBeyondScreen", 40, 80, 30, 78, false, "Physical window cannot be larger than screen"},
        SizeCase{"PhysicalColumnsBeyondScreen", 25, 100, 23, 90, false,
                 "Physical window cannot be larger than screen"},
        SizeCase{"FieldOutsideShrunkWindow", 24, 80, 20, 78, true,
                 "Error - Field(s) will extend outside bounds of new window"},
        SizeCase{"TooManyCellsToResize", 200, 200, 23, 78, false, "Error when resizing logical window"},
        SizeCase{"ShrinkWithNothingOutside", 24, 80, 20, 78, false, ""},
        SizeCase{"GrowWithFieldKept", 30, 90, 20, 60, true, ""}),
    [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

TEST_F(ParametersTest, GrowingKeepsTheFormsCells) {
  Field(24, 10, "last", "XXXX");
  Script({Join({Retype("30"), {KEY_TAB}, Retype("90"), {KEY_CTRL_ENTER}})});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(EditCells(24, 10, 4), "XXXX");
  EXPECT_EQ(EditCells(29, 86, 4), "    ");
}

// Changing only the screen offsets leaves the edit window alone; changing
// the physical size redraws the objects.
TEST_F(ParametersTest, OnlyScreenOffsetsChangedDoesNotRedraw) {
  Prompt(2, 3, "Name:");
  WindowRecord* e = vrecord(EditWindow());
  e->cell(2, 3)[0] = 'Z';
  Script({Join({Tabs(0, 4), Retype("3"), {KEY_TAB}, Retype("4"), {KEY_CTRL_ENTER}})});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(slot().window.screen_row, 3);
  EXPECT_EQ(slot().window.screen_col, 4);
  EXPECT_EQ(EditCells(2, 3, 5), "Zame:");
}

TEST_F(ParametersTest, PhysicalSizeChangedRedrawsObjects) {
  Prompt(2, 3, "Name:");
  WindowRecord* e = vrecord(EditWindow());
  e->cell(2, 3)[0] = 'Z';
  Script({Join({Tabs(0, 2), Retype("15"), {KEY_CTRL_ENTER}})});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(EditCells(2, 3, 5), "Name:");
  EXPECT_EQ(vrecord(EditWindow())->phys_height, 15);
}

// Typed values of every kind (numbers, characters, check boxes) go back
// when the dialog is left with Esc.
TEST_F(ParametersTest, CancelPutsTypedValuesBack) {
  const WindowParameters wp = slot().window;
  const int16_t clear_attr = slot().clear_attr;
  Script({Join({Retype("30"), Tabs(0, parms::kScreenTop), Retype("5"),
                Tabs(parms::kScreenTop, parms::kWindowClearChar), Retype("#"),
                Tabs(parms::kWindowClearChar, parms::kWindowClearAttr), Retype("7"), {KEY_ESC}})});
  EXPECT_EQ(FormParametersDialog(nullptr), -1);
  EXPECT_EQ(slot().window.log_rows, wp.log_rows);
  EXPECT_EQ(slot().window.screen_row, wp.screen_row);
  EXPECT_EQ(slot().window.clear_char, wp.clear_char);
  EXPECT_EQ(slot().window.clear_attr, wp.clear_attr);
  EXPECT_EQ(slot().clear_attr, clear_attr);
  EXPECT_FALSE(slot().modified);
}

TEST_F(ParametersTest, CharacterEntriesReachTheRecords) {
  // Window clear char, screen clear char and no-echo char follow each other.
  Script({Join({Tabs(0, parms::kWindowClearChar), Retype("."), {KEY_TAB}, Retype("-"), {KEY_TAB}, Retype("?"),
                {KEY_CTRL_ENTER}})});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(slot().window.clear_char, '.');
  EXPECT_EQ(slot().form.screen_clear_char, '-');
  EXPECT_EQ(slot().form.no_echo_char, '?');
  // The edit window's cleared cells show the new clear character.
  EXPECT_EQ(EditCells(10, 40, 3), "...");
}

TEST_F(ParametersTest, FrameStringKeepsItsLastCharacters) {
  const std::string before = slot().window.frame_string;
  ASSERT_EQ(before.size(), 11u);
  Script({Join({Tabs(0, parms::kFrameString), Retype("ABC"), {KEY_CTRL_ENTER}})});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  const std::string after = slot().window.frame_string;
  EXPECT_EQ(after.size(), 11u);
  EXPECT_EQ(after.substr(0, 8), "ABC     ");
  EXPECT_EQ(after.substr(8), before.substr(8));
}

TEST_F(ParametersTest, DisabledItemDoesNothing) {
  MenuItem item{};
  item.flags = MI_PROTECTED;
  EXPECT_EQ(FormParametersDialog(&item), 0);
  EXPECT_EQ(groups_left(), 0);
}

}  // namespace

namespace {

// The Background row's "( )Set" button: Down moves to it in the group of
// the fourteen.
const std::vector<uint16_t> kToBackgroundSet =
    Join({Tabs(0, parms::kAttributeSets), std::vector<uint16_t>(parms::kBackgroundRow, KEY_DOWN)});

// A value chosen with "( )Set" is stored at once and shown in its entry;
// leaving with Esc keeps it (only typed values go back).
TEST_F(ParametersTest, SetChoiceIsStoredAndSurvivesCancel) {
  const int expected = GridKeyMove(GRID_ALL, GridFirstEntry(GRID_ALL), KEY_DOWN);
  ASSERT_NE(expected, slot().form.background);
  Script({Join({kToBackgroundSet, {KEY_ENTER}}), {KEY_DOWN, KEY_ENTER}, {KEY_ESC}});
  EXPECT_EQ(FormParametersDialog(nullptr), -1);
  EXPECT_EQ(slot().form.background, expected);
  ASSERT_EQ(snapshots.size(), 3u);
  // Background entry: interior row 14, column 67 of the window at row 2, column 1.
  EXPECT_EQ(snapshots[2][2 + 14].substr(1 + 67, 2), std::to_string(expected) + " ");
}

}  // namespace

namespace {

// Alt keys type graphic characters into the character entries only.
TEST_F(ParametersTest, AltKeysTypeGraphicCharactersIntoCharacterEntries) {
  const int graphic = GraphicCharOf(KEY_ALT_A);
  ASSERT_GT(graphic, 0x7F);
  // Window clear char, then the no-echo char.
  Script({Join({Tabs(0, parms::kWindowClearChar), {KEY_CTRL_K, KEY_ALT_A}, Tabs(parms::kWindowClearChar, parms::kNoEchoChar),
                {KEY_CTRL_K, KEY_ALT_B, KEY_CTRL_ENTER}})});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(slot().window.clear_char, graphic);
  EXPECT_EQ(slot().form.no_echo_char, GraphicCharOf(KEY_ALT_B));
}

TEST_F(ParametersTest, AltKeyInANumberEntryTypesNothing) {
  Script({{KEY_CTRL_K, '3', KEY_ALT_A, '0', KEY_CTRL_ENTER}});
  ASSERT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(slot().window.log_rows, 30);
}

}  // namespace

namespace {

std::vector<int> demo_keys;
int demo_feeder(void*, TransactionRecord*) {
  if (demo_keys.empty()) return KEY_ESC;
  int k = demo_keys.front();
  demo_keys.erase(demo_keys.begin());
  return k;
}

// While the demo plays, the dialog takes its keys from the demo's feeder.
TEST_F(ParametersTest, DemoFeedsTheDialogsKeys) {
  demo_keys = {KEY_CTRL_K, '3', '3', KEY_CTRL_ENTER};
  gLoop.demo_driven = true;
  gTestForm.demo_key_feeder = demo_feeder;
  int rc = FormParametersDialog(nullptr);
  gLoop.demo_driven = false;
  gTestForm = TestFormHooks{};
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(slot().window.log_rows, 33);
  EXPECT_TRUE(demo_keys.empty());
}

}  // namespace

namespace {

TEST_F(ParametersTest, OkWithoutChangesLeavesTheFormUnmodified) {
  Script({{KEY_CTRL_ENTER}});
  EXPECT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_FALSE(slot().modified);
}

TEST_F(ParametersTest, SetChoiceCancelledStillMarksTheFormModified) {
  Script({Join({Tabs(0, parms::kAttributeSets), {KEY_ENTER}}), {KEY_DOWN, KEY_ENTER}, {KEY_ESC}});
  EXPECT_EQ(FormParametersDialog(nullptr), -1);
  EXPECT_TRUE(slot().modified);
}

}  // namespace

namespace {

// The BKGRND sub-palette shows " Default " in the form's background
// attribute; a background chosen with "( )Set" reaches it even when the
// dialog is then cancelled.
TEST_F(ParametersTest, BackgroundChoiceRedrawsTheSubPaletteAfterCancel) {
  const int chosen = GridKeyMove(GRID_ALL, GridFirstEntry(GRID_ALL), KEY_DOWN);
  ASSERT_NE(kzscreen.attr_map[chosen], kzscreen.attr_map[slot().form.background]);
  // " Default " of the background panel: sub-palette row 7, column 3.
  const int row = 10 + 7, col = 1 + 4;
  ASSERT_EQ(screen->colour_at(row, col), kzscreen.attr_map[slot().form.background]);
  Script({Join({kToBackgroundSet, {KEY_ENTER}}), {KEY_DOWN, KEY_ENTER}, {KEY_ESC}});
  FormParametersDialog(nullptr);
  EXPECT_EQ(screen->colour_at(row, col), kzscreen.attr_map[chosen]);
}

}  // namespace
