// DEFAULT PARAMETERS: its OK check, and that its records shape only the
// forms made afterwards; the default field flags.
#include <gtest/gtest.h>

#include "designer/dialogs/parameter_dialogs.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameter_fields.h"
#include "tests/parameters/parameters_fixture.h"

namespace {

using parms::kLogicalRows, parms::kPhysicalRows, parms::kNormalPrompt;
// Tab reaches the further buttons at this stop, where Enter opens the field attribute boxes; the
// memo button is chosen from the same stop by its letter.
constexpr int kFieldAttributesButton = parms::kMoreButtons;

struct DefaultCase {
  const char* name;
  int log_rows, phys_rows;
  // Empty when the sizes are accepted.
  const char* message;
};

class DefaultSizeTest : public ParametersTest, public ::testing::WithParamInterface<DefaultCase> {};

// A refused OK leaves the dialog open, so the second group's Esc has to close it and the result is
// -1. Accepted sizes end the dialog at once and that Esc stays unused.
TEST_P(DefaultSizeTest, OkCheck) {
  const DefaultCase& c = GetParam();
  const WindowParameters before = settings().window_parameters;
  WindowRecord* e = vrecord(EditWindow());
  // Copied as a number before the dialog runs, because the record behind the pointer is live.
  const int form_rows = e->log_height;
  Script({Join({Retype(std::to_string(c.log_rows)), Tabs(kLogicalRows, kPhysicalRows),
                Retype(std::to_string(c.phys_rows)), {KEY_CTRL_ENTER}}),
          {KEY_ESC}});
  int rc = DefaultParametersDialog();
  const WindowParameters& wp = settings().window_parameters;
  if (c.message[0]) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], c.message);
    EXPECT_EQ(rc, -1);
    // Neither size may be stored, even where one is sound by itself, as the 40 logical rows are in
    // PhysicalBeyondScreen.
    EXPECT_EQ(wp.log_rows, before.log_rows);
    EXPECT_EQ(wp.phys_rows, before.phys_rows);
  } else {
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(wp.log_rows, c.log_rows);
    EXPECT_EQ(wp.phys_rows, c.phys_rows);
  }
  // Nothing on the screen changes: the current form keeps its window.
  EXPECT_EQ(vrecord(EditWindow())->log_height, form_rows);
  // The open form was made from the same defaults, so its rows still equal the old setting.
  EXPECT_EQ(slot().window.log_rows, before.log_rows);
  EXPECT_FALSE(slot().modified);
}

// The refused sizes lie one past their limits: 21 physical rows against 20 logical, and 26 against
// a screen of 25. The 40 logical rows in the second case keep the first check from answering
// instead.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DefaultSizeTest,
    ::testing::Values(DefaultCase{"LogicalBelowPhysical", 20, 21, "Physical window cannot be larger than logical window"},
                      DefaultCase{"PhysicalBeyondScreen", 40, 26, "Physical window cannot be larger than screen"},
                      DefaultCase{"Accepted", 40, 20, ""}),
    [](const ::testing::TestParamInfo<DefaultCase>& i) { return std::string(i.param.name); });

TEST_F(ParametersTest, DefaultsShapeOnlyFormsMadeAfterwards) {
  Script({Join({Retype("30"), Tabs(kLogicalRows, kNormalPrompt), Retype("5"), {KEY_CTRL_ENTER}})});
  ASSERT_EQ(DefaultParametersDialog(), 1);
  EXPECT_EQ(slot().window.log_rows, 25);
  EXPECT_EQ(slot().form.normal_prompt, 1);
  // From here slot() and EditWindow() mean the new form, so the first one is read through
  // gSlots[0] below.
  ASSERT_EQ(NewForm(), 0);
  EXPECT_EQ(gEditor.current, 1);
  EXPECT_EQ(slot().window.log_rows, 30);
  EXPECT_EQ(slot().form.normal_prompt, 5);
  EXPECT_EQ(vrecord(EditWindow())->log_height, 30);
  EXPECT_EQ(gSlots[0].window.log_rows, 25);
  EXPECT_EQ(gSlots[0].form.normal_prompt, 1);
}

// The field-attribute boxes are stored as they are toggled: leaving the
// boxes and the parameter dialog with Esc keeps them.
TEST_F(ParametersTest, FieldAttributeBoxesAreStoredAtOnce) {
  // A reference to the live record, so the checks after the dialog see what the boxes stored.
  FormParameters& fp = settings().form_parameters;
  // Space toggles a box, so the expected results below hold only from these starting values.
  ASSERT_EQ(fp.skip_field, 0);
  ASSERT_EQ(fp.edit_enable, 1);
  Script({Join({Tabs(kLogicalRows, kFieldAttributesButton), {KEY_ENTER}}),
          // Skip Field on; Edit Enable (three boxes further) off.
          {KEY_SPACE, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_ESC},
          {KEY_ESC}});
  EXPECT_EQ(DefaultParametersDialog(), -1);
  // Both Esc groups were used: one closed the boxes, the other the parameter dialog.
  EXPECT_EQ(groups_left(), 0);
  EXPECT_EQ(fp.skip_field, 1);
  EXPECT_EQ(fp.edit_enable, 0);
  EXPECT_EQ(slot().form.skip_field, 0);
  ASSERT_GE(snapshots.size(), 2u);
  bool shown = false;
  // The second snapshot is the screen as the second group begins, with the boxes open.
  for (const std::string& row : snapshots[1]) shown = shown || row.find("Field Attributes:") != std::string::npos;
  EXPECT_TRUE(shown);
}

