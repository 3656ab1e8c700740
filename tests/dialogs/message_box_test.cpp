// The OK message box: where and how it shows a message, its colours, and
// the reports that use it.
#include <gtest/gtest.h>

#include <cstdio>

#include "designer/dialogs/message_box.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "casement/transaction.h"
#include "tests/dialogs/box_fixture.h"

namespace {

// The interior without its frame: rows 7 to 13 and columns 22 to 57. The frame lies one cell
// outside on each side.
constexpr int kBoxTop = 7, kBoxLeft = 22, kBoxRows = 7, kBoxCols = 36;
// The OK button's box covers rows 3-5, columns 14-23 of the interior.
bool InButtonBox(int row, int col) { return row >= 3 && row <= 5 && col >= 14 && col <= 23; }

// What the library's teletype word wrap makes of a text in a window the
// size of the box.
std::vector<std::string> WrappedByTheLibrary(const char* text) {
  HWND w = vcreate(kBoxRows, kBoxCols, 1, 0);
  // An ASSERT cannot be used here because it returns without a value, and this function returns
  // the rows.
  EXPECT_GT(w, 0);
  // Has to be on before the text is written, since the wrapping happens during output.
  vwordwrap(w, 1);
  vteletype(w, text);
  WindowRecord* r = vrecord(w);
  std::vector<std::string> rows;
  for (int row = 0; row < kBoxRows; ++row) {
    std::string s;
    for (int col = 0; col < kBoxCols; ++col) {
      char c = static_cast<char>(r->cell(row, col)[0]);
      s.push_back(c == '\0' ? ' ' : c);
    }
    rows.push_back(s);
  }
  // Each call makes a window of its own, and the tests call this repeatedly, so it is deleted
  // before returning.
  vdelete(w, 0);
  return rows;
}

class LongMessages : public BoxTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongMessages, ShownCellByCellAsTheTeletypeWrapsThem) {
  const char* text = GetParam();
  std::vector<std::string> want = WrappedByTheLibrary(text);
  // The keys must be queued before the box opens, because ShowMessageBox does not return until it
  // is answered. F3 takes the snapshot and Enter closes the box.
  Type({KEY_F3, KEY_ENTER});
  ShowMessageBox(text);
  ASSERT_EQ(snapshots().size(), 1u);
  const Snapshot& s = snapshots()[0];
  for (int row = 0; row < kBoxRows; ++row)
    for (int col = 0; col < kBoxCols; ++col) {
      // The button is drawn over this area, so the wrapped text cannot be compared there. The
      // label is checked separately below.
      if (InButtonBox(row, col)) continue;
      EXPECT_EQ(s.chars[kBoxTop + row][kBoxLeft + col], want[row][col]) << "row " << row << " col " << col;
    }
  EXPECT_EQ(s.chars[kBoxTop + 4].substr(kBoxLeft + 15, 8), "   OK   ");
}

// Every line a message wraps to starts a little in, as its first does:
// none starts at the box's left edge.
TEST_F(BoxTest, WrappedLinesOfAMessageStartIndented) {
  for (const char* text : {kShadowWithoutAttributeError, kNoSuchDefaultDirectoryMessage, kSaveNameInvalidMessage,
                           kSaveFolderNameMessage, kSaveReplaceQuestion}) {
    std::vector<std::string> rows = WrappedByTheLibrary(text);
    for (const std::string& row : rows) {
      // Blank rows have no first character to measure and are skipped.
      if (row.find_first_not_of(' ') != std::string::npos) {
        EXPECT_GE(row.find_first_not_of(' '), 2u) << row;
      }
    }
  }
}

// The test parameter is a bare pointer, so the formatted text needs storage that outlives the
// registration of the tests.
char formatted_rows_warning[120];
const char* FormattedRowsWarning() {
  std::snprintf(formatted_rows_warning, sizeof formatted_rows_warning, kScreenRowsTooFewWarning, 12);
  return formatted_rows_warning;
}

INSTANTIATE_TEST_SUITE_P(Designer, LongMessages,
                         ::testing::Values(kOutOfMemoryMessage, kDialogCreateErrorMessage,
                                           kNotInDemoMessage, kSameObjectNamesWarning,
                                           kShadowWithoutAttributeError, kTickerTemplateWarning,
                                           kTickerScreenWiderThanPictureError,
                                           kScrollRowsTooFewError, kNoResourceFilesMessage,
                                           kMultipleObjectsToEditMessage, FormattedRowsWarning()));

