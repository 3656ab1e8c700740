// What a test run does besides its transaction: renumbering, buffers and
// their release, the attribute swap, the test window's cells, memo windows
// put back, and the command's refusal while its item is disabled.
#include <cstdlib>
#include <cstring>
#include <set>

#include "designer/editor/test_form.h"
#include "designer/core/settings.h"
#include "casement/menu.h"
#include "tests/testform/form_fixture.h"
#include "designer/core/loop_state.h"

namespace {

// Counts what the test allocates; optionally refuses one allocation.
struct BufferLedger {
  static std::set<void*> live;
  static int allocations;
  static int refuse_at;  // 1-based allocation number to refuse, 0 none
  static void* allocate(size_t n) {
    if (++allocations == refuse_at) return nullptr;
    void* p = std::calloc(n, 1);
    live.insert(p);
    return p;
  }
  static void release(void* p) {
    EXPECT_EQ(live.erase(p), 1u) << "released a block the test did not allocate";
    std::free(p);
  }
  static void install(int refuse = 0) {
    live.clear();
    allocations = 0;
    refuse_at = refuse;
    gTestForm.allocate = allocate;
    gTestForm.release = release;
  }
};
std::set<void*> BufferLedger::live;
int BufferLedger::allocations = 0;
int BufferLedger::refuse_at = 0;

std::vector<int> numbers(FormSlot& s) {
  std::vector<int> n;
  FormObject* o = s.objects;
  if (o) do {
      n.push_back(o->number);
      o = o->next;
    } while (o != s.objects);
  return n;
}

TEST_F(FormTest, RenumbersInListOrderAndRebuildsTheCounts) {
  FormObject* p = Prompt(2, 2, "Qty:");
  Field(2, 8, "INTEGER", "999", p);
  Atsay(1, 2, "Head", 5);
  Field(4, 8, "STRING", "XXXX");
  Subform(6, 4, {Item("STRING", 4, "XXX")});
  Atsay(3, 30, "Tail", 5);
  Memo(12, 8, 5);
  // Numbers as an old edit left them.
  int scrambled = 7;
  for (FormObject* o = slot().objects;;) {
    o->number = static_cast<int16_t>(scrambled--);
    o = o->next;
    if (o == slot().objects) break;
  }
  p->next->number = p->number;  // the pair keeps one number
  slot().form.field_count = 0;
  RunTest();
  EXPECT_EQ(numbers(slot()), (std::vector<int>{0, 0, 0, 1, 2, 1, 3}));
  const FormParameters& fp = slot().form;
  EXPECT_EQ(fp.next_field_number, 4);
  EXPECT_EQ(fp.atsay_count, 2);
  EXPECT_EQ(fp.prompt_count, 1);
  EXPECT_EQ(fp.field_count, 4);  // fields, memos, tickers and subforms
  EXPECT_EQ(fp.subform_count, 1);
  EXPECT_EQ(fp.memo_count, 1);
  EXPECT_EQ(fp.object_count, 7);
  // The data-entry order is the list order.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0].type, INTEGER);
  EXPECT_EQ(fields[1].type, STRING);
  EXPECT_EQ(fields[2].type, SUBFORM_FIELD);
  EXPECT_EQ(fields[3].type, MEMO_FIELD);
}

TEST_F(FormTest, TestingTwiceLeavesNoBufferAndTheSameScreen) {
  Field(2, 8, "INTEGER", "999", Prompt(2, 2, "Qty:"));
  Field(3, 8, "DATE", "99/99/99", Prompt(3, 2, "Day:"));
  Ticker(4, 8, 6, "XXXXXXXXXXXX", Prompt(4, 2, "Tape:"));
  Field(5, 8, "DCOMMA", "$99,999.99");
  vrefresh(EditWindow());
  ScreenPicture before = Picture();
  for (int round = 0; round < 2; ++round) {
    BufferLedger::install();
    feeder_calls = 0;
    fields.clear();
    RunTest();
    EXPECT_EQ(BufferLedger::allocations, 4) << "round " << round;
    EXPECT_TRUE(BufferLedger::live.empty()) << "round " << round;
    EXPECT_EQ(Differences(Picture(), before), "") << "round " << round;
  }
}

TEST_F(FormTest, BuffersAreSizedByTypeAndBound) {
  static std::vector<size_t> sizes;
  sizes.clear();
  gTestForm.allocate = [](size_t n) -> void* {
    sizes.push_back(n);
    return std::calloc(n, 1);
  };
  gTestForm.release = std::free;
  Field(1, 8, "INTEGER", "999");
  Field(2, 8, "LONG", "999999");
  Field(3, 8, "DOUBLE", "999.99");
  Field(4, 8, "STRING", "XXXXXX");
  Field(5, 8, "DATE", "99/99/99");
  Field(6, 8, "BOOLEAN", "X");
  Ticker(7, 8, 5, "XXXXXXXXXXXXXXX");
  RunTest();
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 4, 8, 7, 9, 2, 16}));
  for (const SeenField& f : fields) EXPECT_TRUE(f.has_data);
}

