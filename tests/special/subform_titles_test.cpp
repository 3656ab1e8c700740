// Where an item's title line stands in the title area, for every row of the
// placement table, and the title window that set-up builds.
#include "tests/special/subform_fixture.h"

namespace {

struct Placement {
  const char* what;
  sub::TitlePosition position;
  bool truncate, autosize, first;
  const char* text;
  const char* expect;  // 20 columns; item at column 5, width 4, extra 2, spacing 3
};

const Placement kPlacements[] = {
    {"left", sub::kTitleLeft, false, false, false, "ABCDEFG", "     ABCD           "},
    {"left autosize", sub::kTitleLeft, false, true, false, "ABCDEFG", "     ABCDEF         "},
    {"left autosize truncated", sub::kTitleLeft, true, true, false, "ABCDEFG", "     ABCD           "},
    {"left short", sub::kTitleLeft, false, false, false, "AB", "     AB             "},
    {"right short", sub::kTitleRight, false, false, false, "AB", "       AB           "},
    {"right long", sub::kTitleRight, false, false, false, "ABCDEFG", "     ABCD           "},
    {"right autosize", sub::kTitleRight, false, true, false, "ABCDEFG", "   ABCDEF           "},
    {"right autosize first item", sub::kTitleRight, false, true, true, "ABCDEFG", "     ABCD           "},
    {"right autosize truncated", sub::kTitleRight, true, true, false, "ABCDEFG", "     ABCD           "},
    {"centred truncated short", sub::kTitleCentre, true, false, false, "AB", "      AB            "},
    {"centred truncated long", sub::kTitleCentre, true, true, false, "ABCDEF", "     ABCD           "},
    {"centred short", sub::kTitleCentre, false, false, false, "AB", "      AB            "},
    {"centred long", sub::kTitleCentre, false, false, false, "ABCDEFGH", "    ABCDEFG         "},
    {"centred autosize short", sub::kTitleCentre, false, true, false, "AB", "       AB           "},
    {"centred autosize long", sub::kTitleCentre, false, true, false, "ABCDEFGH", "    ABCDEF          "},
};

class TitlePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(TitlePlacement, StandsWhereTheTableSays) {
  const Placement& p = GetParam();
  std::string line(20, ' ');
  sub::place_title_line(line, p.text, 5, 4, 2, 3, p.position, p.truncate, p.autosize, p.first);
  EXPECT_EQ(line, p.expect) << p.what;
}

INSTANTIATE_TEST_SUITE_P(Table, TitlePlacement, ::testing::ValuesIn(kPlacements));

TEST(TitlePlacementEdges, CentredNearColumnZeroStartsAtTheItem) {
  std::string line(12, ' ');
  sub::place_title_line(line, "ABCDEFGH", 0, 4, 0, 3, sub::kTitleCentre, false, false, true);
  EXPECT_EQ(line, "ABCDEF      ");  // from c (c < s / 2), up to c + w + 2
}

TEST_F(SpecialFieldTest, TitleWindowHoldsLinesBottomUp) {
  s = NewSubform(t, 1, 2, 8, 10, 40, 0);
  s->options = SO_SEPARATOR;  // left titles, shown, no frame
  AddSubformItem(STRING, -1, "XXXXXX", "Name", s);
  AddSubformItem(STRING, -1, "XXXX", "Top\nMid\nLow", s);
  ASSERT_EQ(DrawSubform(s, window), 0);
  ASSERT_NE(s->title_lines, nullptr);
  EXPECT_EQ(s->title_lines->count, 3);
  WindowRecord* title = vrecord(s->title_window);
  ASSERT_NE(title, nullptr);
  auto row = [&](int r) {
    std::string out;
    for (int c = 0; c < 14; ++c) out += static_cast<char>(title->cell(r, c)[0]);
    return out;
  };
  EXPECT_EQ(row(0), "         Top  ");
  EXPECT_EQ(row(1), "         Mid  ");
  EXPECT_EQ(row(2), "Name     Low  ");
  EXPECT_EQ(static_cast<uint8_t>(row(3)[0]), 0xC4);  // the separator line
  // Three title lines and a separator leave four data rows.
  EXPECT_EQ(vrecord(s->data_window)->phys_height, 4);
  // DrawSubform put the same title area into the form's window.
  WindowRecord* form = vrecord(window);
  EXPECT_EQ(form->cell(1 + 2, 2)[0], 'N');
  EXPECT_EQ(form->cell(1 + 0, 2 + 9)[0], 'T');
}

TEST_F(SpecialFieldTest, FramedSubformWithRowNumbersIsDrawnIntoTheForm) {
  s = NewSubform(t, 1, 2, 6, 12, 30, 0);
  s->options = SO_FRAME | SO_HIDETITLE | SO_ROWNUMBERS;
  AddSubformItem(STRING, -1, "XXXXX", nullptr, s);
  const char* v[] = {"one", "two", nullptr};
  SetItemValues(s->first_item, reinterpret_cast<const void* const*>(v));
  ASSERT_EQ(DrawSubform(s, window), 0);
  EXPECT_EQ(vrecord(s->data_window)->phys_height, 4);
  EXPECT_EQ(s->rows_in_use, 6);  // one per screen row, maximum 12
  WindowRecord* form = vrecord(window);
  EXPECT_EQ(form->cell(1, 2)[0], 0xDA);         // frame corner at the subform's place
  EXPECT_EQ(form->cell(2, 3)[0], '1');          // row numbers inside the frame
  EXPECT_EQ(form->cell(3, 3)[0], '2');
  EXPECT_EQ(form->cell(2, 3 + 3)[0], 'o');      // three cells of numbers, then the rows
  EXPECT_EQ(form->cell(3, 3 + 3)[0], 't');
  EXPECT_EQ(form->cell(6, 2)[0], 0xC0);         // bottom left corner
}

}  // namespace
