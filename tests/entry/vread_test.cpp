// vread over the headless screen: acceptance, abandon and restore, checks
// and hooks, leaving refusals, Use External and display.
#include <cstring>

#include "casement/input.h"
#include "tests/entry/entry_fixture.h"
#include "tests/support/designer_run.h"

namespace {

using Exhausted = plat::Headless::InputExhausted;

// Runs whole transactions through vread and checks the variables, the fields visited, the screen
// and the bell. Input is queued before Read, and running out of it throws, so a script must end
// with a key that accepts or abandons. Here fields 0 and 2 are not defined and field 1 is skipped,
// so nothing can be entered.
TEST_F(EntryTest, AllSkipTransactionReturnsAtOnce) {
  Make(3);
  int16_t a = 0;
  DefineField(tr, 1, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &a, 0);
  tr->fields[1].flags |= FF_SKIP;
  EXPECT_EQ(Read(tr), 0);  // no key typed: it would throw when waiting
  EXPECT_TRUE(visits.empty());
}

TEST_F(EntryTest, SingleFieldEnterAccepts) {
  Make(1);
  // The old value shows that an ordinary field starts empty: 9 is replaced by 123, not edited.
  int16_t v = 9;
  DefineField(tr, 0, INTEGER, 1, 0, "Count:", -1, 5, nullptr, &v, 0);
  // With a single field Enter accepts the transaction; with more it moves to the next field.
  Text("123\r");
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(v, 123);
  EXPECT_EQ(tr->last_key, KEY_ENTER);
  EXPECT_EQ(_kzerror, 0);
}

// The wheel does nothing in data entry: the view stays, the fields take
// the keys as they come.
TEST_F(EntryTest, WheelDoesNothing) {
  MakeWindow(30, 60, 10, 60);
  Make(2);
  int16_t a = 0, b = 0;
  DefineField(tr, 0, INTEGER, 0, 0, "A", -1, 5, nullptr, &a, 0);
  DefineField(tr, 1, INTEGER, 5, 0, "B", -1, 5, nullptr, &b, 0);
  for (int notches : {1, 1, 1, -1, 3}) screen->queue_mouse(5, 10, 0, notches);
  Text("7\r8");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
  EXPECT_EQ(vrecord(window)->view_row, 0);
}

TEST_F(EntryTest, SingleFieldEscAbandons) {
  Make(1);
  int16_t v = 9;
  DefineField(tr, 0, INTEGER, 1, 0, nullptr, 0, 5, nullptr, &v, 0);
  Text("123");
  Keys({KEY_ESC});
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  EXPECT_EQ(v, 9);
}

TEST_F(EntryTest, CtrlEnterAcceptsAndEnterMovesOn) {
  Make(2);
  int32_t a = 0;
  // One byte longer than the field, for the terminator. It needs no starting value because
  // accepting writes it.
  char s[11];
  DefineField(tr, 0, LONG, 0, 0, "A", -1, 6, nullptr, &a, 0);
  DefineField(tr, 1, STRING, 1, 0, "S", -1, 10, nullptr, s, 0);
  Text("-42\rhello");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, -42);
  EXPECT_STREQ(s, "hello");
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
}

TEST_F(EntryTest, AbandonRestoresEveryVariable) {
  Make(6);
  // The starting values differ, so a value restored into the wrong variable would show.
  int16_t i = 11;
  uint16_t u = 12;
  int32_t l = 13;
  double d = 1.5;
  char s[6] = "abc";
  int16_t b = 1;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 4, nullptr, &i, 0);
  DefineField(tr, 1, UNSIGNED, 1, 0, nullptr, 0, 4, nullptr, &u, 0);
  DefineField(tr, 2, LONG, 2, 0, nullptr, 0, 4, nullptr, &l, 0);
  DefineField(tr, 3, DOUBLE, 3, 0, nullptr, 0, 4, "99.9", &d, 0);
  DefineField(tr, 4, STRING, 4, 0, nullptr, 0, 5, nullptr, s, 0);
  DefineField(tr, 5, BOOLEAN, 5, 0, nullptr, 0, 1, nullptr, &b, 0);
  tr->fields[0].flags |= FF_EXTERNAL;  // one starts from its value, the others empty
  // Each field is filled and left with Tab before Esc, so the typed values have passed the leaving
  // checks by the time the transaction is abandoned.
  Text("99\t98\t97\t2.5\txyz\tn\t");
  Keys({KEY_ESC});
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  EXPECT_EQ(i, 11);
  EXPECT_EQ(u, 12);
  EXPECT_EQ(l, 13);
  EXPECT_DOUBLE_EQ(d, 1.5);
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(b, 1);
}