TEST_F(FormTest, TickerWithoutBufferIsReportedAndStillRuns) {
  Field(2, 8, "INTEGER", "999");
  Ticker(4, 8, 6, "XXXXXXXXXXXX");
  BufferLedger::install(2);  // the ticker's buffer
  RunTest();
  EXPECT_EQ(messages, (std::vector<std::string>{"Sorry, we seem to have run out of memory!"}));
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1].type, SUBFORM_FIELD);
  EXPECT_TRUE(BufferLedger::live.empty());
}

TEST_F(FormTest, FieldWithoutBufferIsReportedAndSkipped) {
  Field(2, 8, "INTEGER", "999");
  Field(4, 8, "STRING", "XXXX");
  BufferLedger::install(1);
  RunTest();
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Sorry, we seem to have run out of memory!", "Error in field definition"}));
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_FALSE(fields[0].flags & FF_SELECT);
  EXPECT_EQ(fields[1].type, STRING);
  EXPECT_TRUE(BufferLedger::live.empty());
}

TEST_F(FormTest, FormAttributesReplaceTheLibrarysForTheRunOnly) {
  FormParameters& fp = slot().form;
  fp.normal_prompt = 21;
  fp.selected_prompt = 22;
  fp.normal_field = 23;
  fp.selected_field = 24;
  fp.protected_field = 25;
  fp.alt_normal_prompt = 26;
  fp.alt_selected_prompt = 27;
  fp.alt_normal_field = 28;
  fp.alt_selected_field = 29;
  fp.alt_protected_field = 30;
  Field(2, 8, "INTEGER", "999");
  EntryAttributes before = kzentry.attributes;
  RunTest();
  ASSERT_EQ(feeder_calls > 0, true);
  EXPECT_EQ(std::vector<int16_t>(attributes_during.normal, attributes_during.normal + 5),
            (std::vector<int16_t>{21, 22, 23, 24, 25}));
  EXPECT_EQ(std::vector<int16_t>(attributes_during.alternate, attributes_during.alternate + 5),
            (std::vector<int16_t>{26, 27, 28, 29, 30}));
  EXPECT_EQ(std::memcmp(&kzentry.attributes, &before, sizeof before), 0);
}

TEST_F(FormTest, FieldFlagsComeFromTheDesignersRecord) {
  FormObject* f = Field(2, 8, "STRING", "XXXX");
  f->field->flags = FF_EDIT | FF_SELECT | FF_MANDATORY | FF_NOECHO | FF_ALTATTR | FF_REFRESH;
  FormObject* g = Field(4, 8, "INTEGER", "999");
  g->field->flags = FF_SELECT;  // visited, not typed into
  RunTest();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].flags & (FF_MANDATORY | FF_NOECHO | FF_ALTATTR | FF_REFRESH | FF_EDIT),
            FF_MANDATORY | FF_NOECHO | FF_ALTATTR | FF_REFRESH | FF_EDIT);
  EXPECT_FALSE(fields[1].flags & FF_EDIT);
}

