// Text to variable and back for every field type, and the date/time check.
#include <gtest/gtest.h>

#include <cstring>

#include "lib/entry/conversions.h"
#include "lib/entry/date_time_check.h"
#include "casement/transaction.h"
#include "tests/entry/blank_positions.h"

namespace {

// Converts entry text to typed variables and back, and checks date and time values. AnalysePicture
// turns a picture, a type and an alignment into the PictureInfo that steers both directions. The
// entry text holds the data positions only, without the picture's literals; DisplayForm puts those
// back for viewing. The strip flag says whether the variable, too, goes without literals. Raw and
// Shown let the tables write empty positions, which are 0 bytes, as "_".
TEST(TextToVariable, IntegerTypesUseExactWidths) {
  PictureInfo p = AnalysePicture("999999", INTEGER, true);
  // The picture's type fixes how many bytes are written, so the variable must match it: 16 bits
  // for INTEGER and UNSIGNED, 32 for LONG and ULONG. The later values are the largest each type
  // can hold.
  int16_t i = 0;
  EXPECT_EQ(TextToVariable(p, false, " -1234", &i), CONVERT_OK);
  EXPECT_EQ(i, -1234);
  PictureInfo u = AnalysePicture("99999", UNSIGNED, true);
  uint16_t w = 0;
  EXPECT_EQ(TextToVariable(u, false, "65535", &w), CONVERT_OK);
  EXPECT_EQ(w, 65535);
  PictureInfo l = AnalysePicture("9999999999", LONG, true);
  int32_t v = 0;
  EXPECT_EQ(TextToVariable(l, false, "2147483647", &v), CONVERT_OK);
  EXPECT_EQ(v, 2147483647);
  PictureInfo ul = AnalysePicture("9999999999", ULONG, true);
  uint32_t uv = 0;
  EXPECT_EQ(TextToVariable(ul, false, "4294967295", &uv), CONVERT_OK);
  EXPECT_EQ(uv, 4294967295u);
}

// A value out of range leaves the variable as it was, hence the 7 checked after the refusals.
// 65536 is one above the UNSIGNED limit and would become 0 if it wrapped; 99999 is above the
// INTEGER limit of 32767.
TEST(TextToVariable, ValuesThatDoNotFitAreRefusedNotWrapped) {
  int16_t i = 7;
  EXPECT_EQ(TextToVariable(AnalysePicture("99999", INTEGER, true), false, "99999", &i), CONVERT_RANGE);
  EXPECT_EQ(i, 7);
  uint16_t u = 7;
  EXPECT_EQ(TextToVariable(AnalysePicture("99999", UNSIGNED, true), false, "   -1", &u), CONVERT_RANGE);
  EXPECT_EQ(TextToVariable(AnalysePicture("99999", UNSIGNED, true), false, "65536", &u), CONVERT_RANGE);
  EXPECT_EQ(u, 7);
  int32_t l = 7;
  EXPECT_EQ(TextToVariable(AnalysePicture("9999999999", LONG, true), false, "5000000000", &l),
            CONVERT_RANGE);
  EXPECT_EQ(l, 7);
  uint32_t ul = 7;
  EXPECT_EQ(TextToVariable(AnalysePicture("99999999999", ULONG, true), false, "99999999999", &ul),
            CONVERT_RANGE);
  EXPECT_EQ(ul, 7u);
}

TEST(TextToVariable, NonNumberReadsAsZero) {
  int16_t i = 5;
  // All positions are empty. This counts as a good conversion and writes 0 over the old 5.
  EXPECT_EQ(TextToVariable(AnalysePicture("999", INTEGER, false), false, Raw("___"), &i), CONVERT_OK);
  EXPECT_EQ(i, 0);
}

TEST(TextToVariable, CommaCountsHundredths) {
  // The picture has seven data positions, five before the point and two after. The text "   1234"
  // therefore reads as 12.34 and is stored as the whole number 1234, and "-005" as -5.
  PictureInfo p = AnalysePicture("99,999.99", COMMA, true);
  int32_t v = 0;
  EXPECT_EQ(TextToVariable(p, false, "   1234", &v), CONVERT_OK);
  EXPECT_EQ(v, 1234);
  EXPECT_EQ(TextToVariable(p, false, "   -005", &v), CONVERT_OK);
  EXPECT_EQ(v, -5);
}

TEST(TextToVariable, DoubleJoinsIntegerAndFraction) {
  PictureInfo p = AnalysePicture("999.99", DOUBLE, true);
  double d = 0;
  // The first three positions give " 12" and the last two "25", so the value is 12.25. The "#"
  // picture has no point of its own and takes it from the text.
  TextToVariable(p, false, " 1225", &d);
  EXPECT_DOUBLE_EQ(d, 12.25);
  PictureInfo q = AnalysePicture("#####", DOUBLE, false);
  TextToVariable(q, false, Raw("1.5__"), &d);
  EXPECT_DOUBLE_EQ(d, 1.5);
}

TEST(TextToVariable, DecimalDoublesKeepTheirValue) {
  for (int type : {DCOMMA, DDOLLAR, DDECIMAL}) {
    double d = 3.5;
    TextToVariable(AnalysePicture("999.99", type, true), false, "  100", &d);
    EXPECT_DOUBLE_EQ(d, 3.5);
  }
}

TEST(TextToVariable, StringsWithAndWithoutStripPicture) {
  PictureInfo p = AnalysePicture("XX-XX", STRING, false);
  char buf[8];
  // Filling the buffer with letters ensures that the string can only end where the conversion
  // wrote a terminator.
  std::memset(buf, 'Z', sizeof buf);
  TextToVariable(p, false, Raw("ab__"), buf);
  // The literal after the second position is written, and the string ends at the first empty
  // position behind it. With strip set the same picture gives just the typed letters.
  EXPECT_STREQ(buf, "ab-");
  TextToVariable(p, true, Raw("abc_"), buf);
  EXPECT_STREQ(buf, "abc");
  PictureInfo d = AnalysePicture("99/99/99", DATE, false);
  // Eight characters with the slashes or six without, plus the terminator: the caller must size
  // the variable to fit.
  char date[9];
  TextToVariable(d, false, "123199", date);
  EXPECT_STREQ(date, "12/31/99");
  char stripped[7];
  TextToVariable(d, true, "123199", stripped);
  EXPECT_STREQ(stripped, "123199");
}

TEST(TextToVariable, StringWritesNoMoreThanItsPicture) {
  PictureInfo p = AnalysePicture("XXX", STRING, false);
  char buf[6] = {'q', 'q', 'q', 'q', 'q', 'q'};
  TextToVariable(p, false, "abcdef", buf);  // a text longer than the picture
  EXPECT_STREQ(buf, "abc");
  // Three characters and the terminator take bytes 0..3, so byte 4 must be untouched even though
  // the text has six letters.
  EXPECT_EQ(buf[4], 'q');
}

TEST(TextToVariable, Boolean) {
  PictureInfo p = AnalysePicture("X", BOOLEAN, false);
  int16_t b = 5;
  // A lower case "t" counts as true and is stored as 1.
  TextToVariable(p, false, "t", &b);
  EXPECT_EQ(b, 1);
  TextToVariable(p, false, "N", &b);
  EXPECT_EQ(b, 0);
}

TEST(VariableToText, PlainNumbersAlignAndCut) {
  int16_t i = 123;
  EXPECT_EQ(Shown(VariableToText(AnalysePicture("99999", INTEGER, true), false, &i)), "  123");
  // Left aligned numbers are filled up with empty positions, right aligned ones with leading
  // blanks.
  EXPECT_EQ(Shown(VariableToText(AnalysePicture("99999", INTEGER, false), false, &i)), "123__");
  int32_t big = 1234567;
  // A number too long for its picture keeps its leading digits: 1234567 in three cells shows 123.
  EXPECT_EQ(Shown(VariableToText(AnalysePicture("999", LONG, false), false, &big)), "123");
  uint16_t u = 65535;
  EXPECT_EQ(Shown(VariableToText(AnalysePicture("99999", UNSIGNED, true), false, &u)), "65535");
  uint32_t ul = 4000000000u;
  EXPECT_EQ(Shown(VariableToText(AnalysePicture("9999999999", ULONG, true), false, &ul)), "4000000000");
}

TEST(VariableToText, ScaledNumbers) {
  PictureInfo dollar = AnalysePicture("$$$$$.$$", DOLLAR, true);
  int32_t v = 12345;
  // 12345 counts hundredths and gives 123.45; the two unused places before it show as dollar
  // signs.
  EXPECT_EQ(DisplayForm(dollar, VariableToText(dollar, false, &v)), "$$123.45");
  PictureInfo comma = AnalysePicture("99,999.99", COMMA, true);
  v = 5;
  // Small amounts get a zero before the point and keep two decimals. The comma shows as a blank
  // while no digit stands before it, as the full amount further down makes plain by contrast.
  EXPECT_EQ(DisplayForm(comma, VariableToText(comma, false, &v)), "     0.05");
  v = -5;
  EXPECT_EQ(DisplayForm(comma, VariableToText(comma, false, &v)), "    -0.05");
  v = 1234567;
  EXPECT_EQ(DisplayForm(comma, VariableToText(comma, false, &v)), "12,345.67");
}

TEST(VariableToText, Doubles) {
  PictureInfo p = AnalysePicture("999.99", DOUBLE, true);
  double d = 12.25;
  EXPECT_EQ(DisplayForm(p, VariableToText(p, false, &d)), " 12.25");
  PictureInfo q = AnalysePicture("######", DOUBLE, true);
  d = 1.5;
  // Without a point in the picture the number is written out until all six positions are used.
  EXPECT_EQ(VariableToText(q, false, &d), "1.5000");
}

TEST(VariableToText, StringsDropTheirLiterals) {
  PictureInfo p = AnalysePicture("XX-XX", STRING, false);
  EXPECT_EQ(Shown(VariableToText(p, false, "ab-cd")), "abcd");
  // With strip set the variable is taken to hold no literals, so the dash counts as data and stays
  // in its position.
  EXPECT_EQ(Shown(VariableToText(p, true, "ab-c")), "ab-c");
  PictureInfo d = AnalysePicture("99/99/99", DATE, false);
  EXPECT_EQ(VariableToText(d, false, "12/31/99"), "123199");
  // There is no terminator, and the two-cell picture is the only bound on reading: the third byte
  // must not be used.
  char unterminated[3] = {'a', 'b', 'c'};  // read within the picture only
  EXPECT_EQ(Shown(VariableToText(AnalysePicture("XX", STRING, true), true, unterminated)), "ab");
}

TEST(VariableToText, StringRoundTripsCommasAndDollars) {
  PictureInfo p = AnalysePicture("XXXXXX", STRING, false);
  char buf[7];
  // Dollar, comma and blank are ordinary characters in a STRING and must come back unchanged,
  // unlike in the number types.
  TextToVariable(p, false, VariableToText(p, false, "$1,0 0"), buf);
  EXPECT_STREQ(buf, "$1,0 0");
}

TEST(VariableToText, Boolean) {
  PictureInfo p = AnalysePicture("X", BOOLEAN, false);
  int16_t b = 3;
  // Any nonzero value tested here shows as Y, not just the 1 that reading a text stores.
  EXPECT_EQ(VariableToText(p, false, &b), "Y");
  b = 0;
  EXPECT_EQ(VariableToText(p, false, &b), "N");
}

// One value in the form it has in the variable, with or without literals as strip says. valid is
// the result wanted, 1 for accepted and 0 for refused.
struct DateCase {
  int type;
  const char* picture;
  bool strip;
  const char* value;
  int valid;
};

class DateTimeCheck : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTimeCheck, Decides) {
  const DateCase& c = GetParam();
  PictureInfo p = AnalysePicture(c.picture, c.type, false);
  // The length includes the terminator, so it gives the size of the whole variable. For "02/2"
  // that is 5 bytes, fewer than the picture would need.
  EXPECT_EQ(CheckDateTimeValue(p, c.strip, c.value, std::strlen(c.value) + 1), c.valid) << c.value;
}

