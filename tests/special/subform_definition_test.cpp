// Defining subforms and tickers: argument checks, item columns, values,
// seeds, freeing, and the stored layouts.
#include <cstring>

#include "tests/special/subform_fixture.h"

namespace {

// Checks how subforms, their items and tickers are defined, and how their records are laid out as
// bytes. The tests put a subform on field 0 of the fixture's transaction and keep it in s, which
// TearDown frees. Items are added first, then values or seeds are set, and DrawSubform is called
// where rows or windows are needed. Refused calls are expected to report the error, and several
// tests also check that they changed nothing. The last test encodes and decodes records without a
// screen or transaction.
class SubformDefinition : public SpecialFieldTest {};

TEST_F(SubformDefinition, NewSubformRefusesBadGeometry) {
  // The accepted call below uses 0, 0, 5, 10, 40, 0, and the cases depart from it. 26 screen rows
  // come with 30 maximum rows, so that the case is not refused merely for a maximum below the rows
  // shown, as 5 with 4 is. Index 2 is just past the two fields of the transaction.
  struct Case {
    int row, col, screen_rows, max_rows, max_cols, index;
  } cases[] = {
      {-1, 0, 5, 10, 40, 0}, {0, -1, 5, 10, 40, 0}, {0, 0, 0, 10, 40, 0},  {0, 0, 26, 30, 40, 0},
      {0, 0, 5, 4, 40, 0},   {0, 0, 5, 10, 81, 0},  {0, 0, 5, 10, 0, 0},   {0, 0, 5, 10, 40, 2},
      {0, 0, 5, 10, 40, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewSubform(t, c.row, c.col, c.screen_rows, c.max_rows, c.max_cols, c.index), nullptr);
    EXPECT_EQ(_kzerror, KZ_BADARG);
  }
  EXPECT_EQ(NewSubform(nullptr, 0, 0, 5, 10, 40, 0), nullptr);
  SubformRecord* ok = NewSubform(t, 0, 0, 5, 10, 40, 0);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(t->fields[0].type, SUBFORM_FIELD);
  EXPECT_EQ(t->fields[0].data, ok);
  EXPECT_EQ(ok->options, kNewSubformOptions);
  EXPECT_EQ(ok->item_spacing, 3);
  // Storing the record in s hands it to TearDown for freeing.
  s = ok;
}

TEST_F(SubformDefinition, AddSubformItemRefusals) {
  s = NewSubform(t, 0, 0, 5, 10, 40, 0);
  // Column -1 asks for automatic placement elsewhere in these tests, so -2 is the first negative
  // column that is refused. A title of four lines is too long, while the three-line one at the end
  // is accepted.
  struct Case {
    int type, column;
    const char* picture;
    const char* title;
  } cases[] = {
      {9, 0, "999", nullptr},    {15, 0, "XX", nullptr},  {0, 0, "XX", nullptr},
      {11, -2, "XX", nullptr},   {11, 0, nullptr, nullptr}, {11, 0, "", nullptr},
      {11, 0, "XX", "a\nb\nc\nd"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddSubformItem(c.type, c.column, c.picture, c.title, s), nullptr) << c.type;
    EXPECT_EQ(_kzerror, KZ_BADARG);
  }
  EXPECT_EQ(AddSubformItem(STRING, 0, "XX", nullptr, nullptr), nullptr);
  // A refused item must not have been linked in or counted.
  EXPECT_EQ(s->item_count, 0);
  EXPECT_NE(AddSubformItem(STRING, 0, "XX", "a\nb\nc", s), nullptr);
}

TEST_F(SubformDefinition, ItemColumnsFollowPictureTitleAndSpacing) {
  s = NewSubform(t, 0, 0, 5, 10, 60, 0);
  s->options &= static_cast<uint16_t>(~SO_TRUNCATE);  // titles may be wider
  SubformItem* a = AddSubformItem(STRING, -1, "XXXX", "Customer name", s);  // 13 wide title
  SubformItem* b = AddSubformItem(COMMA, -1, "99,999.99", "Sum", s);
  SubformItem* c = AddSubformItem(INTEGER, 50, "999", nullptr, s);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->column, 0);
  EXPECT_EQ(a->title_extra, 9);
  // Automatic placement starts after the previous item's picture, the extra width of its title and
  // the spacing: 0 + 4 + 9 + 3 = 16. The 9 is the 13-character title less the 4-character picture.
  EXPECT_EQ(b->column, 0 + 4 + 9 + 3);
  EXPECT_EQ(b->title_extra, 0);
  EXPECT_TRUE(b->options & SI_RIGHTJUST);
  EXPECT_TRUE(b->options & SI_STRIP);
  EXPECT_FALSE(a->options & SI_RIGHTJUST);
  EXPECT_EQ(c->column, 50);
  // The spacing is counted after the last item too, so the row is 56 wide and not 53.
  EXPECT_EQ(s->row_width, 50 + 3 + 3);
  EXPECT_EQ(s->item_count, 3);
  // The items form a ring in both directions: a loop over them has to stop on reaching the first
  // item again, as no null link ends it.
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(c->next, a);
  EXPECT_EQ(a->previous, c);
}