// The test window as data entry starts: background text and atsays as
// painted, the library's own texts drawn by it (here: not at all).
TEST_F(FormTest, TestWindowShowsThePaintedCellsWithObjectsBlanked) {
  WindowParameters& wp = slot().window;
  wp.frame = 0;
  wp.shadow_direction = 0;
  wp.screen_row = 0;
  wp.screen_col = 0;
  wp.phys_rows = 25;
  wp.phys_cols = 80;
  slot().form.print_fixed = 0;
  slot().form.print_fields = 0;
  Background(10, 40, "Painted");
  Atsay(1, 2, "Order entry", 5);
  Field(2, 8, "INTEGER", "999");  // current: the field editor shows it
  Field(3, 8, "STRING", "XXXXXX", Prompt(3, 2, "Who:"));
  Subform(6, 4, {Item("STRING", 4, "XXX")});
  RunTest();
  ASSERT_GT(feeder_calls, 0);
  EXPECT_EQ(during.chars[10].substr(40, 7), "Painted");
  EXPECT_EQ(during.chars[1].substr(2, 11), "Order entry");
  EXPECT_EQ(Squeeze(during.chars[3].substr(0, 20)), "");
  EXPECT_EQ(during.chars[6].find("SUBFORM"), std::string::npos);
  // The designer's edit window still holds its objects.
  EXPECT_EQ(EditCells(3, 2, 4), "Who:");
  EXPECT_EQ(EditCells(6, 4, 7), "SUBFORM");
}

TEST_F(FormTest, TestWindowFollowsTheWindowParameters) {
  WindowParameters& wp = slot().window;
  wp.screen_row = 3;
  wp.screen_col = 10;
  wp.phys_rows = 10;
  wp.phys_cols = 50;
  wp.frame = 1;
  wp.titles[0] = "Orders";
  wp.title_just[0] = CENTERJUST;
  slot().form.screen_clear_char = '.';
  Field(2, 8, "INTEGER", "999", Prompt(2, 2, "Qty:"));
  RunTest();
  ASSERT_GT(feeder_calls, 0);
  // Frame one cell round the interior, the title centred on the top edge.
  EXPECT_EQ(static_cast<unsigned char>(during.chars[2][9]), 0xC9);
  EXPECT_NE(during.chars[2].find("Orders"), std::string::npos);
  EXPECT_EQ(during.chars[5].substr(12, 4), "Qty:");
  // The screen outside the window is the form's clear character.
  EXPECT_EQ(during.chars[20][5], '.');
  EXPECT_EQ(during.stacking.size(), 1u);
}

struct SizeCase {
  int log_rows, log_cols;
};

class WindowSizes : public FormTest, public ::testing::WithParamInterface<SizeCase> {};

