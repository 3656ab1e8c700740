// The scrap between forms: pasting into another form, closing the form
// the scrap came from, and a block's background travelling along.
#include <gtest/gtest.h>

#include "designer/editor/scrap.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "tests/scrap/scrap_fixture.h"

namespace {

TEST_F(ScrapTest, APairPastesIntoAnotherFormInThatFormsAttributes) {
  Prompt(2, 1, "Name:");
  Field(2, 7, "XXXXXX", "name");
  Block(2, 0, 2, 20);
  Press(KEY_CTRL_TAB);
  ASSERT_EQ(NewForm(), 0);
  ASSERT_EQ(gEditor.current, 1);
  CurrentSlot().form.normal_prompt = 7;
  CurrentSlot().form.normal_field = 9;
  int next = CurrentSlot().form.next_field_number;
  Goto(4, 0);
  Press(KEY_CTRL_INS);
  EXPECT_TRUE(boxes.empty());
  std::vector<FormObject*> all = Objects();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->field, all[1]->field);
  EXPECT_EQ(all[0]->number, next);  // numbered by the new form's counter
  EXPECT_EQ(all[1]->number, next);
  EXPECT_EQ(CurrentSlot().form.next_field_number, next + 1);
  EXPECT_EQ(CurrentSlot().form.object_count, 2);
  EXPECT_EQ(Cells(4, 1, 12), "Name: XXXXXX");
  EXPECT_EQ(AttrAt(4, 1), 7);
  EXPECT_EQ(AttrAt(4, 7), 9);
  EXPECT_TRUE(CurrentSlot().modified);
  EXPECT_FALSE(gSlots[0].modified);  // the copy left its form alone
}

// Cut or copied, the scrap outlives the form it was taken from.
class SourceClosed : public ScrapTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(SourceClosed, LeavesTheScrapUsable) {
  Prompt(2, 1, "Name:");
  Field(2, 7, "XXXXXX", "name");
  Prompt(3, 1, "City:");  // stays behind: a half pair below is cut alone
  Field(3, 7, "YYYY", "city");
  Block(2, 0, 3, 6);  // the pair on row 2 lies only half inside: both prompts
  Press(GetParam());
  ASSERT_EQ(Scrap().size(), 2u);
  ASSERT_EQ(SwitchToForm(1), 0);
  ASSERT_EQ(SwitchToForm(0), 0);
  ASSERT_EQ(CloseForm(), 0);
  ASSERT_EQ(gEditor.current, 1);
  Goto(5, 0);
  Press(KEY_CTRL_INS);
  std::vector<FormObject*> all = Objects();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(Cells(5, 1, 5), "Name:");
  EXPECT_EQ(Cells(6, 1, 5), "City:");
  Goto(10, 0);
  Press(KEY_CTRL_INS);
  EXPECT_EQ(Objects().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Scrap, SourceClosed, ::testing::Values(KEY_CTRL_DEL, KEY_CTRL_TAB),
                         [](const auto& info) { return info.param == KEY_CTRL_DEL ? "Cut" : "Copy"; });

// Background text inside the block, by command: Cut moves it, Copy
// copies it; either way it is laid down at the paste cursor.
class BackgroundAlong : public ScrapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BackgroundAlong, TravelsToAnotherFormWithItsAttributes) {
  bool cut = GetParam();
  HWND h = EditWindow();
  vputs(h, 3, 2, 21, "====");
  Prompt(2, 2, "Sum:");
  gEditor.background_inclusion = true;
  Block(1, 1, 3, 8);
  Press(cut ? KEY_CTRL_DEL : KEY_CTRL_TAB);
  ASSERT_GT(gEditor.scrap_window, 0);
  WindowRecord* s = vrecord(gEditor.scrap_window);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->log_height, 3);
  EXPECT_EQ(s->log_width, 8);
  EXPECT_EQ(s->cell(2, 1)[0], '=');
  EXPECT_EQ(s->cell(2, 1)[1], 21);
  EXPECT_EQ(Cells(3, 2, 4), cut ? "    " : "====");
  ASSERT_EQ(NewForm(), 0);
  Goto(10, 10);
  Press(KEY_CTRL_INS);
  EXPECT_EQ(Cells(12, 11, 4), "====");
  EXPECT_EQ(AttrAt(12, 11), 21);
  EXPECT_EQ(Cells(11, 11, 4), "Sum:");
  // A later cut or copy without background inclusion drops the window.
  gEditor.background_inclusion = false;
  Block(11, 10, 11, 16);
  Press(KEY_CTRL_TAB);
  EXPECT_EQ(gEditor.scrap_window, 0);
}

INSTANTIATE_TEST_SUITE_P(Scrap, BackgroundAlong, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Cut" : "Copy"; });

}  // namespace