TEST_F(EntryTest, AcceptedValuesOfEveryType) {
  Make(6);
  int16_t i = 0;
  uint16_t u = 0;
  int32_t c = 0;
  double d = 0;
  char date[9];
  int16_t b = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 6, nullptr, &i, 0);
  DefineField(tr, 1, UNSIGNED, 1, 0, nullptr, 0, 5, nullptr, &u, 0);
  DefineField(tr, 2, COMMA, 2, 0, nullptr, 0, 9, nullptr, &c, 0);
  // The picture is given because the default one for DOUBLE has no point, and so no fixed
  // fraction.
  DefineField(tr, 3, DOUBLE, 3, 0, nullptr, 0, 6, "999.99", &d, 0);
  DefineField(tr, 4, DATE, 4, 0, nullptr, 0, 8, nullptr, date, 0);
  DefineField(tr, 5, BOOLEAN, 5, 0, nullptr, 0, 1, nullptr, &b, 0);
  // 65535 is the largest value the UNSIGNED variable holds. The date is typed without slashes, yet
  // stored with them, since its last DefineField argument is 0.
  Text("-300\t65535\t12.34\t3.25\t022992\ty");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(i, -300);
  EXPECT_EQ(u, 65535);
  // COMMA values are whole hundredths, so 12.34 is stored as 1234.
  EXPECT_EQ(c, 1234);
  EXPECT_DOUBLE_EQ(d, 3.25);
  EXPECT_STREQ(date, "02/29/92");
  EXPECT_EQ(b, 1);
  EXPECT_EQ(Shown(2, 0, 9), "    12.34");
}

struct RangeCase {
  int type;
  const char* typed;
};

class LeavingRefusal : public EntryTest, public ::testing::WithParamInterface<RangeCase> {};

// A value that does not fit its variable keeps the cursor, with the bell
// alone when the library is asked not to say it.
TEST_P(LeavingRefusal, KeepsCursorAndBeeps) {
  kzentry.say_refusals = false;
  Make(2);
  // Raw bytes serve every type in the table, and eight are enough for the widest.
  unsigned char var[8] = {};
  int16_t other = 0;
  // A width of 11 takes every digit of the rows, so it is the variable's range that refuses the
  // value, not a full picture.
  DefineField(tr, 0, GetParam().type, 0, 0, nullptr, 0, 11, nullptr, var, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &other, 0);
  Text(GetParam().typed);
  Keys({KEY_TAB, 0x0B});  // refused; Ctrl-K empties
  Text("7\t1");
  Keys({KEY_CTRL_ENTER});
  // Taken before the run, so that only the bells of this Read count.
  const int beeps = screen->beeps();
  EXPECT_EQ(Read(tr), 0);
  EXPECT_GE(screen->beeps() - beeps, 1);
  // The refused Tab adds no visit: field 0 is listed once although it was left at the second
  // attempt.
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
  // Reads the lowest byte, which comes first on a little-endian machine, so one check fits 16-bit
  // and 32-bit variables.
  EXPECT_EQ(var[0], 7);
}

// Each value lies just outside what its type can hold in kind: -40000 is below -32768, 70000 above
// 65535, and 5000000000 above both 32-bit ranges.
INSTANTIATE_TEST_SUITE_P(Types, LeavingRefusal,
                         ::testing::Values(RangeCase{INTEGER, "99999"}, RangeCase{INTEGER, "-40000"},
                                           RangeCase{UNSIGNED, "70000"}, RangeCase{LONG, "5000000000"},
                                           RangeCase{ULONG, "5000000000"}));

TEST_F(EntryTest, DateFailingTheStandardCheckKeepsCursor) {
  Make(2);
  char date[9] = "";
  int16_t other = 0;
  DefineField(tr, 0, DATE, 0, 0, nullptr, 0, 8, nullptr, date, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &other, 0);
  EXPECT_EQ(tr->field_validation, ::DateTimeCheck);  // the library's, not a test's of that name
  CountMessages("Not a valid date");
  Text("022993\t");  // 29 February 93 is refused, and Enter leaves the message
  // Enter answers the message; Ctrl-K (0x0B) then empties the field, so the second date starts
  // clean.
  Keys({KEY_ENTER, 0x0B});
  // 1992 is a leap year, so the same day that was refused for 93 now passes.
  Text("022992\t");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(date, "02/29/92");
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
  EXPECT_EQ(messages, 1);
}

