// Picture counts, default pictures and the display form.
#include <gtest/gtest.h>

#include "lib/entry/picture.h"
#include "casement/transaction.h"

namespace {

// Checks the picture made from a type and width, the counts AnalysePicture takes from a picture,
// and the form DisplayForm builds from them. A text holds input characters only; the index list
// says where in the picture each one belongs.
struct DefaultCase {
  int type;
  int width;
  const char* picture;
};

class DefaultPictures : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultPictures, MatchTypeAndWidth) {
  EXPECT_EQ(DefaultPicture(GetParam().type, GetParam().width), GetParam().picture);
}

// A COMMA width that would begin with the comma grows by one: 11 gives the twelve characters of
// "9,999,999.99", and 7 gives eight. Widths below 4 still give "9.99".
INSTANTIATE_TEST_SUITE_P(
    Types, DefaultPictures,
    ::testing::Values(DefaultCase{INTEGER, 5, "99999"}, DefaultCase{LONG, 3, "999"},
                      DefaultCase{UNSIGNED, 2, "99"}, DefaultCase{ULONG, 4, "9999"},
                      DefaultCase{COMMA, 9, "99,999.99"}, DefaultCase{COMMA, 12, "9,999,999.99"},
                      DefaultCase{COMMA, 11, "9,999,999.99"}, DefaultCase{COMMA, 7, "9,999.99"},
                      DefaultCase{COMMA, 4, "9.99"}, DefaultCase{COMMA, 2, "9.99"},
                      DefaultCase{COMMA, 5, "99.99"}, DefaultCase{DOLLAR, 8, "$$$$$.$$"},
                      DefaultCase{DOLLAR, 3, "$.$$"}, DefaultCase{DOUBLE, 6, "######"},
                      DefaultCase{STRING, 4, "XXXX"}, DefaultCase{DATE, 8, "99/99/99"},
                      DefaultCase{DATE, 10, "99/99/9999"}, DefaultCase{TIME, 5, "99:99:99"},
                      DefaultCase{BOOLEAN, 7, "X"}, DefaultCase{MEMO_FIELD, 3, "!!!"},
                      DefaultCase{SUBFORM_FIELD, 3, ""}, DefaultCase{CONTROL_GROUP_FIELD, 3, ""}));

TEST(PictureCounts, DatePictureHasSixInputs) {
  PictureInfo p = AnalysePicture("99/99/99", DATE, false);
  EXPECT_EQ(p.length, 8);
  EXPECT_EQ(p.inputs, 6);
  EXPECT_EQ(p.integers, 6);
  // Offsets 2 and 5 are missing because the slashes there take no input.
  EXPECT_EQ(p.index, (std::vector<int>{0, 1, 3, 4, 6, 7}));
}

TEST(PictureCounts, IntegerPositionsOnlyForDecimalTypes) {
  EXPECT_EQ(AnalysePicture("99,999.99", COMMA, true).integers, 5);
  EXPECT_EQ(AnalysePicture("$$$$$.$$", DOLLAR, true).integers, 5);
  EXPECT_EQ(AnalysePicture("999.99", DOUBLE, true).integers, 3);
  // A "." in a STRING or INTEGER picture is just a literal.
  EXPECT_EQ(AnalysePicture("999.99", STRING, false).integers, 5);
  EXPECT_EQ(AnalysePicture("999.99", INTEGER, false).integers, 5);
  // The "-" and the "z" are literals; the other six characters take input, "$" included.
  EXPECT_EQ(AnalysePicture("XA!#9$-z", STRING, false).inputs, 6);
}

// The length is explicit because a text may contain zero characters, at which a plain conversion
// would stop.
std::string T(const char* s, int n) { return std::string(s, n); }

TEST(DisplayForm, CommaShowsBlankWithoutDigitBefore) {
  PictureInfo p = AnalysePicture("99,999.99", COMMA, true);
  // The comma has no digit before it, so it shows as a blank and the width stays nine.
  EXPECT_EQ(DisplayForm(p, "   1234"), "    12.34");
  EXPECT_EQ(DisplayForm(p, "1234567"), "12,345.67");
}

TEST(DisplayForm, EmptyDollarPositionsShowDollar) {
  PictureInfo p = AnalysePicture("$$$$$.$$", DOLLAR, true);
  EXPECT_EQ(DisplayForm(p, "  12345"), "$$123.45");
  EXPECT_EQ(DisplayForm(p, T("\0\0\0\0\0\0\0", 7)), "$$$$$.$$");
}

TEST(DisplayForm, StringKeepsCommasAndDollars) {
  PictureInfo p = AnalysePicture("X,X$", STRING, false);
  // In a STRING the comma stays, and an empty "$" position shows as a blank.
  EXPECT_EQ(DisplayForm(p, T("a \0", 3)), "a,  ");
}

TEST(DisplayForm, NoEchoHidesEveryInputPosition) {
  PictureInfo p = AnalysePicture("XX-XX", STRING, false);
  EXPECT_EQ(DisplayForm(p, T("ab\0\0", 4), true, '*'), "**-**");
}

}  // namespace
