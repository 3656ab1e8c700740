// A field's own check and range: what they refuse, the message the user
// is shown (through the transaction's message routine, or the library's
// message box), and that the value is kept only when they take it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casement/input.h"
#include "tests/entry/entry_fixture.h"

namespace {

struct Stock {
  int16_t on_hand;
};

// The C form of a check: its context comes back first.
const char* NotZero(void* context, TransactionRecord*, int) {
  // The context must point to an int16_t. Null accepts the value; any text refuses it.
  return *static_cast<int16_t*>(context) == 0 ? static_cast<const char*>("  Zero is not a quantity") : nullptr;
}

// Base for the checks below. Messages sent to the transaction's routine collect in `said`, so a
// test can compare both their wording and their number.
class FieldChecks : public EntryTest {
 protected:
  // One INTEGER field of three digits and, after it, a STRING field.
  void TwoFields(int type = INTEGER, const char* picture = nullptr) {
    Make(2);
    // A picture replaces the width, so the width is passed as 0 when one is given and as 3 digits
    // otherwise.
    DefineField(tr, 0, type, 1, 2, "Qty:", 8, picture ? 0 : 3, picture, &value, 0);
    DefineField(tr, 1, STRING, 2, 2, "Ref:", 8, 4, nullptr, ref, 0);
    tr->message = [this](TransactionRecord*, const char* text) { said.push_back(text); };
  }
  int32_t value = 0;  // an INTEGER field writes its first 16 bits
  char ref[5] = "";
  std::vector<std::string> said;
};

// With 12 in stock, 20 is refused and Tab stays in field 0. Ctrl+K drops the refused text, so the
// 5 typed next stands alone and passes. Field 0 is logged once, since a refusal does not enter it
// again.
TEST_F(FieldChecks, ACheckHoldingItsDataRefusesWithItsMessage) {
  Stock stock{12};
  int16_t qty = 0;
  Make(2);
  DefineField(tr, 0, INTEGER, 1, 2, "Qty:", 8, 3, nullptr, &qty, 0);
  DefineField(tr, 1, STRING, 2, 2, "Ref:", 8, 4, nullptr, ref, 0);
  tr->message = [this](TransactionRecord*, const char* text) { said.push_back(text); };
  std::string text;  // what the check says, kept as long as the check
  // The check sees the stored value: it refuses more than the stock.
  ASSERT_EQ(SetFieldCheck(tr, 0,
                          [&stock, &qty, &text](TransactionRecord*, int field) -> const char* {
                            if (field != 0) return "  the wrong field";
                            if (qty <= stock.on_hand) return nullptr;
                            text = "  Only " + std::to_string(stock.on_hand) + " in stock";
                            // The pointer stays valid because `text` belongs to the test. A string
                            // local to the lambda would be destroyed on return.
                            return text.c_str();
                          }),
            KZSUCCESS);
  Text("20");
  Keys({KEY_TAB, KEY_CTRL_K});
  Text("5");
  Keys({KEY_TAB, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), KZSUCCESS);
  EXPECT_EQ(said, std::vector<std::string>{"  Only 12 in stock"});
  EXPECT_EQ(qty, 5);
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
}

TEST_F(FieldChecks, ACFunctionGetsItsContext) {
  int16_t qty = 0;
  Make(1);
  DefineField(tr, 0, INTEGER, 1, 2, "Qty:", 8, 3, nullptr, &qty, 0);
  tr->message = [this](TransactionRecord*, const char* text) { said.push_back(text); };
  // The context is the same variable the field writes to, so NotZero judges the number just
  // stored: 0 is refused, 7 is taken.
  SetFieldCheck(tr, 0, FieldCheck(NotZero, &qty));
  Text("0");
  Keys({KEY_ENTER, KEY_CTRL_K});
  Text("7");
  Keys({KEY_ENTER});
  EXPECT_EQ(Read(tr), KZSUCCESS);
  EXPECT_EQ(said, std::vector<std::string>{"  Zero is not a quantity"});
  EXPECT_EQ(qty, 7);
}

// A range, as the number is shown, with its standard message.
struct LimitCase {
  const char* what;
  int type;
  const char* picture;
  double minimum, maximum;
  const char* typed;
  bool taken;
};

TEST_F(FieldChecks, ARangeRefusesWhatLiesOutsideWithItsStandardMessage) {
  // Both limits count as inside, as 12 of 1 to 12 shows. The COMMA limits are in shown units: 150
  // is over 100, 99.5 is not.
  const LimitCase cases[] = {
      {"inside", INTEGER, nullptr, 1, 12, "12", true},
      {"above", INTEGER, nullptr, 1, 12, "13", false},
      {"below", INTEGER, nullptr, 1, 12, "0", false},
      {"negative inside", LONG, nullptr, -50, -10, "-20", true},
      {"a COMMA field by its shown value", COMMA, "999.99", 0, 100, "150", false},
      {"a COMMA field inside", COMMA, "999.99", 0, 100, "99.5", true},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both logs and the value start afresh for each case, or an earlier refusal would be counted
    // again.
    said.clear();
    visits.clear();
    value = 0;
    TwoFields(c.type, c.picture);
    ASSERT_EQ(SetFieldRange(tr, 0, c.minimum, c.maximum), KZSUCCESS);
    Text(c.typed);
    // Tab triggers the range check. Esc then abandons the entry from whichever field the cursor is
    // in, so the result is the same for both outcomes and only the logs tell them apart.
    Keys({KEY_TAB, KEY_ESC});
    EXPECT_EQ(Read(tr), KZ_ABANDON);
    if (c.taken) {
      EXPECT_TRUE(said.empty());
      EXPECT_EQ(visits, (std::vector<int>{0, 1})) << "Tab went on";
    } else {
      char expected[64];
      // %g prints whole limits without decimals, so 1 and 12 give "from 1 to 12".
      std::snprintf(expected, sizeof expected, "  The value must be from %g to %g", c.minimum, c.maximum);
      EXPECT_EQ(said, std::vector<std::string>{expected});
      EXPECT_EQ(visits, std::vector<int>{0}) << "the cursor stayed in the field";
    }
    // Make overwrites tr, so each pass frees its own transaction first. The window is kept and
    // used again.
    FreeTransaction(tr);
    tr = nullptr;
  }
}

TEST_F(FieldChecks, BadRangesAndFieldsAreRefused) {
  TwoFields();
  // The minimum may not lie above the maximum.
  EXPECT_EQ(SetFieldRange(tr, 0, 5, 1), KZ_BADARG);
  EXPECT_EQ(SetFieldRange(tr, 1, 0, 1), KZ_BADARG) << "a STRING field has no range";
  // The fields are 0 and 1, so 2 is just past the end.
  EXPECT_EQ(SetFieldRange(tr, 2, 0, 1), KZ_BADARG);
  EXPECT_EQ(SetFieldRange(nullptr, 0, 0, 1), KZ_BADARG);
  EXPECT_EQ(SetFieldCheck(tr, -1, nullptr), KZ_BADARG);
}

// An empty string still refuses, unlike null: the message routine is not called and the bell rings
// once.
TEST_F(FieldChecks, AnEmptyMessageRefusesWithTheBellAlone) {
  TwoFields();
  SetFieldCheck(tr, 0, [](TransactionRecord*, int) { return ""; });
  const int beeps = screen->beeps();
  Text("3");
  Keys({KEY_TAB, KEY_ESC});
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(screen->beeps(), beeps + 1);
}

TEST_F(FieldChecks, TheMessageBoxShowsTheTextUntilAKey) {
  TwoFields();
  tr->message = nullptr;  // the library's box
  SetFieldRange(tr, 0, 1, 12);
  std::vector<std::string> box;
  int seen = 0;
  // The feeder steps in when the typed keys have run out, which happens while the box waits for an
  // answer. It copies all 25 screen rows, then supplies the keys that close the box and abandon
  // the entry.
  screen->set_feeder([&](plat::Headless& s) {
    // Only the first call captures the screen, which keeps `box` at 25 rows.
    if (seen++ > 0) return false;
    for (int row = 0; row < 25; ++row) box.push_back(s.row_text(row));
    s.type_key(KEY_ENTER);  // leaves the box
    s.type_key(KEY_ESC);
    return true;
  });
  Text("13");
  Keys({KEY_TAB});
  EXPECT_EQ(Read(tr), KZ_ABANDON);
  ASSERT_EQ(box.size(), 25u);
  std::string all;
  // The line break keeps a match from running over from one row into the next.
  for (const std::string& r : box) all += r + "\n";
  EXPECT_NE(all.find("The value must be from 1 to"), std::string::npos) << all;
  EXPECT_NE(all.find("   OK   "), std::string::npos) << all;
  for (int row = 0; row < 25; ++row)
    EXPECT_EQ(screen->row_text(row).find("The value must"), std::string::npos) << "the box is gone";
}

}  // namespace