TEST_F(EntryTest, MandatoryFieldStopsTheFinish) {
  Make(3);
  int16_t a = 0, b = 0, c = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &a, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &b, 0);
  DefineField(tr, 2, INTEGER, 2, 0, nullptr, 0, 3, nullptr, &c, 0);
  tr->fields[2].flags |= FF_MANDATORY;
  CountMessages("This field must be filled in");
  Keys({KEY_CTRL_ENTER, KEY_ENTER});  // goes to field 2 instead of finishing, and says why
  Keys({KEY_TAB, KEY_ENTER});         // a blank Mandatory field keeps the cursor
  Text("5");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(c, 5);
  // Ctrl-Enter jumps from field 0 straight to the Mandatory one, so field 1 is not visited.
  EXPECT_EQ(visits, (std::vector<int>{0, 2}));
  // One message comes from the early finish and one from the Tab on the blank field; each needed
  // its own Enter in the script.
  EXPECT_EQ(messages, 2);
}

TEST_F(EntryTest, AutoSkipLeavesAFullField) {
  Make(2);
  char a[3], b[3];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 2, nullptr, a, 0);
  DefineField(tr, 1, STRING, 1, 0, nullptr, 0, 2, nullptr, b, 0);
  tr->options |= TO_AUTOSKIP;
  // No Tab is typed: "b" fills the first field, so "c" already goes to the second.
  Text("abcd");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(a, "ab");
  EXPECT_STREQ(b, "cd");
}

// The hooks are plain functions without access to the fixture, so they write through this pointer.
// A test must set it before any of them runs.
std::vector<std::string>* g_calls = nullptr;
// For Validate and Accept 1 means pass and 0 refuse, unlike the entry check, where 0 lets the run
// go on.
int g_valid = 1;
int g_accept = 1;
int Log(TransactionRecord*, const char* what, int result) {
  g_calls->push_back(what);
  return result;
}
int EntryCheck(TransactionRecord* t) { return Log(t, "entry", 0); }
int FieldEntry(TransactionRecord* t) { return Log(t, "field", 0); }
int Validate(TransactionRecord* t) { return Log(t, "validate", g_valid); }
int Valid(TransactionRecord* t) { return Log(t, "valid", 0); }
int Invalid(TransactionRecord* t) {
  g_valid = 1;  // the next attempt passes
  return Log(t, "invalid", 0);
}
int Accept(TransactionRecord* t) {
  // The result is read before the reset, so a refusal set by the test happens once and the next
  // attempt is accepted.
  int r = g_accept;
  g_accept = 1;
  return Log(t, "accept", r);
}
int Accepted(TransactionRecord* t) { return Log(t, "accepted", 0); }
int After(TransactionRecord* t) { return Log(t, "after", 0); }
int Refused(TransactionRecord* t) { return Log(t, "refused", 0); }

TEST_F(EntryTest, ChecksAndHooksRunInOrder) {
  g_calls = &calls;
  g_valid = 0;
  g_accept = 0;
  MakeWindow();
  tr = NewTransaction(1, 0, EntryCheck, Validate, Accept, nullptr);
  tr->field_entry_check = FieldEntry;
  tr->field_valid_hook = Valid;
  tr->field_invalid_hook = Invalid;
  tr->accepted_hook = Accepted;
  tr->after_accept_hook = After;
  tr->refused_hook = Refused;
  int16_t v = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0);
  // Each Enter makes one attempt. The first fails validation, the second passes it but is refused
  // by accept, and the third goes through.
  Text("1\r\r\r");
  EXPECT_EQ(Read(tr), 0);
  // After the refused accept the field is entered again, so "field" and "validate" appear once
  // more, while "entry" runs only at the start.
  EXPECT_EQ(calls, (std::vector<std::string>{"entry", "field", "validate", "invalid", "validate",
                                             "valid", "accept", "refused", "field", "validate",
                                             "valid", "accept", "accepted", "after"}));
}

// A result other than 0 from the entry check ends the run before any field is prepared.
int RefuseEntry(TransactionRecord*) { return 1; }