TEST_F(SubformDefinition, SettersRefuseGeometryWithoutDataRows) {
  s = NewSubform(t, 0, 0, 3, 10, 40, 0);  // framed: one data row
  AddSubformItem(STRING, -1, "XXXXX", "Title", s);
  EXPECT_EQ(SetSubformTitle(s, 1, 0, -1, -1), KZ_BADARG);  // the title line leaves none
  EXPECT_TRUE(s->options & SO_HIDETITLE);
  // Taking the frame off frees two of the three lines, so the title refused above now fits.
  EXPECT_EQ(SetSubformFrame(s, nullptr, -1), 0);
  EXPECT_EQ(SetSubformTitle(s, 1, CENTERJUST, 0, 0xCD), 0);
  EXPECT_EQ(sub::title_position(s->options), sub::kTitleCentre);
  EXPECT_FALSE(s->options & SO_TRUNCATE);
  EXPECT_EQ(s->separator, 0xCD);
  // Two frame lines and the title line would use up all three screen rows.
  EXPECT_EQ(SetSubformFrame(s, SINGLEFRAME, 5), KZ_BADARG);
  EXPECT_EQ(SetSubformFrame(s, "abc", 5), KZ_BADARG);
  EXPECT_EQ(SetSubformTitle(s, 1, 7, -1, -1), KZ_BADARG);
  EXPECT_EQ(SetSubformTitle(s, -1, RIGHTJUST, -1, -1), 0);
  EXPECT_EQ(sub::title_position(s->options), sub::kTitleRight);
  EXPECT_EQ(SetSubformColors(s, 2, -1, 65, -1, -1, -1), KZ_BADARG);
  EXPECT_EQ(SetSubformColors(s, 2, -1, 4, -1, -1, 6), 0);
  EXPECT_EQ(s->window_attr, 2);
  // An argument of -1 sets no colour: frame_attr reads 1, a value neither call passed.
  EXPECT_EQ(s->frame_attr, 1);
  EXPECT_EQ(s->normal_attr, 4);
  EXPECT_EQ(s->protected_attr, 6);
  EXPECT_EQ(SetSubformRowNumbers(nullptr, 1), KZ_BADARG);
  EXPECT_EQ(SetSubformRowNumbers(s, 3), 0);
  EXPECT_TRUE(s->options & SO_ROWNUMBERS);
}

TEST_F(SubformDefinition, RowIndexBeyondSixteenBitsIsRefusedAtSetUp) {
  s = NewSubform(t, 0, 0, 5, 20000, 40, 0);
  AddSubformItem(STRING, -1, "XXXXX", nullptr, s);
  s->row_spaces = 2;  // 20000 x 3 row indexes do not fit a word
  // row_spaces is written straight into the record after NewSubform has done its checks, so the
  // product can only be tested here. 20000 x 3 = 60000 is beyond 32767, while 20000 x 1 fits. The
  // data window is still 0 afterwards, so the refusal leaves no window behind.
  EXPECT_EQ(DrawSubform(s, window), KZ_BADARG);
  EXPECT_EQ(s->data_window, 0);
  s->row_spaces = 0;
  EXPECT_EQ(DrawSubform(s, window), 0);
}