// The form's logical window may differ from the edit window's size: only
// the block both have is copied.
TEST_P(WindowSizes, CopiesTheCommonBlockOnly) {
  WindowParameters& wp = slot().window;
  wp.log_rows = static_cast<int16_t>(GetParam().log_rows);
  wp.log_cols = static_cast<int16_t>(GetParam().log_cols);
  wp.phys_rows = static_cast<int16_t>(GetParam().log_rows < 8 ? GetParam().log_rows : 8);
  wp.phys_cols = static_cast<int16_t>(GetParam().log_cols < 30 ? GetParam().log_cols : 30);
  wp.first_row = wp.first_col = 0;
  Background(1, 1, "Corner");
  Background(24, 70, "FarEnd");
  Field(2, 8, "INTEGER", "999");
  Field(20, 60, "STRING", "XXXXXXXXXX", Prompt(20, 50, "Far:"));  // outside a smaller form
  ScreenPicture before = Picture();
  script = {'1', KEY_TAB, 'a', 'b', KEY_TAB, '2', KEY_TAB};
  RunTest();
  ASSERT_GT(feeder_calls, 0);
  EXPECT_NE(during.chars[2].find("Corner"), std::string::npos);
  EXPECT_EQ(Differences(Picture(), before), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizes,
                         ::testing::Values(SizeCase{10, 40}, SizeCase{30, 100}, SizeCase{25, 80}, SizeCase{3, 12}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) {
                           return "Rows" + std::to_string(i.param.log_rows) + "Cols" + std::to_string(i.param.log_cols);
                         });

TEST_F(FormTest, RefusedWindowParametersAreReported) {
  Field(2, 8, "INTEGER", "999");
  slot().window.phys_rows = 0;  // no physical window of no rows
  ScreenPicture before = Picture();
  RunTest();
  EXPECT_EQ(messages, (std::vector<std::string>{"Error on creating physical window"}));
  EXPECT_EQ(feeder_calls, 0);
  EXPECT_EQ(Differences(Picture(), before), "");
  slot().window.phys_rows = 10;
  slot().window.log_rows = 0;  // no logical window of no rows
  messages.clear();
  RunTest();
  EXPECT_EQ(messages, (std::vector<std::string>{"Error on creating logical window"}));
  EXPECT_EQ(Differences(Picture(), before), "");
}

TEST_F(FormTest, SubformOutlinesStayInTheEditWindowOnly) {
  settings().subform_outline = 1;
  WindowParameters& wp = slot().window;
  wp.frame = 0;
  wp.screen_row = 0;
  wp.screen_col = 0;
  wp.phys_rows = 25;
  wp.phys_cols = 80;
  FormObject* s = Subform(6, 4, {Item("STRING", 4, "XXX")});
  s->subform->header.options |= SO_HIDETITLE;
  // The outline as the editor draws it: a box one cell outside.
  for (int c = 3; c <= 34; ++c) {
    vputc(EditWindow(), 5, c, 1, 0xC4);
    vputc(EditWindow(), 10, c, 1, 0xC4);
  }
  ScreenPicture before = Picture();
  RunTest();
  settings().subform_outline = 0;
  ASSERT_GT(feeder_calls, 0);
  EXPECT_EQ(during.chars[5].find('\xC4'), std::string::npos);
  EXPECT_EQ(EditCells(5, 3, 2), "\xC4\xC4");
  EXPECT_EQ(Differences(Picture(), before), "");
}

TEST_F(FormTest, MemoWindowIsPutBackAsItWas) {
  FormObject* m = Memo(4, 9, 6);
  m->field->memo->wordwrap = 1;
  HWND mw = m->field->memo->window;
  vview(mw, 2, 10, 1, 2);
  std::vector<uint8_t> cells = vrecord(mw)->buffer;
  RunTest();
  WindowRecord* r = vrecord(mw);
  EXPECT_EQ(r->view_row, 1);
  EXPECT_EQ(r->view_col, 2);
  EXPECT_EQ(m->rel_row, 0);
  EXPECT_EQ(m->rel_column, 0);
  EXPECT_TRUE(r->options & WO_WORDWRAP);
  EXPECT_FALSE(r->options & WO_SHOWN);
  EXPECT_EQ(r->buffer, cells);
}

TEST_F(FormTest, DisabledItemDoesNothing) {
  Field(2, 8, "INTEGER", "999");
  MenuItem item{};
  item.flags = MI_PROTECTED;
  gLoop.demo_driven = true;
  gTestForm.demo_key_feeder = [](void*, TransactionRecord*) -> int {
    ++FormTest::feeder_calls;
    return KEY_ESC;
  };
  TestFormHandler()(&item);
  EXPECT_EQ(feeder_calls, 0);
  item.flags = 0;
  TestFormHandler()(&item);
  EXPECT_EQ(feeder_calls, 1);
}

// Keys typed into the running form reach its fields; nothing is kept.
TEST_F(FormTest, TypedValuesAreNotKept) {
  FormObject* f = Field(2, 8, "STRING", "XXXXXX", Prompt(2, 2, "Who:"));
  Field(4, 8, "DATE", "99/99/99");
  script = {'A', 'B', 'C', KEY_TAB, '1', '3', '3', '1', '9', '9', KEY_TAB};
  vrefresh(EditWindow());
  ScreenPicture before = Picture();
  RunTest();
  EXPECT_EQ(Differences(Picture(), before), "");
  EXPECT_GE(feeder_calls, 4);
  EXPECT_STREQ(f->field->display_text, "XXXXXX");
  EXPECT_EQ(EditCells(2, 8, 6), "XXXXXX");
}

}  // namespace