TEST_F(EntryTest, EntryCheckRefusalEndsAtOnce) {
  MakeWindow();
  tr = NewTransaction(1, 0, RefuseEntry, nullptr, nullptr, nullptr);
  int16_t v = 4;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0);
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  EXPECT_EQ(v, 4);  // nothing was prepared
}

TEST_F(EntryTest, AbandonedTransactionRunsAgain) {
  Make(2);
  int16_t a = 0, b = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &a, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &b, 0);
  Keys({KEY_ESC});
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  // The flag is still set when the second Read starts, and that run must work all the same.
  EXPECT_TRUE(tr->options & TO_REFUSED);
  Text("8");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, 8);
}

TEST_F(EntryTest, CurrentFieldPastEveryEnterableWrapsToTheFirst) {
  Make(3);
  int16_t a = 0, b = 0, c = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &a, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &b, 0);
  DefineField(tr, 2, INTEGER, 2, 0, nullptr, 0, 3, nullptr, &c, 0);
  tr->fields[2].flags |= FF_SKIP;
  // The run is asked to start on a skipped last field. No field after it can be entered, so the
  // search goes on from field 0.
  tr->current_field = 2;
  Text("6");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, 6);
}

TEST_F(EntryTest, UseExternalShowsValueAndKeepsUneditedWideValue) {
  Make(2);
  int32_t price = 12345;
  int32_t wide = 1234567;
  DefineField(tr, 0, DOLLAR, 0, 0, "Price:", -1, 8, nullptr, &price, 0);
  // Three positions cannot show seven digits, so the shown text and the variable differ from the
  // start. Converting the text back would store 123.
  DefineField(tr, 1, LONG, 1, 0, nullptr, 0, 3, nullptr, &wide, 0);
  tr->fields[0].flags |= FF_EXTERNAL;
  tr->fields[1].flags |= FF_EXTERNAL;
  // Both fields are passed without an edit, which is what lets the wide value survive the accept.
  Keys({KEY_TAB, KEY_TAB});
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  // The label takes columns 0 to 5 and one is left free, so a field placed with -1 starts at
  // column 7.
  EXPECT_EQ(Shown(0, 7, 8), "$$123.45");
  EXPECT_EQ(Shown(1, 0, 3), "123");
  EXPECT_EQ(price, 12345);
  EXPECT_EQ(wide, 1234567);  // shown cut, never written back cut
}

TEST_F(EntryTest, UsePreviousKeepsTextBetweenRuns) {
  Make(1);
  char s[6];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 5, nullptr, s, 0);
  tr->fields[0].flags |= FF_USEPREVIOUS;
  Text("abc\r");
  EXPECT_EQ(Read(tr), 0);
  Keys({KEY_RIGHT});  // edit the kept text instead of replacing it
  // The kept text is "abc" and Right has moved to position 1, so "X" overwrites the "b".
  Text("X\r");
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(s, "aXc");
}

TEST_F(EntryTest, UsePreviousTextRestoredOnAbandon) {
  Make(1);
  char s[6];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 5, nullptr, s, 0);
  tr->fields[0].flags |= FF_USEPREVIOUS;
  Text("abc\r");
  EXPECT_EQ(Read(tr), 0);
  // The first typed character replaces the kept text, so Esc has to bring back all of "abc", not
  // just undo an edit.
  Text("zz");
  Keys({KEY_ESC});
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  // Checks the field's own text, since that is what the next run would start from.
  EXPECT_STREQ(tr->fields[0].text, "abc");
}

TEST_F(EntryTest, FieldsWithoutDataAreLeftAlone) {
  Make(3);
  int16_t a = 0, c = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &a, 0);
  DefineField(tr, 2, INTEGER, 2, 0, nullptr, 0, 3, nullptr, &c, 0);
  // Field 1 was not defined at all, while field 2 was and then lost its variable.
  tr->fields[2].data = nullptr;  // an application cleared it
  Text("1\t2");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, 1);
  // Field 2 still takes keys without a variable; the undefined field 1 is passed over.
  EXPECT_EQ(visits, (std::vector<int>{0, 2}));
}

