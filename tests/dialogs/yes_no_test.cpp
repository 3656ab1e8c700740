// The Yes/No box and the definition-in-progress question: every way of
// leaving them, with each preselection.
#include <gtest/gtest.h>

#include "designer/dialogs/message_box.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "casement/transaction.h"
#include "tests/dialogs/box_fixture.h"

namespace {

// The box's interior starts at screen row 7, column 22; its buttons are on
// its row 4.
constexpr int kButtonScreenRow = 7 + 4;
// Column 27, five cells into the interior; NO starts at 22 + 23 = 45. The clicks add 3 to land
// inside the eight-cell button texts.
constexpr int kYesScreenCol = 22 + 5;
constexpr int kNoScreenCol = 22 + 23;

// One way of leaving the Yes/No box. Where it can, a row preselects the opposite of the expected
// answer, so that the default alone could not produce it: 'Y' is tried with No preselected and
// must give 1. Right from No also reaches Yes, so the choice wraps round.
struct Answer {
  const char* what;
  int yes_preselected;
  std::vector<int> keys;
  int click_col;  // -1: none
  int result;
};

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid.
const std::vector<Answer>& Answers() {
  static const std::vector<Answer> answers = {
      {"Enter takes the preselected Yes", 1, {KEY_ENTER}, -1, 1},
      {"Enter takes the preselected No", 0, {KEY_ENTER}, -1, 0},
      {"Esc is No with Yes preselected", 1, {KEY_ESC}, -1, 0},
      {"Esc is No with No preselected", 0, {KEY_ESC}, -1, 0},
      {"Y answers Yes", 0, {'Y'}, -1, 1},
      {"y answers Yes", 0, {'y'}, -1, 1},
      {"N answers No", 1, {'N'}, -1, 0},
      {"Right from Yes moves to No", 1, {KEY_RIGHT, KEY_ENTER}, -1, 0},
      {"Right from No moves to Yes", 0, {KEY_RIGHT, KEY_ENTER}, -1, 1},
      {"Left from No moves to Yes", 0, {KEY_LEFT, KEY_ENTER}, -1, 1},
      {"Tab stays in the only field", 0, {KEY_TAB, KEY_ENTER}, -1, 0},
      {"a click on YES answers Yes", 0, {}, kYesScreenCol + 3, 1},
      {"a click on NO answers No", 1, {}, kNoScreenCol + 3, 0},
      {"a click on YES with Yes preselected", 1, {}, kYesScreenCol + 3, 1},
      {"a click on NO with No preselected", 0, {}, kNoScreenCol + 3, 0},
  };
  return answers;
}

// The parameter is an index into Answers(), not a row itself.
class YesNoAnswers : public BoxTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(YesNoAnswers, Result) {
  const Answer& a = Answers()[GetParam()];
  SCOPED_TRACE(a.what);
  // All input is queued before the box opens, because AskYesNo returns only once it has an answer.
  Type(a.keys);
  if (a.click_col >= 0) ClickAt(kButtonScreenRow, a.click_col);
  int windows = kzscreen.window_count;
  EXPECT_EQ(AskYesNo(kQuitQuestion, a.yes_preselected), a.result);
  EXPECT_EQ(kzscreen.window_count, windows);  // the box is gone
  // The box must read its whole script. Had Right already closed it, the Enter after it would
  // still be queued here.
  EXPECT_EQ(screen->keys_left(), 0u);
}

// The end of the range is exclusive: 15 rows give indexes 0 to 14, and a new row is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(Answers, YesNoAnswers, ::testing::Range<size_t>(0, Answers().size()));

TEST_F(BoxTest, TheYesNoBoxAsShown) {
  // The tests that look at a snapshot type KEY_F3 first and expect exactly one; the Enter after it
  // closes the box.
  Type({KEY_F3, KEY_ENTER});
  ASSERT_EQ(AskYesNo(kQuitQuestion, 1), 1);
  ASSERT_EQ(snapshots().size(), 1u);
  const Snapshot& s = snapshots()[0];
  const std::string question_row = s.chars[7].substr(22, 36);
  // Leaves out the terminating zero, which works only while kQuitQuestion is an array and not a
  // pointer. The question must also fit the 36 columns, or 36 - length below wraps round to a huge
  // count.
  const size_t length = sizeof kQuitQuestion - 1;
  EXPECT_EQ(question_row.substr(0, length), kQuitQuestion);
  EXPECT_EQ(question_row.substr(length), std::string(36 - length, ' '));
  EXPECT_EQ(s.chars[kButtonScreenRow].substr(kYesScreenCol, 8), "  YES   ");
  EXPECT_EQ(s.chars[kButtonScreenRow].substr(kNoScreenCol, 8), "   NO   ");
  // YES is the default: double frame; NO single.
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kButtonScreenRow - 1][kYesScreenCol - 1]), 0xC9);
  // The casts matter where char is signed: byte 0xDA would read as -38 and not equal 0xDA.
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kButtonScreenRow - 1][kNoScreenCol - 1]), 0xDA);
  // The window frame and its shadow to the bottom right.
  EXPECT_EQ(static_cast<uint8_t>(s.chars[6][21]), 0xC9);
  // The interior is 7 rows by 36 columns, rows 7 to 13 and columns 22 to 57, so this corner is at
  // row 14, column 58. The shadow is looked for one row further down.
  EXPECT_EQ(static_cast<uint8_t>(s.chars[14][58]), 0xBC);
  EXPECT_EQ(static_cast<uint8_t>(s.chars[15][30]), 0xB0);
  // Colours: the window in the Dialog Box Window attribute, the button
  // texts in the Unselected Prompt one, the letters in the Xcelerator one.
  const Settings& set = settings();
  // A role picks a logical attribute from the settings, and attr_map turns that into the value the
  // screen shows.
  auto colour = [&](ColourRole r) {
    return static_cast<uint8_t>(kzscreen.attr_map[set.colours[static_cast<int>(r)]]);
  };
  EXPECT_EQ(s.colours[7][22], colour(ColourRole::DialogWindow));
  EXPECT_EQ(s.colours[kButtonScreenRow][kYesScreenCol], colour(ColourRole::DialogPromptUnselected));
  // The accelerator letters stand at different offsets: Y is the third cell of "  YES   " and N
  // the fourth of "   NO   ".
  EXPECT_EQ(s.colours[kButtonScreenRow][kYesScreenCol + 2], colour(ColourRole::DialogXcelerator));
  EXPECT_EQ(s.colours[kButtonScreenRow][kNoScreenCol + 3], colour(ColourRole::DialogXcelerator));
  EXPECT_EQ(s.colours[15][30], colour(ColourRole::DialogShadow));
}