// The same button reached from the form's own dialog: here the toggle lands in the current form
// and the defaults stay as they were.
TEST_F(ParametersTest, FormFieldAttributesActOnTheForm) {
  Script({Join({Tabs(kLogicalRows, kFieldAttributesButton), {KEY_ENTER}}), {KEY_SPACE, KEY_ESC}, {KEY_CTRL_ENTER}});
  EXPECT_EQ(FormParametersDialog(nullptr), 1);
  EXPECT_EQ(slot().form.skip_field, 1);
  EXPECT_EQ(settings().form_parameters.skip_field, 0);
}

TEST_F(ParametersTest, CancelledDefaultsLeaveTheRecords) {
  // A copy, unlike the reference in the box test, so that it keeps the value from before the
  // dialog.
  const FormParameters fp = settings().form_parameters;
  Script({Join({Retype("30"), Tabs(kLogicalRows, kNormalPrompt), Retype("5"), {KEY_ESC}})});
  EXPECT_EQ(DefaultParametersDialog(), -1);
  EXPECT_EQ(settings().window_parameters.log_rows, 25);
  EXPECT_EQ(settings().form_parameters.normal_prompt, fp.normal_prompt);
}

TEST_F(ParametersTest, DefaultParametersShowItsLayout) {
  Script({{KEY_ESC}});
  DefaultParametersDialog();
  ASSERT_EQ(snapshots.size(), 1u);
  const std::vector<std::string>& s = snapshots[0];
  // The window's interior from screen row 2, column 1; its title above.
  auto at = [&](int row, int col, size_t len) { return s[2 + row].substr(1 + col, len); };
  EXPECT_NE(s[1].find("DEFAULT PARAMETERS"), std::string::npos);
  EXPECT_EQ(at(0, 4, 15), "Logical Window:");
  EXPECT_EQ(at(0, 29, 18), "Transaction Flags:");
  EXPECT_EQ(at(2, 50, 12), "Norm Prompt:");
  EXPECT_EQ(at(2, 70, 6), "( )Set");
  // Counted inside the window: this reads screen row 15, columns 15 to 24.
  EXPECT_EQ(at(13, 14, 10), "Frame: [X]");
  EXPECT_EQ(at(16, 2, 22), " Set Field Attributes ");
  EXPECT_EQ(at(19, 54, 8), "   OK   ");
  EXPECT_EQ(at(19, 67, 8), " CANCEL ");
}

}  // namespace

namespace {

using parms::kMoreButtons;

// The memo defaults fall under the default parameters' OK and Cancel.
struct MemoCase {
  const char* name;
  // The key that ends the parameter dialog after the memo dialog has already been accepted.
  uint16_t outer_ending;
  int want_rows;
};

class MemoDefaultsTest : public ParametersTest, public ::testing::WithParamInterface<MemoCase> {};

// The memo dialog's own OK is not final: its 12 rows last if the outer dialog is accepted, while
// Esc there brings back the 8. The field attribute boxes differ, as they survive that Esc.
TEST_P(MemoDefaultsTest, FollowTheOuterDialog) {
  const MemoCase& c = GetParam();
  // The starting value must differ from the 12 typed below, or the two endings could not be told
  // apart.
  ASSERT_EQ(settings().memo.log_rows, 8);
  // The first entry of the memo dialog holds its logical rows, so the number is typed without a
  // Tab.
  Script({Join({Tabs(0, kMoreButtons), {'M'}}), Join({Retype("12"), {KEY_CTRL_ENTER}}), {c.outer_ending}});
  DefaultParametersDialog();
  EXPECT_EQ(groups_left(), 0);
  ASSERT_GE(snapshots.size(), 2u);
  bool shown = false;
  for (const std::string& row : snapshots[1])
    shown = shown || row.find("Memo Field Default Parameters") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(settings().memo.log_rows, c.want_rows);
}

INSTANTIATE_TEST_SUITE_P(Endings, MemoDefaultsTest,
                         ::testing::Values(MemoCase{"Ok", KEY_CTRL_ENTER, 12}, MemoCase{"Cancel", KEY_ESC, 8}),
                         [](const ::testing::TestParamInfo<MemoCase>& i) { return std::string(i.param.name); });

}  // namespace