TEST_F(EntryTest, LabelsPromptsAndProtectedFields) {
  Make(2, 1);
  int16_t a = 5, b = 0;
  SetLabel(tr, 0, 0, 20, 2, "Title");
  DefineField(tr, 0, INTEGER, 1, 2, "One", -1, 3, nullptr, &a, 0);
  // Here the label's column is the automatic one: it ends one column before the field, so "Two"
  // starts at 10 - 1 - 3 = 6.
  DefineField(tr, 1, INTEGER, 2, -1, "Two", 10, 3, nullptr, &b, 0);
  tr->fields[0].flags |= FF_EXTERNAL;
  // The complement is computed as an int, so it is cast back to the width of the flags.
  tr->fields[0].flags &= static_cast<uint16_t>(~FF_EDIT);
  Text("9");  // refused: field 0 cannot be typed into
  Keys({KEY_TAB, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(Shown(0, 20, 5), "Title");
  EXPECT_EQ(Shown(1, 2, 3), "One");
  EXPECT_EQ(Shown(1, 6, 3), "5  ");
  EXPECT_EQ(Shown(2, 6, 3), "Two");
  EXPECT_EQ(a, 5);
  // The refused "9" is the one bell; moving on and accepting are silent.
  EXPECT_EQ(screen->beeps(), 1);
}

TEST_F(EntryTest, ReleaseFlagFreesTheTransaction) {
  Make(1);
  int16_t v = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0);
  Text("3\r");
  // The transaction must not be used after this call. Only the test's own variable is read below.
  EXPECT_EQ(Read(tr, 1), 0);  // the sanitizer build proves nothing leaks
  EXPECT_EQ(v, 3);
}

TEST_F(EntryTest, BadArguments) {
  EXPECT_EQ(NewTransaction(0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_EQ(NewTransaction(1, -1, nullptr, nullptr, nullptr, nullptr), nullptr);
  Make(1);
  int16_t v;
  // Neither 0, 18 nor the three types named here can be given to a field.
  for (int type : {0, int(DCOMMA), int(DDOLLAR), int(DDECIMAL), 18})
    EXPECT_EQ(DefineField(tr, 0, type, 0, 0, nullptr, 0, 3, nullptr, &v, 0), KZ_BADARG) << type;
  EXPECT_EQ(DefineField(tr, 1, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0), KZ_BADARG);
  EXPECT_EQ(DefineField(tr, 0, INTEGER, -1, 0, nullptr, 0, 3, nullptr, &v, 0), KZ_BADARG);
  // -1 is a proper column, meaning automatic placement, so the first refused value is -2.
  EXPECT_EQ(DefineField(tr, 0, INTEGER, 0, -2, nullptr, 0, 3, nullptr, &v, 0), KZ_BADARG);
  EXPECT_EQ(DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, nullptr, 0), KZ_BADARG);
  EXPECT_EQ(SetLabel(tr, 0, 0, 0, 1, "x"), KZ_BADARG);  // no labels
  EXPECT_EQ(vread(nullptr, window, 0), KZ_BADARG);
  EXPECT_EQ(vread(tr, 77, 0), KZ_BADARG);
}

TEST_F(EntryTest, CommaWidthElevenGetsTwelve) {
  Make(1);
  int32_t v = 0;
  DefineField(tr, 0, COMMA, 0, 0, nullptr, 0, 11, nullptr, &v, 0);
  // The nine digits fill every input position of "9,999,999.99", and the result still fits a
  // 32-bit variable.
  Text("1234567.89\r");
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(tr->fields[0].width, 12);
  EXPECT_EQ(v, 123456789);
}

TEST_F(EntryTest, NoEchoShowsTheNoEchoCharacter) {
  Make(1);
  char s[5];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 4, nullptr, s, 0);
  tr->fields[0].flags |= FF_NOECHO;
  tr->no_echo = '*';
  Text("ab\r");
  EXPECT_EQ(Read(tr), 0);
  // The two positions left empty show the character too, so the screen does not tell how much was
  // typed.
  EXPECT_EQ(Shown(0, 0, 4), "****");
  EXPECT_STREQ(s, "ab");
}

TEST_F(EntryTest, StripPictureStoresInputCharactersOnly) {
  Make(2);
  // Sized for the input characters plus the terminator: six for the date and four for the code,
  // without slashes or dash.
  char date[7], code[5];
  DefineField(tr, 0, DATE, 0, 0, nullptr, 0, 8, nullptr, date, 1);
  // A width of 0 is accepted here because the picture is given.
  DefineField(tr, 1, STRING, 1, 0, nullptr, 0, 0, "XX-XX", code, 1);
  Text("123199\tabcd");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(date, "123199");
  EXPECT_STREQ(code, "abcd");
}

// A scripted input routine: keys, and -15 for a click at the screen cell
// given by the next two entries. It counts the keys read while g_script_watch
// is on the screen.
std::vector<int> g_script;
// The script's position outlives a test, so each test that sets a script has to put it back to 0.
size_t g_at = 0;
std::string g_script_watch;
int g_script_seen = 0;
int Scripted(void*, TransactionRecord*) {
  // The screen is looked at before each key is taken, so the count tells how many reads happened
  // while the text was up.
  if (!g_script_watch.empty() && ScreenContains(static_cast<plat::Headless&>(plat::backend()), g_script_watch)) ++g_script_seen;
  // Ends the test as the headless keyboard would, instead of reading past the script or waiting.
  if (g_at >= g_script.size()) throw plat::Headless::InputExhausted();
  int k = g_script[g_at++];
  EventRecord& ev = vevent();
  if (k == EVT_MOUSE) {
    // The returned code only says that the mouse was used. The place and button travel in the
    // shared event record, so they must be filled in before returning.
    ev.type = EVT_MOUSE;
    ev.mouse_row = static_cast<int16_t>(g_script[g_at++]);
    ev.mouse_col = static_cast<int16_t>(g_script[g_at++]);
    ev.mouse_buttons = MB_LEFT;
    ev.mouse_changes = MC_BUTTONS;
  } else {
    ev.type = EVT_KEY;
  }
  return k;
}

TEST_F(EntryTest, ClickMovesToAField) {
  Make(3);
  int16_t a = 0, b = 0, c = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &a, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &b, 0);
  DefineField(tr, 2, INTEGER, 2, 10, nullptr, 10, 3, nullptr, &c, 0);
  // Replaces the queued keyboard for this transaction, so the keys come from g_script, not from
  // Text and Keys.
  tr->input = Scripted;
  // Window at screen (2, 5): a click on field 2, one on nothing, one on
  // the field being edited.
  g_script = {'1', EVT_MOUSE, 2 + 2, 5 + 11, EVT_MOUSE, 2 + 5, 5 + 30, EVT_MOUSE, 2 + 2, 5 + 10,
              '4', KEY_CTRL_ENTER};
  g_at = 0;
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 4);
  // The click on nothing and the one on the field being edited add no visit, and "4" still lands
  // in field 2.
  EXPECT_EQ(visits, (std::vector<int>{0, 2}));
}

