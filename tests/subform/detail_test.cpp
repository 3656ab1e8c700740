// The subform record itself: item titles split into three lines and
// joined again, a new subform started from the defaults, the rows a
// subform needs, and the warning when it has fewer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "casement/input.h"
#include "tests/subform/subform_fixture.h"

namespace {

// Checks the subform record apart from the typing on the bar: titles split and joined, defaults
// turned into a header and option bits, title positions coded and read back, and screen rows
// counted. The last two tests define a whole subform and read the message boxes raised on the way.
// Titles are stored as one string with newlines and edited as three fixed lines, so both
// directions are covered.
struct SplitCase {
  std::string title;
  std::string lines[3];
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesThreeLinesOfAtMostForty) {
  const SplitCase& c = GetParam();
  TitleLines lines;
  // Filling the lines with 'x' first shows that the split ends each line with a zero and also
  // writes the empty ones; a line left alone would read as a run of x.
  std::memset(lines, 'x', sizeof lines);
  SplitItemTitle(c.title, lines);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::string(lines[i]), c.lines[i]) << i;
}

// A fourth line is dropped. The part of a line past 40 characters is lost and does not run on into
// the next: after 45 v's, "z" is still the third line.
INSTANTIATE_TEST_SUITE_P(
    Titles, Split,
    ::testing::Values(SplitCase{"", {"", "", ""}}, SplitCase{"Qty", {"Qty", "", ""}},
                      SplitCase{"Unit\nprice", {"Unit", "price", ""}}, SplitCase{"a\nb\nc", {"a", "b", "c"}},
                      SplitCase{"a\nb\nc\nd", {"a", "b", "c"}}, SplitCase{"\n\nthird", {"", "", "third"}},
                      // A line of 66 characters (as a file may hold) is cut at 40.
                      SplitCase{std::string(66, 'w'), {std::string(40, 'w'), "", ""}},
                      SplitCase{"a\n" + std::string(45, 'v') + "\nz", {"a", std::string(40, 'v'), "z"}}));

// An empty middle line disappears, so "each" would come back as the second line after another
// split. An empty first line keeps its newline, which holds "two" in second place.
TEST(Join, SkipsEmptyLinesAfterTheFirst) {
  TitleLines lines = {"Qty", "", "each"};
  EXPECT_EQ(JoinItemTitle(lines), "Qty\neach");
  TitleLines only_second = {"", "two", ""};
  EXPECT_EQ(JoinItemTitle(only_second), "\ntwo");
  TitleLines none = {"", "", ""};
  EXPECT_EQ(JoinItemTitle(none), "");
}

// A separator setting of 1 is expected twice in the header: as the SO_SEPARATOR option and as the
// line character 0xC4.
TEST(Init, TheDefaultsGiveTheHeaderAndItsOptions) {
  SubformDefaults s = DefaultSubformDefaults();
  s.title_position = -2;
  s.separator = 1;
  s.max_cols = 33;
  s.row_spaces = 2;
  SubformDetail d;
  InitSubformDetail(d, s, 4, 7);
  const StoredSubform& h = d.header;
  EXPECT_EQ(h.row, 4);
  EXPECT_EQ(h.column, 7);
  EXPECT_EQ(h.screen_rows, 10);
  EXPECT_EQ(h.max_rows, 10);
  EXPECT_EQ(h.max_columns, 33);
  EXPECT_EQ(h.row_spaces, 2);
  EXPECT_EQ(h.selected_field_attr, 9);
  EXPECT_EQ(h.protected_attr, 13);
  EXPECT_EQ(h.separator, 0xC4);
  EXPECT_EQ(h.no_echo, ' ');
  EXPECT_STREQ(d.frame_string, s.frame_string);
  EXPECT_EQ(h.options, SO_FRAME | SO_SEPARATOR | SO_ROWNUMBERS | SO_CURSORWRAP | SO_TITLE_RIGHT | 0x0400);
  EXPECT_TRUE(d.items.empty());
  EXPECT_EQ(ItemOptionsFrom(s), SI_STRIP | SI_SEED);
}

TEST(TitlePosition, LeftCentredAndRightAreBitsThreeAndFour) {
  EXPECT_EQ(WithTitlePosition(0, 0), SO_TITLE_CENTRE);
  EXPECT_EQ(WithTitlePosition(0, -3), SO_TITLE_CENTRE | SO_TITLE_RIGHT);
  // The old position bits are cleared before the new ones are set; otherwise centre and right
  // together would read back as -3.
  EXPECT_EQ(WithTitlePosition(SO_TITLE_CENTRE, -2), SO_TITLE_RIGHT);
  EXPECT_EQ(WithTitlePosition(0, 7), SO_TITLE_RIGHT);  // any other value: right
  for (int p : {0, -3, -2}) EXPECT_EQ(TitlePositionOf(WithTitlePosition(SO_FRAME, p)), p);
  // Position 0 is written as SO_TITLE_CENTRE, but having neither bit set reads as 0 too.
  EXPECT_EQ(TitlePositionOf(0), 0);
}

TEST(RowsNeeded, CountTitleLinesSeparatorAndFrame) {
  SubformDetail d;
  EXPECT_EQ(SubformRowsNeeded(d), 1);
  d.items.resize(2);
  d.items[0].title = "one";
  d.items[1].title = "two\nlines";
  // The tallest title counts, not the sum of them: one line and two lines need 2.
  EXPECT_EQ(SubformTitleLines(d), 2);
  d.header.options = SO_FRAME | SO_SEPARATOR;
  // Two title lines, one separator, two frame lines and one data row make 6. Hiding the titles
  // takes off the 2 title lines but not the separator, which leaves 4.
  EXPECT_EQ(SubformRowsNeeded(d), 6);
  d.header.options |= SO_HIDETITLE;
  EXPECT_EQ(SubformRowsNeeded(d), 4);
}

class Ending : public SubformTest {};

TEST_F(Ending, TooFewScreenRowsAreReportedAndTheSubformStays) {
  // Frame and Separator, an item titled on two lines: 1 + 2 + 1 + 2 rows.
  settings().subform.separator = 1;
  CurrentSlot().subform.separator = 1;
  FormObject* o = StartSubform(3, 10, "Lines", 4, 10);
  ASSERT_NE(o, nullptr);
  Type("XX");
  // These keys answer the item's dialog, which the first Enter below opens: accept the type, tab
  // to the title lines and fill two of them. The second Enter ends the definition, and that is
  // when the rows are counted.
  Queue({KEY_ENTER, KEY_TAB, KEY_TAB, KEY_TAB});
  Queue("Unit");
  Queue({KEY_TAB});
  Queue("price");
  Queue({KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  Press(KEY_ENTER);
  char text[160];
  std::snprintf(text, sizeof text, kScreenRowsTooFewWarning, 6);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), Squeeze(text));
  // The warning does not undo anything: with 4 rows where 6 are needed, the same subform is still
  // in the form.
  EXPECT_EQ(FirstSubform(), o);
  EXPECT_EQ(Cells(3, 10, 7), "SUBFORM");
}

TEST_F(Ending, ADuplicateNameIsReported) {
  // The field takes the name first, so the clash is between objects of different kinds.
  AddField(1, 0, "XXX", "STRING", "Lines");
  MakeSubform(3, 10, {{10, "99"}});
  EXPECT_EQ(boxes.back(), "Warning-Duplicate object name 'Lines'");
}

}  // namespace
