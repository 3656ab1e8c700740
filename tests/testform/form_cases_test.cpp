// A table of small forms: the message each one yields or the transaction
// it runs as, and the designer's screen unchanged afterwards.
#include <functional>

#include "designer/editor/test_form.h"
#include "tests/testform/form_fixture.h"

namespace {

// Stands in a case's types for a field that came through without data or without FF_SELECT, so a
// refused field still holds its place in the list.
constexpr int kUndefined = 0;

// One row of the table. The messages are compared as a whole list, so their number and order count
// too; types and labels are looked at only when runs is true.
struct FormCase {
  const char* name;
  std::function<void(FormTest&)> build;
  std::vector<std::string> messages;
  bool runs;                 // data entry read keys
  std::vector<int> types;    // type of each field; kUndefined for none
  // The default lets a row leave labels out, which then demands that the run showed none.
  std::vector<std::string> labels = {};
};

// The lambda runs long after this call has returned, so it captures both pointers by value; they
// must point at text that lives on, such as literals. The prompt is built as an argument of Field
// and so comes first in the object list.
std::function<void(FormTest&)> typed_pair(const char* type, const char* picture) {
  return [=](FormTest& t) { t.Field(2, 8, type, picture, t.Prompt(2, 2, "Val:")); };
}

const FormCase kCases[] = {
    {"EmptyForm", [](FormTest&) {}, {"No data entry fields in form"}, false, {}},
    {"PromptAndAtsayOnly",
     [](FormTest& t) {
       t.Prompt(2, 2, "Name:");
       t.Atsay(4, 2, "Hello", 5);
     },
     {"No data entry fields in form"}, false, {}},
    {"PromptWithoutField",
     [](FormTest& t) {
       // The prompt is not handed to Field, so the two share neither number nor record. A field
       // elsewhere on the form does not spare the lone prompt its error.
       t.Prompt(2, 2, "Name:");
       t.Field(5, 10, "INTEGER", "999");
     },
     {"Error - prompt 'Name:' with no associated field"}, false, {}},
    {"PairOnDifferentRows",
     [](FormTest& t) { t.Field(3, 8, "INTEGER", "999", t.Prompt(3, 2, "Qty:"))->row = 4; },
     {"Error - prompt and field in pair must reside on same row"}, false, {}},
    {"MemoPairOnDifferentRows",
     [](FormTest& t) { t.Memo(3, 9, 6, t.Prompt(3, 2, "Notes:"))->row = 5; },
     {"Error - prompt and memo field in pair must reside on same row"}, false, {}},
    {"TickerPairOnDifferentRows",
     [](FormTest& t) { t.Ticker(3, 8, 10, "XXXXXXXXXXXXXXXXXXXX", t.Prompt(3, 2, "Tape:"))->row = 6; },
     {"Error - prompt and ticker field in pair must reside on same row"}, false, {}},
    {"Integer", typed_pair("INTEGER", "99999"), {}, true, {INTEGER}},
    {"Long", typed_pair("LONG", "999999"), {}, true, {LONG}},
    {"Comma", typed_pair("COMMA", "99,999.99"), {}, true, {COMMA}},
    {"Dollar", typed_pair("DOLLAR", "$9999.99"), {}, true, {DOLLAR}},
    {"Unsigned", typed_pair("UNSIGNED", "9999"), {}, true, {UNSIGNED}},
    {"Ulong", typed_pair("ULONG", "999999"), {}, true, {ULONG}},
    {"Double", typed_pair("DOUBLE", "9999.99"), {}, true, {DOUBLE}},
    {"String", typed_pair("STRING", "XXXXXXXX"), {}, true, {STRING}},
    {"Date", typed_pair("DATE", "99/99/99"), {}, true, {DATE}},
    {"Time", typed_pair("TIME", "99:99:99"), {}, true, {TIME}},
    {"Boolean", typed_pair("BOOLEAN", "X"), {}, true, {BOOLEAN}},
    {"UnknownTypeNameIsString", typed_pair("CURRENCY", "XXXX"), {}, true, {STRING}},
    {"RefusedTypeDcomma",
     [](FormTest& t) {
       // A refused type costs one message but not the run: the field stays in the transaction as
       // kUndefined and the INTEGER after it is still entered.
       t.Field(2, 10, "DCOMMA", "$999,999.99");
       t.Field(4, 10, "INTEGER", "999");
     },
     {"Error in field definition"}, true, {kUndefined, INTEGER}},
    {"RefusedTypesDdollarDdecimal",
     [](FormTest& t) {
       // Two refused fields give the same message twice, and the STRING between them keeps its
       // place in the middle.
       t.Field(2, 10, "DDOLLAR", "$9999.99", t.Prompt(2, 2, "Amt:"));
       t.Field(3, 10, "STRING", "XXXX");
       t.Field(4, 10, "DDECIMAL", "999.999");
     },
     {"Error in field definition", "Error in field definition"}, true, {kUndefined, STRING, kUndefined}},
    {"Memo",
     [](FormTest& t) {
       t.Field(2, 8, "INTEGER", "999", t.Prompt(2, 2, "No.:"));
       t.Memo(4, 9, 6, t.Prompt(4, 2, "Notes:"));
     },
     {}, true, {INTEGER, MEMO_FIELD}},
    {"MemoWithoutWindow",
     [](FormTest& t) {
       FormObject* m = t.Memo(4, 9, 6);
       // The window goes first, while the record still has its handle; clearing the handle then
       // leaves the memo with no window to show.
       vdelete(m->field->memo->window, 0);
       m->field->memo->window = 0;
       t.Field(2, 8, "INTEGER", "999");
     },
     {"Error in memo field definition"}, true, {kUndefined, INTEGER}},
    {"Ticker", [](FormTest& t) { t.Ticker(2, 8, 10, "XXXXXXXXXXXXXXXXXXXX", t.Prompt(2, 2, "Tape:")); }, {}, true,
     {SUBFORM_FIELD}},
    {"TickerNoWiderThanItsPlace",
     [](FormTest& t) {
       // The limit case: ten characters in a place of ten are refused, while the Ticker case above
       // runs with twenty in ten.
       t.Ticker(2, 8, 10, "XXXXXXXXXX");
       t.Field(4, 8, "INTEGER", "999");
     },
     {"Error in ticker field definition"}, true, {kUndefined, INTEGER}},
    {"Subform",
     [](FormTest& t) {
       t.Field(2, 8, "INTEGER", "999", t.Prompt(2, 2, "No.:"));
       // Item columns count from the form's left edge, not the subform's: with the subform at
       // column 5, items at 5 and 12 stand at 0 and 7 inside it.
       t.Subform(5, 5, {FormTest::Item("STRING", 5, "XXXXX", "Name"), FormTest::Item("INTEGER", 12, "999", "Qty")});
     },
     {}, true, {INTEGER, SUBFORM_FIELD}},
    {"OnlySubforms",
     [](FormTest& t) {
       // Subforms alone count as data entry fields, so this form runs without the message that
       // EmptyForm gets.
       t.Subform(3, 5, {FormTest::Item("STRING", 5, "XXXXX", "Name")});
       t.Subform(10, 5, {FormTest::Item("INTEGER", 5, "999", "Qty")});
     },
     {}, true, {SUBFORM_FIELD, SUBFORM_FIELD}},
    {"SubformWithRefusedItemType",
     [](FormTest& t) {
       // One refused item takes the whole subform with it, although its STRING item is of an
       // accepted type.
       t.Subform(5, 5, {FormTest::Item("STRING", 5, "XXXXX"), FormTest::Item("DDOLLAR", 12, "$999.99")});
       t.Field(2, 8, "INTEGER", "999");
     },
     {"Error in defining subform item"}, true, {kUndefined, INTEGER}},
    {"SubformTooTall",
     [](FormTest& t) {
       // Subform fills in a header with 4 screen rows; setting them to 0 afterwards is what gets
       // the header refused.
       t.Subform(5, 5, {FormTest::Item("STRING", 5, "XXXXX")})->subform->header.screen_rows = 0;
       t.Field(2, 8, "INTEGER", "999");
     },
     {"Error in subform header definition"}, true, {kUndefined, INTEGER}},
    {"Atsay",
     [](FormTest& t) {
       // Only the atsay is expected among the labels; the prompt "Who:" travels with its field
       // instead.
       t.Atsay(1, 2, "Order entry", 5);
       t.Field(3, 8, "STRING", "XXXXXX", t.Prompt(3, 2, "Who:"));
     },
     {}, true, {STRING}, {"Order entry"}},
};

class FormCases : public FormTest, public ::testing::WithParamInterface<FormCase> {};

// The form is built and pictured, run once, and pictured again. Whatever the case yields, the
// designer must look the same afterwards, down to window order and cursors.
TEST_P(FormCases, YieldsItsMessageOrTransactionAndRestoresTheDesigner) {
  const FormCase& c = GetParam();
  c.build(*this);
  // Brings the painted objects to the screen before the first picture, so that a refresh during
  // the run does not count as a change.
  vrefresh(EditWindow());
  ScreenPicture before = Picture();
  RunTest();
  EXPECT_EQ(messages, c.messages);
  // The feeder is asked for keys only once data entry is under way, so no calls means the form was
  // turned away first.
  EXPECT_EQ(feeder_calls > 0, c.runs);
  if (c.runs) {
    std::vector<int> types;
    // A type counts only when the field has both data and FF_SELECT. For RefusedTypeDcomma this
    // gives kUndefined, then INTEGER.
    for (const SeenField& f : fields) types.push_back(f.has_data && (f.flags & FF_SELECT) ? f.type : kUndefined);
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(labels, c.labels);
  }
  // Compared member by member rather than with ==, so a failure names the part that differs.
  ScreenPicture after = Picture();
  EXPECT_EQ(after.chars, before.chars);
  EXPECT_EQ(after.colours, before.colours);
  EXPECT_EQ(after.stacking, before.stacking);
  EXPECT_EQ(after.current, before.current);
  EXPECT_EQ(after.cursor_row, before.cursor_row);
  EXPECT_EQ(after.cursor_col, before.cursor_col);
  EXPECT_EQ(after.edit_cursor_row, before.edit_cursor_row);
  EXPECT_EQ(after.edit_cursor_col, before.edit_cursor_col);
  EXPECT_EQ(after.view_row, before.view_row);
  EXPECT_EQ(after.view_col, before.view_col);
  // No library record is left on the objects.
  for (FormObject* o = slot().objects; o;) {
    EXPECT_EQ(o->test_object, nullptr);
    // The list is circular: coming back to the head ends the walk, and an empty form never enters
    // it.
    o = o->next == slot().objects ? nullptr : o->next;
  }
}

// The row's name becomes part of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, FormCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormCase>& i) { return std::string(i.param.name); });

}  // namespace