TEST_F(EntryTest, ClickIsRefusedWhenTheFieldCannotBeLeft) {
  Make(2);
  int16_t a = 0, b = 0;
  // Five positions let 99999 be typed although a 16-bit variable cannot hold it, so the refusal
  // comes on leaving.
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 5, nullptr, &a, 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &b, 0);
  tr->input = Scripted;
  // The click is refused with a message, which Enter leaves.
  g_script = {'9', '9', '9', '9', '9', EVT_MOUSE, 2 + 1, 5, KEY_ENTER, 0x0B, '2', KEY_CTRL_ENTER};
  g_at = 0;
  g_script_watch = "The number does not fit";
  g_script_seen = 0;
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(a, 2);
  // Field 1 is missing because the click did not get there; the keys after it still went to field
  // 0.
  EXPECT_EQ(visits, (std::vector<int>{0}));
  // Exactly one key, the Enter, was read with the message on the screen, so it was shown once and
  // then removed.
  EXPECT_EQ(g_script_seen, 1);
  // The text is global, so leaving it set would keep later scripts searching the screen for it.
  g_script_watch.clear();
}

}  // namespace

namespace {

TEST_F(EntryTest, UsePreviousVariableMatchesTheKeptTextUnvisited) {
  Make(2);
  char s[6];
  int16_t n = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &n, 0);
  DefineField(tr, 1, STRING, 1, 0, nullptr, 0, 5, nullptr, s, 0);
  tr->fields[1].flags |= FF_USEPREVIOUS;
  Text("1\tabc");
  Keys({KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  std::strcpy(s, "zz");  // the application changes its variable meanwhile
  // Starts the second run on field 0, so that accepting from there leaves field 1 unvisited.
  tr->current_field = 0;
  Text("2");
  Keys({KEY_CTRL_ENTER});  // field 1 is not visited this time
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(Shown(1, 0, 5), "abc  ");
  // Accepting writes the kept text to the variable even without a visit, so the screen and the
  // variable agree again and "zz" is lost.
  EXPECT_STREQ(s, "abc");
}

}  // namespace
