// The program's own types: a data pointer of ReadTransaction may address
// the type a programmer writes for each field type. The value starts the
// field (Use External), what is typed reaches the variable converted, and
// a value the variable cannot hold is refused as a number too big for its
// field is, leaving the variable as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "casement/input.h"
#include "casement/kzdata.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/resource_writer.h"

namespace {

// A variable of every kind the table uses.
struct Variables {
  signed char i8 = 0;
  unsigned char u8 = 0;
  short i16 = 0;
  unsigned short u16 = 0;
  int i32 = 0;
  unsigned u32 = 0;
  long i64 = 0;
  unsigned long long u64 = 0;
  bool flag = false;
  float single = 0;
  double real = 0;
  std::string string;
  // Long enough for the table's pictures: the widest one a char array is bound to has ten places,
  // which take eleven bytes with the closing NUL.
  char text[24] = {};

  // Returns a pointer into this object, so the object must outlive every read through the
  // transaction. The DATAPTR takes its kind from the static type of the member's address; the test
  // compares that kind with the one asked for here.
  DATAPTR bind(DataKind kind) {
    switch (kind) {
      case DK_INT8: return &i8;
      case DK_UINT8: return &u8;
      case DK_INT16: return &i16;
      case DK_UINT16: return &u16;
      case DK_INT32: return &i32;
      case DK_UINT32: return &u32;
      case DK_INT64: return &i64;
      case DK_UINT64: return &u64;
      case DK_BOOL: return &flag;
      case DK_FLOAT: return &single;
      case DK_DOUBLE: return &real;
      case DK_STRING: return &string;
      default: return text;
    }
  }
  // The casts narrow without a range check, so a row's starting value has to fit its variable.
  // "-128" does for DK_INT8; a larger one would be cut down before the field ever saw it.
  void set(DataKind kind, const char* v) {
    switch (kind) {
      case DK_INT8: i8 = static_cast<signed char>(std::strtoll(v, nullptr, 10)); break;
      case DK_UINT8: u8 = static_cast<unsigned char>(std::strtoull(v, nullptr, 10)); break;
      case DK_INT16: i16 = static_cast<short>(std::strtoll(v, nullptr, 10)); break;
      case DK_UINT16: u16 = static_cast<unsigned short>(std::strtoull(v, nullptr, 10)); break;
      case DK_INT32: i32 = static_cast<int>(std::strtoll(v, nullptr, 10)); break;
      case DK_UINT32: u32 = static_cast<unsigned>(std::strtoull(v, nullptr, 10)); break;
      case DK_INT64: i64 = std::strtol(v, nullptr, 10); break;
      case DK_UINT64: u64 = std::strtoull(v, nullptr, 10); break;
      // Only a leading '1' means true, so the table writes a bool as "1" or "0", which is also
      // what get() returns.
      case DK_BOOL: flag = v[0] == '1'; break;
      case DK_FLOAT: single = std::strtof(v, nullptr); break;
      case DK_DOUBLE: real = std::strtod(v, nullptr); break;
      case DK_STRING: string = v; break;
      default: std::snprintf(text, sizeof text, "%s", v); break;
    }
  }
  // Gives the variable as text so that one comparison serves each kind. The table must spell its
  // values as these formats print them: 3.5 as "3.5", not "3.50".
  std::string get(DataKind kind) const {
    char s[48];
    switch (kind) {
      case DK_INT8: std::snprintf(s, sizeof s, "%d", i8); break;
      case DK_UINT8: std::snprintf(s, sizeof s, "%u", u8); break;
      case DK_INT16: std::snprintf(s, sizeof s, "%d", i16); break;
      case DK_UINT16: std::snprintf(s, sizeof s, "%u", u16); break;
      case DK_INT32: std::snprintf(s, sizeof s, "%d", i32); break;
      case DK_UINT32: std::snprintf(s, sizeof s, "%u", u32); break;
      case DK_INT64: std::snprintf(s, sizeof s, "%ld", i64); break;
      case DK_UINT64: std::snprintf(s, sizeof s, "%llu", u64); break;
      case DK_BOOL: return flag ? "1" : "0";
      case DK_FLOAT: std::snprintf(s, sizeof s, "%g", static_cast<double>(single)); break;
      // %g keeps six significant digits. 1234.5 comes back whole, but a value with seven would be
      // compared rounded.
      case DK_DOUBLE: std::snprintf(s, sizeof s, "%g", real); break;
      case DK_STRING: return string;
      default: return text;
    }
    return s;
  }
};

// One row of the table. All values are text, converted by Variables::set and get, so rows of
// unlike kinds share one test body.
struct Case {
  const char* what;
  int type;
  const char* picture;
  DataKind kind;
  const char* value;   // the variable before the entry
  // Padded with blanks to the picture's length, since the test reads that many cells: -123 in
  // "99999" is "-123 ". Null skips the look at the screen.
  const char* shown;   // what the field shows of it
  const char* typed;
  const char* stored;  // the variable after the entry; null: refused
};

// These strings own the characters that kCases points to through c_str(). They must stay above the
// table, because objects at namespace scope in one file are built in the order they are written.
const std::string k20(20, '9');
const std::string k40(40, '9');
// A one and 39 zeros, 10^39: above the largest float, about 3.4 * 10^38, yet well within a double.
const std::string kBeyondFloat = "1" + std::string(39, '0');

// An integer bound to COMMA or DOLLAR counts in the picture's last decimal: 123456 shows as
// 1,234.56, and typing 12.34 stores 1234. The refused rows type a number that the picture has room
// for, such as 65536 in six places, so it is the variable's range that stops it.
const Case kCases[] = {
    {"short", INTEGER, "99999", DK_INT16, "-123", "-123 ", "32767", "32767"},
    {"short, too big", INTEGER, "99999", DK_INT16, "5", "5    ", "40000", nullptr},
    {"int beyond 16 bits", INTEGER, "9999999999", DK_INT32, "2000000000", "2000000000", "99999", "99999"},
    {"int, too big", INTEGER, "9999999999", DK_INT32, "1", "1         ", "3000000000", nullptr},
    {"long", LONG, k20.c_str(), DK_INT64, "-9000000000", "-9000000000         ", "9000000000000000000",
     "9000000000000000000"},
    {"int8_t", LONG, "9999", DK_INT8, "-128", "-128", "127", "127"},
    {"int8_t, too small", LONG, "9999", DK_INT8, "0", "0   ", "-129", nullptr},
    {"unsigned char", UNSIGNED, "999", DK_UINT8, "255", "255", "200", "200"},
    {"unsigned char, too big", UNSIGNED, "999", DK_UINT8, "1", "1  ", "256", nullptr},
    {"unsigned", UNSIGNED, "9999999999", DK_UINT32, "4000000000", "4000000000", "4294967295", "4294967295"},
    {"uint64_t", ULONG, k20.c_str(), DK_UINT64, "18446744073709551615", "18446744073709551615",
     "12345678901234567890", "12345678901234567890"},
    {"uint64_t, too big", ULONG, k20.c_str(), DK_UINT64, "7", "7                   ", "18446744073709551616",
     nullptr},
    {"unsigned short in ULONG", ULONG, "999999", DK_UINT16, "65535", "65535 ", "65536", nullptr},
    {"long long in COMMA", COMMA, "99,999.99", DK_INT64, "123456", " 1,234.56", "12.34", "1234"},
    {"int in DOLLAR", DOLLAR, "$$$$$.$$", DK_INT32, "12345", "$$123.45", "7.5", "750"},
    {"bool", BOOLEAN, "X", DK_BOOL, "1", "Y", "n", "0"},
    {"int in BOOLEAN", BOOLEAN, "X", DK_INT32, "0", "N", "t", "1"},
    {"unsigned char in BOOLEAN", BOOLEAN, "X", DK_UINT8, "9", "Y", "f", "0"},
    {"float", DOUBLE, "9999.99", DK_FLOAT, "12.25", "  12.25", "3.5", "3.5"},
    {"float, too big", DOUBLE, k40.c_str(), DK_FLOAT, "1", nullptr, kBeyondFloat.c_str(),
     nullptr},
    {"double", DOUBLE, "9999.99", DK_DOUBLE, "-1.5", "  -1.50", "1234.5", "1234.5"},
    {"std::string", STRING, "XXXXXXXXXX", DK_STRING, "Ada", "Ada       ", "Grace", "Grace"},
    {"std::string in DATE", DATE, "99/99/99", DK_STRING, "12/31/99", "12/31/99", "010292", "01/02/92"},
    {"char array", STRING, "XXXXXXXXXX", DK_TEXT, "Ada", "Ada       ", "Lovelace", "Lovelace"},
};

class ProgramTypes : public HeadlessTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    static const std::filesystem::path base = std::filesystem::temp_directory_path();
    // The process number keeps test programs that run side by side apart. The cases of one process
    // use the same directory in turn, each removing it in TearDown.
    dir = (base / ("types_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    screen->set_starve_limit(2000);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(dir);
  }
  // One field of the case, starting from its variable, in a form of its own.
  std::string Write(const Case& c) {
    FormFileSpec form;
    FieldSpec f;
    f.type = c.type;
    f.row = 1;
    f.col = 2;
    f.name = "Value";
    f.picture = c.picture;
    // The field is as wide as its picture, and the test measures the shown text by the same
    // length.
    f.width = static_cast<int>(f.picture.size());
    f.flags = FF_EDIT | FF_SELECT | FF_EXTERNAL;
    form.AddField(f);
    WriteBytes(dir + "/types.frm", form.Build());
    return dir + "/types";
  }
  std::string dir;
};

// Reads one field twice through one transaction: first with no key but the one that ends entry,
// then with the row's text typed. The first pass shows the way out of the variable, the second the
// way in.
TEST_P(ProgramTypes, ValuesGoInAndOutConverted) {
  const Case& c = GetParam();
  Variables v;
  v.set(c.kind, c.value);
  const std::string before = v.get(c.kind);
  DATAPTR list[] = {v.bind(c.kind), NULL};
  ASSERT_EQ(list[0].kind, c.kind);
  // With no parent and no flags the read makes no window for the form, so the test creates its own
  // and hands it to both vread calls.
  transdata ret = ReadTransaction(0, Write(c).c_str(), list, nullptr, 0);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  const HWND window = vcreate(5, 60, 7, 1);
  ASSERT_GT(window, 0);
  // Placed at 1, 1, the window puts the field's row 1 and column 2 at the same numbers on the
  // screen, where the check below looks.
  ASSERT_EQ(vshow(window, 1, 1), 0);
  // Out: the field starts from the variable and, untouched, leaves it.
  screen->type_key(KEY_CTRL_ENTER);
  ASSERT_EQ(vread(ret.trans, window, NO), KZSUCCESS);
  const int width = static_cast<int>(std::string(c.picture).size());
  if (c.shown) {
    EXPECT_EQ(screen->text(1, 2, width), c.shown);
  }
  EXPECT_EQ(v.get(c.kind), before);
  // In: typed, converted into the variable, or refused as a number too
  // big for its field is, with a message the user leaves with Enter.
  int said = 0;
  // Wraps the standard input and looks at the screen each time a key is asked for. One Enter
  // leaves the message, so it is up for a single request and counts once. The lambda holds a
  // reference to said, which lives as long as the vread calls here.
  ret.trans->input = [this, &said](void* argument, TransactionRecord* t) {
    if (ScreenContains(*screen, "  The number does not fit")) ++said;
    return StandardInput(argument, t);
  };
  screen->type_text(c.typed);
  screen->type_key(KEY_CTRL_ENTER);
  // Taken after the first read and before the second, so that only the second read's beeps can
  // make a difference.
  const int beeps = screen->beeps();
  if (c.stored) {
    EXPECT_EQ(vread(ret.trans, window, YES), KZSUCCESS);
    EXPECT_EQ(v.get(c.kind), c.stored);
    EXPECT_EQ(screen->beeps(), beeps);
    EXPECT_EQ(said, 0);
  } else {
    // Two keys follow a refusal: Enter leaves the message and Esc abandons the entry. That is why
    // vread returns KZ_ABANDON and the variable must still print as before.
    screen->type_key(KEY_ENTER);
    screen->type_key(KEY_ESC);
    EXPECT_EQ(vread(ret.trans, window, YES), KZ_ABANDON);
    EXPECT_EQ(v.get(c.kind), before);
    EXPECT_EQ(said, 1);
  }
  vdelete(window, 0);
}

// Test names may hold only letters, digits and underscores, so "short, too big" becomes
// "short__too_big". Names must also be unique: two rows that differ only in punctuation would
// collide.
INSTANTIATE_TEST_SUITE_P(Table, ProgramTypes, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* s = info.param.what; *s; ++s)
    name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
  return name;
});

// A type that cannot hold a field's values is refused when the form is read.
TEST(ProgramTypesBinding, AFieldRefusesAVariableOfAnotherKind) {
  // The kind is judged here, not the range. INTEGER takes a 64-bit variable, and a number that a
  // narrower one cannot hold is refused only when it is entered.
  EXPECT_TRUE(FieldTakesKind(INTEGER, DK_UINT64));
  EXPECT_TRUE(FieldTakesKind(BOOLEAN, DK_BOOL));
  EXPECT_FALSE(FieldTakesKind(INTEGER, DK_BOOL));
  EXPECT_FALSE(FieldTakesKind(INTEGER, DK_DOUBLE));
  EXPECT_FALSE(FieldTakesKind(DOUBLE, DK_INT32));
  EXPECT_FALSE(FieldTakesKind(STRING, DK_INT32));
  EXPECT_TRUE(FieldTakesKind(TIME, DK_STRING));
  EXPECT_FALSE(FieldTakesKind(BOOLEAN, DK_STRING));
}

}  // namespace