TEST_F(BoxTest, TheOutOfMemoryMessageBreaksBeforeMemory) {
  Type({KEY_F3, KEY_ENTER});
  ShowMessageBox(kOutOfMemoryMessage);
  ASSERT_EQ(snapshots().size(), 1u);
  const Snapshot& s = snapshots()[0];
  // This text fills the 36 columns exactly, two blanks and the closing space included, so no part
  // of the next word fits.
  EXPECT_EQ(s.chars[kBoxTop].substr(kBoxLeft, kBoxCols), "  Sorry, we seem to have run out of ");
  // Compares positions, so the word must be the first text on its row whatever the indent is.
  EXPECT_EQ(s.chars[kBoxTop + 1].substr(kBoxLeft, kBoxCols).find("memory!"), s.chars[kBoxTop + 1].substr(kBoxLeft, kBoxCols).find_first_not_of(' '));
}

TEST_F(BoxTest, TheBoxItsFrameShadowAndColours) {
  Type({KEY_F3, KEY_ENTER});
  ShowMessageBox(kQuitQuestion);
  ASSERT_EQ(snapshots().size(), 1u);
  const Snapshot& s = snapshots()[0];
  // The settings name entries in the attribute table, while the screen holds the colours they map
  // to, so the expected bytes are looked up here.
  uint8_t window = static_cast<uint8_t>(kzscreen.attr_map[5]);
  uint8_t shadow = static_cast<uint8_t>(kzscreen.attr_map[7]);
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kBoxTop - 1][kBoxLeft - 1]), 0xC9);
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kBoxTop + kBoxRows][kBoxLeft + kBoxCols]), 0xBC);
  EXPECT_EQ(s.colours[kBoxTop - 1][kBoxLeft - 1], window);
  EXPECT_EQ(s.colours[kBoxTop + 2][kBoxLeft + 30], window);
  // The bottom frame is on row 14, so this is row 15, the shadow below it, drawn with the light
  // shade character of CP437.
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kBoxTop + kBoxRows + 1][kBoxLeft + 10]), 0xB0);
  EXPECT_EQ(s.colours[kBoxTop + kBoxRows + 1][kBoxLeft + 10], shadow);
  // OK is the marked default: double frame.
  EXPECT_EQ(static_cast<uint8_t>(s.chars[kBoxTop + 3][kBoxLeft + 14]), 0xC9);
  EXPECT_EQ(s.colours[kBoxTop + 4][kBoxLeft + 18], window);
}

TEST_F(BoxTest, MessageBoxWindowSettingZeroDrawsEverythingInFive) {
  // With 0 here the shadow takes attribute 5 as well, where the test above finds it in 7.
  settings().colour(ColourRole::MessageWindow) = 0;
  Type({KEY_F3, KEY_ENTER});
  ShowMessageBox(kQuitQuestion);
  ASSERT_EQ(snapshots().size(), 1u);
  uint8_t five = static_cast<uint8_t>(kzscreen.attr_map[5]);
  EXPECT_EQ(snapshots()[0].colours[kBoxTop][kBoxLeft], five);
  EXPECT_EQ(snapshots()[0].colours[kBoxTop + kBoxRows + 1][kBoxLeft + 10], five);
}

TEST_F(BoxTest, OkEnterAndEscAllLeaveAndTheWindowIsHiddenNotDestroyed) {
  // The button's letter, Enter, Esc, Ctrl-Enter and Space each have to close the box by
  // themselves. All five rounds reuse one window, so they also show that it can be opened again
  // after being hidden.
  for (int key : {int{'O'}, int{KEY_ENTER}, int{KEY_ESC}, int{KEY_CTRL_ENTER}, int{' '}}) {
    int windows = kzscreen.window_count;
    Type({key});
    ShowMessageBox(kNoPictureMessage);
    EXPECT_EQ(screen->keys_left(), 0u);
    EXPECT_EQ(kzscreen.window_count, windows);
    WindowRecord* r = vrecord(MessageWindowHandle());
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->options & WO_SHOWN);
    // The shown flag alone does not prove that the box is gone, so the corner of its frame is
    // looked for on the screen too.
    EXPECT_NE(static_cast<uint8_t>(screen->char_at(kBoxTop - 1, kBoxLeft - 1)), 0xC9);
  }
}

TEST_F(BoxTest, ALaterMessageStartsOnAClearBox) {
  // The first Enter closes the long message without a snapshot; F3 and the second Enter belong to
  // the short one. Its second row is blank unless text from the first message was left behind.
  Type({KEY_ENTER, KEY_F3, KEY_ENTER});
  ShowMessageBox(kScrollRowsTooFewError);
  ShowMessageBox(kQuitQuestion);
  ASSERT_EQ(snapshots().size(), 1u);
  EXPECT_EQ(snapshots()[0].chars[kBoxTop + 1].substr(kBoxLeft, kBoxCols), std::string(kBoxCols, ' '));
}