TEST_F(SubformDefinition, SetItemValuesFillsRowsAndRefusesOverflow) {
  MakeSubform(3, 4, 2);
  SubformItem* first = s->first_item;
  const char* names[] = {"ann", "bob", "cy", nullptr};
  EXPECT_EQ(SetItemValues(first, reinterpret_cast<const void* const*>(names)), 0);
  EXPECT_EQ(s->rows_in_use, 3);
  EXPECT_EQ(CellText(first->first_cell), "ann");
  EXPECT_EQ(CellText(first->first_cell->below->below), "cy");
  // The display is padded to the picture's five characters, while the value itself stays "cy".
  EXPECT_EQ(first->first_cell->below->below->work->display, "cy   ");
  EXPECT_EQ(first->current_cell, first->first_cell);
  // Five values for four rows: refused, nothing overwritten.
  const char* more[] = {"1", "2", "3", "4", "5", nullptr};
  // The list has to be counted before the first cell is written, otherwise "1" would already have
  // replaced "ann".
  EXPECT_EQ(SetItemValues(first, reinterpret_cast<const void* const*>(more)), KZ_BADARG);
  EXPECT_EQ(CellText(first->first_cell), "ann");
  EXPECT_EQ(s->rows_in_use, 3);
  EXPECT_EQ(SetItemValues(nullptr, reinterpret_cast<const void* const*>(more)), KZ_BADARG);
  EXPECT_EQ(SetItemValues(first, nullptr), KZ_BADARG);
}

TEST_F(SubformDefinition, NumericValuesAndTheirDisplay) {
  s = NewSubform(t, 0, 0, 3, 3, 40, 0);
  SubformItem* n = AddSubformItem(INTEGER, -1, "9999", nullptr, s);
  int16_t a = 42, b = -7;
  const void* values[] = {&a, &b, nullptr};
  ASSERT_EQ(SetItemValues(n, values), 0);
  int16_t stored;
  // The value is a raw buffer, so its two bytes are copied out instead of being read through a
  // cast pointer.
  std::memcpy(&stored, n->first_cell->below->value, 2);
  EXPECT_EQ(stored, -7);
  EXPECT_NE(n->first_cell->work->display.find("42"), std::string::npos);
}

TEST_F(SubformDefinition, SeededCellsHoldTheSeedAsValue) {
  MakeSubform(3, 5, 2);
  // The seed is set before DrawSubform because the rows made there take it as their starting
  // value.
  SetItemSeed(s->first_item, "seed");
  EXPECT_TRUE(s->first_item->options & SI_SEED);
  ASSERT_EQ(DrawSubform(s, window), 0);
  EXPECT_EQ(CellText(s->first_item->first_cell), "seed");
  EXPECT_EQ(s->first_item->first_cell->work->display, "seed ");
  EXPECT_EQ(CellText(s->first_item->next->first_cell), "");
  EXPECT_EQ(SetItemSeed(s->first_item, nullptr), 0);
  EXPECT_FALSE(s->first_item->options & SI_SEED);
  EXPECT_EQ(SetItemSeed(nullptr, "x"), KZ_BADARG);
}

TEST_F(SubformDefinition, FreeSubformWithoutRows) {
  MakeSubform(3, 5, 2);
  EXPECT_EQ(s->rows_in_use, 0);
  EXPECT_EQ(FreeSubform(s), 0);  // nothing is leaked (the sanitizer build checks)
  // Without this TearDown would free the same subform a second time.
  s = nullptr;
  EXPECT_EQ(FreeSubform(nullptr), KZ_BADARG);
}

TEST_F(SubformDefinition, TickerDefinition) {
  // The buffer needs room for the 20 template characters and the terminator, as NewTicker pads the
  // text with blanks in place.
  char text[21] = "hello";
  // The field column of -1 is worked out from the prompt: column 2, five characters and one blank
  // give 8.
  s = NewTicker(t, 0, 3, 2, "Note:", -1, 8, "XXXXXXXXXXXXXXXXXXXX", text, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t->fields[0].field_col, 8);
  EXPECT_EQ(t->fields[0].prompt_col, 2);
  EXPECT_EQ(s->item_spacing, 0);
  EXPECT_TRUE(s->options & SO_HIDETITLE);
  EXPECT_FALSE(s->options & (SO_FRAME | SO_AUTOSIZE | SO_ROWNUMBERS));
  EXPECT_EQ(s->rows_in_use, 1);
  EXPECT_EQ(std::string(text), "hello               ");
  char out[64];
  // The starting text is the ticker's value from the start.
  ASSERT_EQ(GetTickerText(s, out, sizeof out), 0);
  EXPECT_STREQ(out, "hello               ");
  char small[4];
  // A short buffer is no error: four bytes receive three characters and the terminator.
  ASSERT_EQ(GetTickerText(s, small, sizeof small), 0);
  EXPECT_STREQ(small, "hel");
  EXPECT_EQ(GetTickerText(s, out, 0), KZ_BADARG);
  EXPECT_EQ(GetTickerText(nullptr, out, sizeof out), KZ_BADARG);
}