// The refused dates and times are mostly just past a limit: February 29 outside a leap year,
// months 0 and 13, April 31, hour 24, minute or second 60. Some are repeated without separators,
// where the digits sit at other offsets. The last case passes because a STRING is not checked as a
// date or time.
INSTANTIATE_TEST_SUITE_P(
    Values, DateTimeCheck,
    ::testing::Values(DateCase{DATE, "99/99/99", false, "02/29/92", 1},
                      DateCase{DATE, "99/99/99", false, "02/29/93", 0},
                      DateCase{DATE, "99/99/99", false, "13/01/90", 0},
                      DateCase{DATE, "99/99/99", false, "00/10/90", 0},
                      DateCase{DATE, "99/99/99", false, "04/31/90", 0},
                      DateCase{DATE, "99/99/99", false, "12/31/99", 1},
                      DateCase{DATE, "99/99/99", true, "022992", 1},
                      DateCase{DATE, "99/99/99", true, "022993", 0},
                      DateCase{DATE, "99/99/9999", false, "02/29/1992", 1},
                      DateCase{DATE, "99/99/99", false, "02/2", 0},  // short: read inside only
                      DateCase{DATE, "99/99/99", false, "", 1},      // nothing typed
                      DateCase{TIME, "99:99:99", false, "24:00:00", 0},
                      DateCase{TIME, "99:99:99", false, "23:59:59", 1},
                      DateCase{TIME, "99:99:99", false, "12:60:00", 0},
                      DateCase{TIME, "99:99:99", false, "12:00:60", 0},
                      DateCase{TIME, "99:99:99", true, "235959", 1},
                      DateCase{TIME, "99:99:99", true, "240000", 0},
                      DateCase{STRING, "XX", false, "zz", 1}));

}  // namespace