// One error code and the report it goes through. The first row is given at the full 36 columns,
// trailing blanks included.
struct Report {
  const char* what;
  int code;
  bool window_report;
  const char* first_row;
};

TEST_F(BoxTest, ReportsChooseTheirText) {
  const Report reports[] = {
      {"window, out of memory", KZ_NOMEMORY, true, "  Sorry, we seem to have run out of "},
      {"window, too many", KZ_TOOMANY, true, "Error on creating logical window    "},
      {"dialog, out of memory", KZ_NOMEMORY, false, "  Sorry, we seem to have run out of "},
      {"dialog, bad argument", KZ_BADARG, false, "  Error when creating data entry    "},
  };
  for (const Report& r : reports) {
    SCOPED_TRACE(r.what);
    // Snapshots pile up within a test, so the check for exactly one needs an empty list in each
    // round.
    snapshots().clear();
    Type({KEY_F3, KEY_ENTER});
    if (r.window_report) {
      ReportWindowError(r.code);
    } else {
      // ReportDialogError takes no code, so the error variable has to be set first, while
      // ReportWindowError gets it as an argument.
      _kzerror = static_cast<int16_t>(r.code);
      ReportDialogError();
    }
    ASSERT_EQ(snapshots().size(), 1u);
    EXPECT_EQ(snapshots()[0].chars[kBoxTop].substr(kBoxLeft, kBoxCols), r.first_row);
  }
}

class DialogColours : public BoxTest {
 protected:
  // Takes a reference to an array of five, so a list of another length does not compile.
  void Expect(const int16_t (&want)[5]) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kzentry.attributes.normal[i], want[i]) << i;
  }
};

// Opening calls pass 0 and closing calls pass 1, and they nest like a stack: each close restores
// what was in force at the matching open.
TEST_F(DialogColours, NestedDialogsGiveTheOuterOneItsColoursBack) {
  const int16_t start[5] = {21, 22, 23, 24, 25};
  for (int i = 0; i < 5; ++i) kzentry.attributes.normal[i] = start[i];
  const int16_t alternates_before[5] = {kzentry.attributes.alternate[0], kzentry.attributes.alternate[1],
                                        kzentry.attributes.alternate[2], kzentry.attributes.alternate[3],
                                        kzentry.attributes.alternate[4]};
  Settings& s = settings();
  s.colour(ColourRole::DialogPromptUnselected) = 31;
  s.colour(ColourRole::DialogPromptSelected) = 32;
  s.colour(ColourRole::DialogFieldUnselected) = 33;
  s.colour(ColourRole::DialogFieldSelected) = 34;
  // There are four settings for five entries; the last entry repeats the unselected field colour,
  // 33.
  const int16_t dialog[5] = {31, 32, 33, 34, 33};
  UseDialogColours(0);
  Expect(dialog);
  // An inner dialog opened while the outer one runs.
  kzentry.attributes.normal[2] = 40;
  UseDialogColours(0);
  Expect(dialog);
  UseDialogColours(1);
  const int16_t outer[5] = {31, 32, 40, 34, 33};
  Expect(outer);
  UseDialogColours(1);
  Expect(start);
  // A closing call without an opening one changes nothing.
  UseDialogColours(1);
  Expect(start);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kzentry.attributes.alternate[i], alternates_before[i]);
}

}  // namespace

namespace {

TEST_F(BoxTest, ATextLongerThanTheBoxStillShowsItsButton) {
  std::string text;
  // Gives 60 * 5 = 300 characters, more than the 7 * 36 = 252 cells of the box, so the text cannot
  // fit even without wrapping.
  for (int i = 0; i < 60; ++i) text += "word ";
  Type({KEY_F3, KEY_ENTER});
  ShowMessageBox(text.c_str());
  ASSERT_EQ(snapshots().size(), 1u);
  EXPECT_EQ(snapshots()[0].chars[kBoxTop + 4].substr(kBoxLeft + 15, 8), "   OK   ");
  EXPECT_EQ(screen->keys_left(), 0u);
}

TEST_F(BoxTest, NoTextIsAnEmptyBox) {
  // One Enter for each box. None may be left at the end, which shows that a null text still opens
  // a box that waits for its answer.
  Type({KEY_ENTER, KEY_ENTER});
  ShowMessageBox(nullptr);
  EXPECT_EQ(AskYesNo(nullptr, 1), 1);
  EXPECT_EQ(screen->keys_left(), 0u);
}

}  // namespace