namespace {

TEST_F(FormTest, SubformTakesItsHeaderAndItems) {
  std::vector<SubformItemDetail> items = {Item("STRING", 9, "XXXXX", "Name"), Item("INTEGER", 16, "999", "Qty\nOrd")};
  items[0].seed = "ab";
  items[0].options = SI_SKIP | SI_SEED | SI_NOECHO;
  items[1].options = SI_MANDATORY | SI_RIGHTJUST;
  FormObject* o = Subform(5, 5, items);
  StoredSubform& h = o->subform->header;
  h.screen_rows = 7;  // two title lines, separator and frame leave two rows
  h.max_rows = 9;
  h.max_columns = 40;
  h.item_spacing = 4;  // the test lays items out by their own columns
  h.row_spaces = 1;
  h.window_attr = 31;
  h.frame_attr = 32;
  h.normal_attr = 33;
  h.selected_field_attr = 34;
  h.selected_line_attr = 35;
  h.protected_attr = 36;
  h.no_echo = '#';
  h.separator = '=';
  h.options = SO_FRAME | SO_SEPARATOR | SO_ROWNUMBERS | SO_TITLE_RIGHT | SO_TRUNCATE | (5 << 10);
  std::strcpy(o->subform->frame_string, DOUBLEFRAME);
  RunTest();
  ASSERT_EQ(fields.size(), 1u);
  const SeenSubform& s = fields[0].subform;
  EXPECT_EQ(fields[0].row, 5);
  EXPECT_EQ(fields[0].field_col, 5);
  EXPECT_EQ(s.screen_rows, 7);
  EXPECT_EQ(s.max_rows, 9);
  EXPECT_EQ(s.max_columns, 40);
  EXPECT_EQ(s.item_spacing, 0);
  EXPECT_EQ(s.row_spaces, 1);
  EXPECT_EQ((std::vector<int>{s.window_attr, s.frame_attr, s.normal_attr, s.selected_field_attr,
                              s.selected_line_attr, s.protected_attr}),
            (std::vector<int>{31, 32, 33, 34, 35, 36}));
  EXPECT_EQ(s.no_echo, '#');
  EXPECT_EQ(s.separator, '=');
  EXPECT_EQ(s.frame, DOUBLEFRAME);
  uint16_t shown = SO_FRAME | SO_SEPARATOR | SO_ROWNUMBERS | SO_TITLE_RIGHT | SO_TITLE_CENTRE | SO_TRUNCATE |
                   SO_HIDETITLE | SO_AUTOSIZE | SO_CURSORWRAP;
  EXPECT_EQ(s.options & shown, SO_FRAME | SO_SEPARATOR | SO_ROWNUMBERS | SO_TITLE_RIGHT | SO_TRUNCATE);
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_EQ(s.items[0].type, STRING);
  EXPECT_EQ(s.items[0].column, 4);  // relative to the subform
  EXPECT_EQ(s.items[0].seed, "ab");
  EXPECT_EQ(s.items[0].options & 0xF7, SI_SKIP | SI_SEED | SI_NOECHO);
  EXPECT_EQ(s.items[1].type, INTEGER);
  EXPECT_EQ(s.items[1].column, 11);
  EXPECT_EQ(s.items[1].title, "Qty\nOrd");
  EXPECT_EQ(s.items[1].options & 0xF7, SI_MANDATORY | SI_RIGHTJUST);
  // Ghost set: drawn into the test window before entry, the title's
  // bottom line under the frame's top and the second line.
  EXPECT_NE(during.chars[8].find("Name  Ord"), std::string::npos) << during.chars[8];
}

// A subform that is the only field the test can enter (the field beside
// it is of a type data entry refuses): F10 leaving the subform ends the
// test instead of bringing the cursor straight back into it.
TEST_F(FormTest, F10LeavingTheOnlyEnterableSubformEndsTheTest) {
  Field(2, 10, "DCOMMA", "$999,999.99");
  Subform(5, 5, {Item("STRING", 5, "XXXXX", "Name"), Item("INTEGER", 12, "999", "Qty")});
  script = {'a', KEY_F10};
  RunTest();
  EXPECT_EQ(messages, std::vector<std::string>{"Error in field definition"});
  EXPECT_EQ(feeder_calls, 2);
}

TEST_F(FormTest, TickerTakesTheFieldAttributesAndFlags) {
  FormParameters& fp = slot().form;
  fp.normal_field = 41;
  fp.selected_field = 42;
  fp.protected_field = 43;
  FormObject* k = Ticker(3, 9, 6, "ABCDEFGHIJKLMNOP", Prompt(3, 2, "Tape:"));
  k->field->flags |= FF_MANDATORY | FF_USEPREVIOUS;
  RunTest();
  ASSERT_EQ(fields.size(), 1u);
  const SeenField& f = fields[0];
  EXPECT_EQ(f.type, SUBFORM_FIELD);
  EXPECT_EQ(f.prompt, "Tape:");
  EXPECT_EQ(f.prompt_col, 2);
  EXPECT_EQ(f.field_col, 9);
  EXPECT_TRUE(f.flags & FF_MANDATORY);
  EXPECT_TRUE(f.flags & FF_USEPREVIOUS);
  EXPECT_EQ(f.subform.normal_attr, 41);
  EXPECT_EQ(f.subform.selected_field_attr, 42);
  EXPECT_EQ(f.subform.protected_attr, 43);
  ASSERT_EQ(f.subform.items.size(), 1u);
  EXPECT_EQ(f.subform.items[0].width, 16);
  // Drawn into the test window: six cells of its text merged with its
  // picture (A is an input position, the other letters stand as they are).
  EXPECT_NE(during.chars[4].find("Tape:   BCDEF "), std::string::npos) << during.chars[4];
}

}  // namespace