namespace {

// What the library refuses by itself, said when it is asked to say it.
struct OwnRefusal {
  const char* what;
  int type;
  int width;
  uint16_t flags;  // put on the field
  const char* typed;
  const char* message;
};

// Adds a parameter to FieldChecks, so each refusal below runs as a test of its own.
class LibraryRefusals : public FieldChecks, public ::testing::WithParamInterface<OwnRefusal> {};

TEST_P(LibraryRefusals, AreSaidInAShortMessageWhenAsked) {
  const OwnRefusal& c = GetParam();
  char text[16] = "";
  int32_t number = 0;
  // Dates, times and strings are stored as characters, the other types as a number, so the field
  // gets the variable that suits its type.
  void* data = c.type == DATE || c.type == TIME || c.type == STRING ? static_cast<void*>(text) : &number;
  // The same keys run with the setting off and on: off gives one bell and no text, on gives the
  // message. The cursor stays in the field both ways.
  for (bool say : {false, true}) {
    SCOPED_TRACE(say ? "said" : "not said");
    kzentry.say_refusals = say;
    said.clear();
    visits.clear();
    Make(2);
    DefineField(tr, 0, c.type, 1, 2, "A:", 8, c.width, nullptr, data, 0);
    // Added with OR, to keep the flags the field already has.
    tr->fields[0].flags |= c.flags;
    DefineField(tr, 1, STRING, 2, 2, "B:", 8, 4, nullptr, ref, 0);
    tr->message = [this](TransactionRecord*, const char* m) { said.push_back(m); };
    const int beeps = screen->beeps();
    Text(c.typed);
    Keys({KEY_TAB, KEY_ESC});
    EXPECT_EQ(Read(tr), KZ_ABANDON);
    EXPECT_EQ(visits, std::vector<int>{0}) << "the cursor stayed in the field";
    if (say) {
      EXPECT_EQ(said, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(said.empty());
      EXPECT_EQ(screen->beeps(), beeps + 1);
    }
    FreeTransaction(tr);
    tr = nullptr;
  }
}

// 99999 fits the six columns but not a 16-bit INTEGER, which ends at 32767. 022993 is 29 February
// 1993, not a leap year, and 256100 has hour 25 and minute 61. The last argument names each test
// after `what`, so those texts must hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Every, LibraryRefusals,
    ::testing::Values(OwnRefusal{"MandatoryLeftEmpty", STRING, 4, FF_MANDATORY, "", "  This field must be filled in"},
                      OwnRefusal{"SignWithoutDigits", INTEGER, 4, 0, "-", "  A number is needed here"},
                      OwnRefusal{"TooBigForItsVariable", INTEGER, 6, 0, "99999", "  The number does not fit"},
                      OwnRefusal{"ImpossibleDate", DATE, 8, 0, "022993", "  Not a valid date"},
                      OwnRefusal{"ImpossibleTime", TIME, 8, 0, "256100", "  Not a valid time"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

TEST_F(FieldChecks, ASubformCellSaysANumberThatDoesNotFit) {
  kzentry.say_refusals = true;
  Make(1);
  SubformRecord* s = NewSubform(tr, 0, 2, 3, 3, 40, 0);
  ASSERT_NE(s, nullptr);
  s->options = SO_HIDETITLE;
  // The picture takes five digits, more than a 16-bit INTEGER can always hold, so 99999 can be
  // typed but not stored.
  AddSubformItem(INTEGER, -1, "99999", nullptr, s);
  AddSubformItem(STRING, -1, "XXXXX", nullptr, s);
  tr->message = [this](TransactionRecord*, const char* m) { said.push_back(m); };
  Text("99999");
  Keys({KEY_TAB, KEY_F8});  // refused, then on without validation: the end of the entry
  EXPECT_EQ(Read(tr), KZSUCCESS);
  EXPECT_EQ(said, std::vector<std::string>{"  The number does not fit"});
  // The subform is freed while its transaction still exists; TearDown frees that afterwards.
  FreeSubform(s);
}

}  // namespace

namespace {

// The first Ctrl+Enter does not finish but moves to the empty mandatory field 1. After x is typed
// there, the second one ends the entry. The move happens whether or not the message is said.
TEST_F(FieldChecks, FinishingWithAMandatoryFieldLeftOutSaysSoAndGoesThere) {
  for (bool say : {false, true}) {
    SCOPED_TRACE(say ? "said" : "not said");
    kzentry.say_refusals = say;
    said.clear();
    visits.clear();
    // The first pass leaves "x" in ref. Without this the mandatory field would start the second
    // pass filled in, and nothing would be refused.
    ref[0] = 0;
    TwoFields();
    tr->fields[1].flags |= FF_MANDATORY;
    const int beeps = screen->beeps();
    Keys({KEY_CTRL_ENTER});  // the mandatory field was never filled in
    Text("x");
    Keys({KEY_CTRL_ENTER});
    EXPECT_EQ(Read(tr), KZSUCCESS);
    EXPECT_EQ(visits, (std::vector<int>{0, 1}));
    EXPECT_STREQ(ref, "x");
    if (say) EXPECT_EQ(said, std::vector<std::string>{"  This field must be filled in"});
    else EXPECT_TRUE(said.empty());
    EXPECT_EQ(screen->beeps(), beeps) << "the bell is not rung for it";
    FreeTransaction(tr);
    tr = nullptr;
  }
}

}  // namespace
