// Reading back what data entry left: a subform's cells by row and item,
// and a memo window's text.
#include <gtest/gtest.h>

#include "tests/special/subform_fixture.h"

namespace {

using ReadBackTest = SpecialFieldTest;

// Loads three items of a subform, or the cells of a memo window, and checks that they read back
// correctly. GetCellText gives the value as text, GetCellValue a pointer to the stored value. A
// failed lookup returns an empty string or null and leaves the reason in _kzerror.
TEST_F(ReadBackTest, CellsAreFoundByRowAndItemWithTheirValuesAndTexts) {
  s = NewSubform(t, 1, 2, 3, 10, 40, 0);
  SubformItem* count = AddSubformItem(INTEGER, -1, "9999", nullptr, s);
  SubformItem* name = AddSubformItem(STRING, -1, "XXXXXX", nullptr, s);
  SubformItem* paid = AddSubformItem(BOOLEAN, -1, "X", nullptr, s);
  int16_t counts[] = {12, -3};
  const void* count_values[] = {&counts[0], &counts[1], nullptr};
  const void* names[] = {"bolts", "nuts", nullptr};
  int16_t yes = 1, no = 0;
  const void* paid_values[] = {&yes, &no, nullptr};
  ASSERT_EQ(SetItemValues(count, count_values), 0);
  ASSERT_EQ(SetItemValues(name, names), 0);
  ASSERT_EQ(SetItemValues(paid, paid_values), 0);
  EXPECT_EQ(GetCellText(s, 0, 0), "12");
  EXPECT_EQ(GetCellText(s, 1, 0), "-3");
  EXPECT_EQ(GetCellText(s, 1, 1), "nuts");
  EXPECT_EQ(GetCellText(s, 0, 2), "Y");
  EXPECT_EQ(GetCellText(s, 1, 2), "N");
  EXPECT_EQ(*static_cast<const int16_t*>(GetCellValue(s, 1, 0)), -3);
  EXPECT_STREQ(static_cast<const char*>(GetCellValue(s, 0, 1)), "bolts");
  EXPECT_EQ(_kzerror, KZSUCCESS);
  // Outside the rows in use or the items.
  for (auto [row, item] : {std::pair{2, 0}, {-1, 0}, {0, 3}, {0, -1}}) {
    // Row 2 is refused although the subform may hold 10 rows, because only two were filled.
    EXPECT_EQ(GetCellValue(s, row, item), nullptr);
    EXPECT_EQ(_kzerror, KZ_BADARG);
    EXPECT_EQ(GetCellText(s, row, item), "");
  }
  EXPECT_EQ(GetCellValue(nullptr, 0, 0), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
}

TEST_F(ReadBackTest, AMemosTextIsItsRowsWithoutTrailingBlanksOrEmptyRowsAfter) {
  HWND memo = vcreate(4, 12, 1, 0);
  vclearchar(memo, 0xFA);
  vclear(memo);
  vputs(memo, 0, 0, 1, "first row");
  vputs(memo, 2, 3, 1, "third");
  // Clear cells before a word come back as blanks, even though the clear character is 0xFA.
  EXPECT_EQ(GetMemoText(memo), "first row\n\n   third");
  vclear(memo);
  EXPECT_EQ(GetMemoText(memo), "");
  EXPECT_EQ(GetMemoText(99), "");
  // The empty string alone does not tell a bad handle from an empty memo; the error code does.
  EXPECT_EQ(_kzerror, KZ_BADHANDLE);
}

}  // namespace
