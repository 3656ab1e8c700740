// Subforms and tickers run by vread over scripted keys.
#include "lib/entry/field_kinds.h"
#include "tests/special/subform_fixture.h"
#include "casement/input.h"

namespace {

class SubformEntry : public SpecialFieldTest {
 protected:
  void Type(const std::string& text) { screen->type_text(text); }
  void Key(int k) { screen->type_key(static_cast<uint16_t>(k)); }
};

TEST_F(SubformEntry, TypedCellsKeepTheirValues) {
  MakeSubform(4, 10, 2, SO_HIDETITLE | SO_CURSORWRAP);
  Type("abc");
  Key(KEY_TAB);
  Type("xyz");
  Key(KEY_TAB);  // wraps to the next row
  Type("row2");
  Key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  SubformItem* a = s->first_item;
  SubformItem* b = a->next;
  EXPECT_EQ(CellText(a->first_cell), "abc");
  EXPECT_EQ(CellText(b->first_cell), "xyz");
  EXPECT_EQ(CellText(a->first_cell->below), "row2");
  EXPECT_TRUE(SubformFieldValidated(t, 0));
  EXPECT_EQ(screen->keys_left(), 0u);
  // The values and the current cell stay for the next run.
  EXPECT_EQ(Where(), std::make_pair(0, 1));
}

TEST_F(SubformEntry, TabbingThroughSeededCellsKeepsTheSeed) {
  MakeSubform(3, 3, 2, SO_HIDETITLE);
  SetItemSeed(s->first_item, "seed");
  Key(KEY_TAB);
  Key(KEY_TAB);
  Key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(CellText(s->first_item->first_cell), "seed");
}

TEST_F(SubformEntry, AllSkipItemsDoNotHang) {
  MakeSubform(3, 3, 2, SO_HIDETITLE);
  for (SubformItem* i = s->first_item; i; i = i->next == s->first_item ? nullptr : i->next)
    i->options |= SI_SKIP;
  Key(KEY_TAB);
  Key(KEY_TAB);
  Key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(screen->keys_left(), 0u);
}

TEST_F(SubformEntry, MandatoryItemBlocksLeaving) {
  MakeSubform(3, 3, 2, SO_HIDETITLE);
  s->first_item->next->options |= SI_MANDATORY;
  s->cell_validation = [](TransactionRecord* tr) {
    auto* sf = static_cast<SubformRecord*>(tr->fields[0].data);
    return CellText(sf->current_cell).empty() ? 0 : 1;
  };
  // Leaving an empty cell of the mandatory item fails validation; F10
  // then brings the cursor to it.
  ASSERT_EQ(DrawSubform(s, window), 0);
  s->first_item->next->first_cell->flags &= static_cast<uint16_t>(~SC_VALIDATED);
  Type("a");
  Key(KEY_F10);   // refused: the mandatory cell is not validated
  Type("m");   // typed into the mandatory cell
  Key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(CellText(s->first_item->next->first_cell), "m");
}

TEST_F(SubformEntry, DownOnTheLastAllowedRowLeavesTheSubform) {
  t = (FreeTransaction(t), NewTransaction(2, 0, nullptr, nullptr, nullptr, nullptr));
  MakeSubform(3, 3, 1, SO_HIDETITLE);
  static char name[11];
  DefineField(t, 1, STRING, 12, 0, "Name", -1, 10, nullptr, name, 0);
  Key(KEY_DOWN);
  Key(KEY_DOWN);
  Key(KEY_DOWN);  // third row is the last allowed: leaves with F10
  Type("zed");
  Key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_STREQ(name, "zed");
  EXPECT_EQ(Where(), std::make_pair(0, 2));
}

// F10 leaves a subform; with no other field the cursor can take, that
// ends the entry, as the keys that move to another field do in a
// transaction of one field. A field index never defined and a field
// without Select Enable are no other field; an enterable field and a
// Skip Field one (Shift-Tab reaches it) are.
struct NeighbourCase {
  const char* name;
  bool defined;     // field 1 is defined
  uint16_t clear;   // flags taken off it
  uint16_t set;     // flags put on it
  bool ends;        // F10 in the subform ended the entry
};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

class SubformNeighbour : public SubformEntry, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(SubformNeighbour, DecidesWhetherF10EndsTheEntry) {
  const NeighbourCase& c = GetParam();
  MakeSubform(3, 3, 1, SO_HIDETITLE);
  static char name[11];
  name[0] = 0;
  if (c.defined) {
    ASSERT_EQ(DefineField(t, 1, STRING, 12, 0, "Name", -1, 10, nullptr, name, 0), 0);
    t->fields[1].flags = static_cast<uint16_t>((t->fields[1].flags & ~c.clear) | c.set);
  }
  Key(KEY_F10);
  Type("x");  // reaches whatever field the cursor went to
  Key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(screen->keys_left(), c.ends ? 2u : 0u);
  const bool in_subform = CellText(s->first_item->first_cell) == "x";
  EXPECT_EQ(in_subform, !c.ends && c.set == FF_SKIP);
  EXPECT_EQ(std::string(name) == "x", !c.ends && c.set != FF_SKIP);
}

INSTANTIATE_TEST_SUITE_P(
    OnlyField, SubformNeighbour,
    ::testing::Values(NeighbourCase{"NeverDefined", false, 0, 0, true},
                      NeighbourCase{"WithoutSelectEnable", true, FF_SELECT | FF_EDIT, 0, true},
                      NeighbourCase{"Enterable", true, 0, 0, false},
                      NeighbourCase{"SkipField", true, 0, FF_SKIP, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rule for a plain field: Enter ends an entry whose only other
// field was never defined.
TEST_F(SubformEntry, EnterEndsAFieldWhoseOnlyNeighbourWasNeverDefined) {
  static char name[11];
  ASSERT_EQ(DefineField(t, 0, STRING, 1, 0, "Name", -1, 10, nullptr, name, 0), 0);
  Type("abc");
  Key(KEY_ENTER);
  Type("x");
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_STREQ(name, "abc");
  EXPECT_EQ(screen->keys_left(), 1u);
}

TEST_F(SubformEntry, TickerScrollsAndEnterLeaves) {
  FreeTransaction(t);
  t = NewTransaction(1, 0, nullptr, nullptr, nullptr, nullptr);  // Enter ends it
  char text[31] = "";
  s = NewTicker(t, 0, 3, 0, "Memo:", -1, 10, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", text, 0);
  ASSERT_NE(s, nullptr);
  Type("The quick brown fox jumps");
  Key(KEY_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  char out[64];
  ASSERT_EQ(GetTickerText(s, out, sizeof out), 0);
  EXPECT_EQ(std::string(out).substr(0, 25), "The quick brown fox jumps");
  WindowRecord* data = vrecord(s->data_window);
  EXPECT_GT(data->view_col, 0);  // the cell scrolled sideways while typed
}

TEST_F(SubformEntry, SubformThatDoesNotFitAbandonsTheEntry) {
  s = NewSubform(t, 15, 2, 10, 10, 40, 0);  // rows 15..24 of a 20-row window
  s->options = SO_HIDETITLE;
  AddSubformItem(STRING, -1, "XXXXX", nullptr, s);
  EXPECT_EQ(vread(t, window, 0), KZ_ABANDON);
}

}  // namespace

namespace {

TEST_F(SubformEntry, AfterLeavingTheFormShowsWhatWasEntered) {
  FreeTransaction(t);
  t = NewTransaction(1, 0, nullptr, nullptr, nullptr, nullptr);
  char text[31] = "";
  s = NewTicker(t, 0, 3, 0, "Memo:", 6, 10, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", text, 0);
  ASSERT_NE(s, nullptr);
  Type("abcdefgh");
  Key(KEY_ENTER);
  ASSERT_EQ(vread(t, window, 0), 0);
  WindowRecord* w = vrecord(window);
  std::string shown;
  for (int c = 6; c < 14; ++c) shown += static_cast<char>(w->cell(3, c)[0]);
  EXPECT_EQ(shown, "abcdefgh");
}

}  // namespace