namespace {

// A subform too small for its frame and titles is skipped with a message
// that names it, and the rest of the form is tested, a sound subform too.
// Data entry keeps one title line even when no item has a title.
struct SmallSubformCase {
  const char* name;
  const char* title;
  uint16_t options;  // besides Frame
  int screen_rows, needed;
};

class SmallSubform : public FormTest, public ::testing::WithParamInterface<SmallSubformCase> {};

TEST_P(SmallSubform, IsReportedAndTheRestTested) {
  const SmallSubformCase& c = GetParam();
  FormObject* small = Subform(2, 5, {Item("STRING", 5, "XXXXX", c.title)});
  small->subform->header.options |= c.options;
  small->subform->header.screen_rows = static_cast<int16_t>(c.screen_rows);
  std::strcpy(small->subform->name, "Orders");
  Field(10, 10, "STRING", "XXXXX");
  Subform(12, 5, {Item("STRING", 5, "XXXXX", "Name")});
  RunTest();
  EXPECT_EQ(messages, std::vector<std::string>{"Error - subform 'Orders' needs " + std::to_string(c.needed) +
                                               " screen rows; it is not tested"});
  // Data entry ran, from the field on.
  ASSERT_GE(feeder_calls, 1);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_FALSE(fields[0].has_data);  // left out
  EXPECT_EQ(small->test_object, nullptr);
  EXPECT_EQ(fields[1].type, STRING);
  EXPECT_EQ(fields[2].type, SUBFORM_FIELD);
  EXPECT_TRUE(fields[2].has_data);
  EXPECT_EQ(fields[2].subform.screen_rows, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallSubform,
    ::testing::Values(SmallSubformCase{"TwoTitleLinesAndSeparator", "Name\nLast", SO_SEPARATOR, 5, 6},
                      SmallSubformCase{"NoTitles", "", 0, 3, 4}),
    [](const ::testing::TestParamInfo<SmallSubformCase>& i) { return std::string(i.param.name); });

}  // namespace
