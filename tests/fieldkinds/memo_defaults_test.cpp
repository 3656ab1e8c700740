// "Memo Field Default Parameters": its OK check, what OK and Cancel leave
// in the program's default record.
#include <gtest/gtest.h>

#include <cstring>

#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "casement/input.h"
#include "tests/fieldkinds/fieldkinds_fixture.h"

namespace {

class MemoDefaultsTest : public FieldKindsTest {};

// Compares whole records byte by byte, so a change in any member shows, not only in the ones a
// test types into.
bool same(const MemoDefaults& a, const MemoDefaults& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(MemoDefaultsTest, AnOffsetInsideTheLogicalWindowIsAcceptedAsADefault) {
  // Logical rows 8, physical rows 8, Offset from Top 1: 1 < 8.
  Queue({KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_CTRL_K, '1', KEY_CTRL_ENTER});
  // The dialog returns 1 when OK is taken and -1 when it is left by Cancel or Esc.
  EXPECT_EQ(MemoDefaultsDialog(), 1);
  EXPECT_EQ(settings().memo.offset_top, 1);
  EXPECT_EQ(settings().memo.log_rows, 8);
  EXPECT_STREQ(settings().memo.frame_string, DefaultMemoDefaults().frame_string);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MemoDefaultsTest, APhysicalWindowLargerThanTheLogicalIsRefused) {
  MemoDefaults before = settings().memo;
  // Two tabs lead from logical rows to physical rows, where 9 exceeds the 8 logical rows. Ctrl K
  // empties the entry first, so the digit replaces the default.
  Queue({KEY_TAB, KEY_TAB, KEY_CTRL_K, '9', KEY_CTRL_ENTER});
  // Enter answers the message. The dialog is still open after a refusal, so Esc is needed to end
  // it.
  answers = {KEY_ENTER, KEY_ESC};
  EXPECT_EQ(MemoDefaultsDialog(), -1);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], Squeeze(kMemoPhysicalLarger));
  EXPECT_TRUE(same(settings().memo, before));
}

TEST_F(MemoDefaultsTest, CancelLeavesTheDefaultsAsTheyWere) {
  MemoDefaults before = settings().memo;
  // The edits come before Esc so that there is something to throw away.
  Queue({KEY_CTRL_K, '2', '0', KEY_TAB, 'Z', KEY_ESC});
  EXPECT_EQ(MemoDefaultsDialog(), -1);
  EXPECT_TRUE(same(settings().memo, before));
}

TEST_F(MemoDefaultsTest, OptionsAndSizesReachTheRecord) {
  // 20 logical columns, 10 physical, then the Frame box off and Zoom on.
  Queue({KEY_TAB, KEY_CTRL_K, '2', '0', KEY_TAB, KEY_TAB, KEY_CTRL_K, '1', '0'});
  // Thirteen tabs lead from physical columns to the Frame box, which starts on, so one space turns
  // it off. Four more reach the options, where the letter Z picks Zoom.
  for (int i = 0; i < 13; ++i) Queue({KEY_TAB});
  Queue({' '});
  for (int i = 0; i < 4; ++i) Queue({KEY_TAB});
  Queue({'Z', KEY_CTRL_ENTER});
  EXPECT_EQ(MemoDefaultsDialog(), 1);
  EXPECT_EQ(settings().memo.log_cols, 20);
  EXPECT_EQ(settings().memo.phys_cols, 10);
  EXPECT_EQ(settings().memo.frame, 0);
  EXPECT_EQ(settings().memo.zoom, 1);
}

}  // namespace