TEST_F(SubformDefinition, TickerRefusals) {
  char too_long[] = "this text is longer than its template";
  // The visible width must be smaller than the template, so 10 over ten characters is refused, and
  // a starting text longer than the template is refused as well.
  struct Case {
    int index, row, prompt_col, field_col, width;
    const char* templ;
    char* buffer;
  } cases[] = {
      {0, 3, -1, -1, 8, "XXXXXXXXXX", nullptr},  {0, 3, 0, 10, 10, "XXXXXXXXXX", nullptr},
      {0, 3, 0, 10, 0, "XXXXXXXXXX", nullptr},   {0, -1, 0, 10, 5, "XXXXXXXXXX", nullptr},
      {-1, 3, 0, 10, 5, "XXXXXXXXXX", nullptr},  {0, 3, 0, 10, 5, "XXXXXXXXXX", too_long},
      {0, 3, 0, 10, 81, std::string(90, 'X').c_str(), nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewTicker(t, c.index, c.row, c.prompt_col, "P", c.field_col, c.width, c.templ, c.buffer, 0),
              nullptr);
    EXPECT_EQ(_kzerror, KZ_BADARG);
  }
}

TEST(SubformCodec, StoredLayoutsAtTheirOffsets) {
  SubformRecord r;
  r.row = 3;
  // Two different bytes make the order visible: the low byte 0x02 is stored first, at 0x22.
  r.column = 0x0102;
  r.max_rows = 20;
  r.item_count = 7;
  r.no_echo = '#';
  r.separator = 0xCD;
  r.row_spaces = 2;
  r.options = 0x8143;
  uint8_t bytes[kSubformRecordSize];
  EncodeSubformRecord(StoredFormOf(r), bytes);
  EXPECT_EQ(bytes[0x20], 3);
  EXPECT_EQ(bytes[0x22], 0x02);
  EXPECT_EQ(bytes[0x23], 0x01);
  EXPECT_EQ(bytes[0x26], 20);
  EXPECT_EQ(bytes[0x2E], 7);
  // Neither this 7 nor the 15 at 0x3A is set above; both are what a new SubformRecord starts with.
  EXPECT_EQ(bytes[0x38], 7);  // normal attribute
  EXPECT_EQ(bytes[0x3A], 15);
  EXPECT_EQ(bytes[0x44], '#');
  EXPECT_EQ(bytes[0x45], 0xCD);
  EXPECT_EQ(bytes[0x46], 2);
  EXPECT_EQ(bytes[0x48], 0x43);
  EXPECT_EQ(bytes[0x49], 0x81);
  StoredSubform back;
  ASSERT_TRUE(DecodeSubformRecord(bytes, sizeof bytes, back));
  EXPECT_EQ(back.column, 0x0102);
  EXPECT_EQ(back.options, 0x8143);
  EXPECT_EQ(back.selected_field_attr, 15);
  // A buffer one byte short of a full record must be refused.
  EXPECT_FALSE(DecodeSubformRecord(bytes, sizeof bytes - 1, back));

  SubformItem item;
  item.type = DATE;
  item.column = 12;
  item.width = 8;
  item.title_extra = 1;
  item.options = SI_SEED | SI_SKIP;
  uint8_t ib[kSubformItemSize];
  EncodeSubformItem(StoredFormOf(item), ib);
  EXPECT_EQ(ib[0x14], DATE);
  EXPECT_EQ(ib[0x16], 12);
  EXPECT_EQ(ib[0x18], 8);
  EXPECT_EQ(ib[0x1A], 1);
  EXPECT_EQ(ib[0x2C], SI_SEED | SI_SKIP);
  StoredSubformItem ib_back;
  ASSERT_TRUE(DecodeSubformItem(ib, sizeof ib, ib_back));
  EXPECT_EQ(ib_back.width, 8);
  EXPECT_FALSE(DecodeSubformItem(ib, 45, ib_back));
}

}  // namespace
