// Teletype output: word wrap, autoscroll, tabs, backspaces and line ends.
#include <string>

#include "casement/screen.h"
#include "tests/support/headless_fixture.h"

using TeletypeTest = HeadlessTest;

namespace {
// Reads the window's own cells, not the screen, so the windows in these tests need not be shown. A
// cell never written holds 0 and is returned as a blank, which keeps each string as long as the
// row.
std::string row(HWND w, int r) {
  WindowRecord* rec = vrecord(w);
  std::string s;
  for (int c = 0; c < rec->log_width; ++c) {
    int ch = rec->cell(r, c)[0];
    s += ch ? static_cast<char>(ch) : ' ';
  }
  return s;
}
}  // namespace

TEST_F(TeletypeTest, WordWrapBreaksAtBlanks) {
  HWND w = vcreate(4, 12, 1, 0);
  vwordwrap(w, 1);
  // "the quick " takes 10 of 12 columns; "brown" would need 15, so the whole word moves down.
  vprintf(w, "%s", "the quick brown fox jumps");
  EXPECT_EQ(row(w, 0), "the quick   ");
  EXPECT_EQ(row(w, 1), "brown fox   ");
  EXPECT_EQ(row(w, 2), "jumps       ");
}

TEST_F(TeletypeTest, MessageLayoutWithRunsOfBlanks) {
  HWND w = vcreate(7, 36, 5, 0);
  vwordwrap(w, 1);
  // The text up to "entry" is 32 wide and 7 blanks follow: 4 fill the row to 36 and the other 3
  // open the next one. Blanks are not dropped at the break.
  vprintf(w, "%s", "  Error when creating data entry       transaction");
  EXPECT_EQ(row(w, 0), "  Error when creating data entry    ");
  EXPECT_EQ(row(w, 1), "   transaction                      ");
}

TEST_F(TeletypeTest, AWordLongerThanTheRowIsCut) {
  HWND w = vcreate(3, 5, 1, 0);
  vwordwrap(w, 1);
  // There is no blank to break at, so the word fills 5 columns and goes on below.
  vprintf(w, "abcdefgh");
  EXPECT_EQ(row(w, 0), "abcde");
  EXPECT_EQ(row(w, 1), "fgh  ");
}

TEST_F(TeletypeTest, WordWrapOnTheLastRowScrollsFirst) {
  HWND w = vcreate(2, 6, 1, 0);
  vwordwrap(w, 1);
  vprintf(w, "aa bb cc dd");
  EXPECT_EQ(row(w, 0), "aa bb ");
  EXPECT_EQ(row(w, 1), "cc dd ");
  // The blank takes the last free column of row 1; "ee" then needs a new row, and the window
  // scrolls before it is written.
  vprintf(w, " ee");
  EXPECT_EQ(row(w, 0), "cc dd ");
  EXPECT_EQ(row(w, 1), "ee    ");
}

TEST_F(TeletypeTest, TabsBackspacesAndLineEnds) {
  HWND w = vcreate(4, 20, 1, 0);
  vprintf(w, "a\tb");
  // The tab goes to column 8, the next multiple of eight.
  EXPECT_EQ(row(w, 0).substr(0, 10), "a       b ");
  vprintf(w, "\bc\nxy\rz");
  // The backspace only steps back, and 'c' overwrites the 'b'. Both \n and \r then move to the
  // start of the next row, so 'z' does not overwrite "xy".
  EXPECT_EQ(row(w, 0).substr(0, 10), "a       c ");
  EXPECT_EQ(row(w, 1).substr(0, 3), "xy ");
  EXPECT_EQ(row(w, 2).substr(0, 2), "z ");
  vgoto(w, 3, 0);
  vprintf(w, "\b");
  // At column 0 a backspace stays where it is.
  EXPECT_EQ(vrecord(w)->cursor_col, 0);
}

TEST_F(TeletypeTest, AutoscrollKeepsTheCursorInView) {
  HWND w = vcreate(10, 10, 1, 0);
  vview(w, 3, 10, 0, 0);
  vautoscroll(w, 1);
  vprintf(w, "%s", std::string(35, 'x').c_str());
  WindowRecord* r = vrecord(w);
  // 35 characters fill three rows of 10 and end on row 3. A view of three rows must then start at
  // row 1 to show it.
  EXPECT_EQ(r->cursor_row, 3);
  EXPECT_EQ(r->view_row, 1);
}

TEST_F(TeletypeTest, LineFeedOnTheLastRowScrollsWithAutoscroll) {
  HWND w = vcreate(2, 4, 1, 0);
  vautoscroll(w, 1);
  // The second line feed finds the cursor on the last of two rows, so "ab" scrolls away.
  vprintf(w, "ab\ncd\nef");
  EXPECT_EQ(row(w, 0), "cd  ");
  EXPECT_EQ(row(w, 1), "ef  ");
}