TEST_F(BoxTest, YesPreselectedHasTheFocus) {
  Type({KEY_F3, KEY_ENTER});
  AskYesNo(kQuitQuestion, 1);
  ASSERT_EQ(snapshots().size(), 1u);
  EXPECT_EQ(snapshots()[0].cursor_row, kButtonScreenRow);
  // Column 29, on the Y of YES rather than on the button's first cell.
  EXPECT_EQ(snapshots()[0].cursor_col, kYesScreenCol + 2);
}

struct CancelAnswer {
  const char* what;
  std::vector<int> keys;
  int result;
};

// Here 1 means cancel and 0 means continue, so Esc gives 1, while in the Yes/No box it gives 0.
TEST_F(BoxTest, CancelDefinitionAnswers) {
  const CancelAnswer answers[] = {
      {"Enter continues (the default)", {KEY_ENTER}, 0},
      {"Esc cancels", {KEY_ESC}, 1},
      {"C cancels", {'c'}, 1},
      {"O continues", {'O'}, 0},
      {"Right moves to CANCEL", {KEY_RIGHT, KEY_ENTER}, 1},
      {"Ctrl-Enter continues", {KEY_CTRL_ENTER}, 0},
  };
  for (const CancelAnswer& a : answers) {
    SCOPED_TRACE(a.what);
    // The cases share one test and its state, so the attributes are saved afresh for each. The box
    // must leave all five as it found them.
    int16_t before[5];
    for (int i = 0; i < 5; ++i) before[i] = kzentry.attributes.normal[i];
    Type(a.keys);
    EXPECT_EQ(AskCancelDefinition(), a.result);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kzentry.attributes.normal[i], before[i]);
  }
}

// CONTINUE is the default, so it has the double frame and Enter answers 0. Each frame corner is
// one row above and one column left of its button's text.
TEST_F(BoxTest, TheCancelDefinitionBoxAsShown) {
  Type({KEY_F3, KEY_ENTER});
  ASSERT_EQ(AskCancelDefinition(), 0);
  ASSERT_EQ(snapshots().size(), 1u);
  const Snapshot& s = snapshots()[0];
  EXPECT_EQ(s.chars[7].substr(22, 36), "  Field definition in progress      ");
  EXPECT_EQ(s.chars[8].substr(22, 36), "     Cancel current definition?     ");
  EXPECT_EQ(s.chars[kButtonScreenRow].substr(22 + 5, 10), " CONTINUE ");
  EXPECT_EQ(s.chars[kButtonScreenRow].substr(22 + 23, 10), "  CANCEL  ");
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kButtonScreenRow - 1][22 + 4]), 0xC9);
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kButtonScreenRow - 1][22 + 22]), 0xDA);
}

TEST_F(BoxTest, AWindowThatCannotBeCreatedIsReportedAndAnswersNo) {
  // Fill the window table.
  std::vector<HWND> filler;
  // Ends only when vcreate fails, which leaves no entry for the box's own window.
  for (;;) {
    HWND w = vcreate(1, 1, 1, 0);
    if (w < 0) break;
    filler.push_back(w);
  }
  int shown = kzscreen.visible_count;
  Type({KEY_F3, KEY_ENTER});
  // Yes is preselected, so the 0 comes from the failure and not from Enter taking the default.
  EXPECT_EQ(AskYesNo(kQuitQuestion, 1), 0);
  ASSERT_EQ(snapshots().size(), 1u);
  EXPECT_EQ(snapshots()[0].chars[7].substr(22, 32), "Error on creating logical window");
  EXPECT_EQ(kzscreen.visible_count, shown);
  // This Enter answers the error message. The 0 that follows means continue, so a failed question
  // does not cancel the definition.
  Type({KEY_ENTER});
  EXPECT_EQ(AskCancelDefinition(), 0);
  // The filler windows are never shown, so an unchanged count means the error message has left the
  // screen.
  EXPECT_EQ(kzscreen.visible_count, shown);
  for (HWND w : filler) vdelete(w, 0);
}

}  // namespace
