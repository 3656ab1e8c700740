// Where the dialogs put their texts: a table of (dialog, row, column, text)
// read from the screen while each dialog is open.
#include <gtest/gtest.h>

#include "designer/dialogs/parameter_dialogs.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameter_fields.h"
#include "tests/parameters/parameters_fixture.h"

namespace {

// FIELD_ATTRIBUTES has no opening call of its own: the test reaches it through FORM PARAMETERS.
enum Opener { FORM_PARAMETERS, TOP_TITLE, SHADOW, FIELD_ATTRIBUTES };

struct LayoutCase {
  const char* name;
  Opener opener;
  // Added to each position in `texts`: with FormParameters at 2, 1 its OK text at 19, 48 is read
  // from screen row 21, column 49.
  int screen_row, screen_col;  // the dialog's interior on the screen
  // Positions count from the interior's first cell, so row -1 is the line above it, which holds
  // the title.
  std::vector<std::pair<std::pair<int, int>, std::string>> texts;
};

class LayoutTest : public ParametersTest, public ::testing::WithParamInterface<LayoutCase> {};

// The fixture takes its snapshot before it types a group, so a script of a lone Esc still yields
// one picture of the open dialog.
TEST_P(LayoutTest, TextsInPlace) {
  const LayoutCase& c = GetParam();
  switch (c.opener) {
    case FORM_PARAMETERS:
      Script({{KEY_ESC}});
      FormParametersDialog(nullptr);
      break;
    case TOP_TITLE:
      Script({{KEY_ESC}});
      FormTitleCommand(TITLE_SIDE_TOP);
      break;
    case SHADOW:
      Script({{KEY_ESC}});
      FormShadowCommand(nullptr);
      break;
    case FIELD_ATTRIBUTES:
      // Three groups for two nested dialogs: press the button in FORM PARAMETERS, leave the field
      // attributes, leave FORM PARAMETERS. Snapshot 0 is thus the outer dialog, 1 the inner and 2
      // the outer again.
      Script({Join({Tabs(0, parms::kMoreButtons), {KEY_ENTER}}), {KEY_ESC}, {KEY_ESC}});
      FormParametersDialog(nullptr);
      break;
  }
  // ASSERT ends the test on a wrong count, before the index below could run past the vector.
  ASSERT_EQ(snapshots.size(), c.opener == FIELD_ATTRIBUTES ? 3u : 1u);
  // The field-attribute dialog is read before its Esc, not the outer one.
  const std::vector<std::string>& s = snapshots[c.opener == FIELD_ATTRIBUTES ? 1 : 0];
  // Compares just as many cells as the text has, so its own blanks count and what follows it is
  // ignored. "1" at 4, 34 of TopTitle reads the single cell at screen row 17, column 36.
  for (const auto& [at, text] : c.texts)
    EXPECT_EQ(s[c.screen_row + at.first].substr(c.screen_col + at.second, text.size()), text)
        << "row " << at.first << ", column " << at.second;
}

// The cases also pin the values shown on opening, such as the button marked with byte 0x07 or the
// checked Edit Enable, so changed defaults fail here too.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, LayoutTest,
    ::testing::Values(
        LayoutCase{"FormParameters",
                   FORM_PARAMETERS,
                   2,
                   1,
                   {{{-1, 31}, "FORM PARAMETERS"},
                    {{0, 5}, "Logical Window:"},
                    {{3, 4}, "Physical Window:"},
                    {{7, 2}, "Screen Offset-Top:"},
                    {{9, 7}, "Set Window Characters and Attributes:"},
                    {{10, 30}, "Attr:"},
                    {{10, 39}, "( )Set"},
                    {{15, 50}, "Line Draw:"},
                    {{16, 7}, " Set Field Attributes... "},
                    {{17, 50}, "LineDraw String:"},
                    {{19, 48}, "   OK   "},
                    {{19, 67}, " CANCEL "}}},
        LayoutCase{"TopTitle",
                   TOP_TITLE,
                   13,
                   2,
                   {{{1, 1}, "Top Title:"},
                    {{3, 3}, "(\x07)Left Justify"},
                    {{4, 3}, "( )Center Justify"},
                    {{4, 24}, "Attribute"},
                    {{4, 34}, "1"},
                    {{6, 24}, " Change Attribute "},
                    {{4, 48}, "   OK   "},
                    {{4, 62}, " CANCEL "}}},
        LayoutCase{"Shadow",
                   SHADOW,
                   13,
                   2,
                   {{{-1, 0}, "Set Shadow Parameters"},
                    {{2, 1}, "Shadow Direction"},
                    {{3, 3}, "(\x07)No Shadow"},
                    {{7, 3}, "( )Bottom Left"},
                    {{2, 21}, "Shadow Char. & Attr."},
                    {{3, 24}, "Shadow Char:"},
                    {{3, 37}, "\xB0"},
                    {{4, 35}, "9"},
                    {{4, 48}, " Set Attribute "},
                    {{8, 62}, " CANCEL "}}},
        LayoutCase{"FieldAttributes",
                   FIELD_ATTRIBUTES,
                   6,
                   17,
                   {{{0, 12}, "Field Attributes:"},
                    {{2, 3}, "[ ] Skip Field"},
                    {{5, 3}, "[X] Edit Enable"},
                    {{7, 23}, "[ ] Refresh"},
                    {{9, 7}, "   OK   "},
                    {{9, 27}, " CANCEL "}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

}  // namespace
