// The headless screen a program chooses for itself: chosen only before the
// window system starts, keys fed as codes and as terminal bytes, the
// screen read back as UTF-8 rows, colours, the cursor and found texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casement/headless.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "platform/headless.h"
#include "tests/support/library_reset.h"

namespace {

// No backend is installed when a test begins, so each test that wants a screen must call
// UseHeadlessScreen itself, and do so before ShowWindow, whose vcreate starts the window system.
// The same two resets run before and after a test because the library and the backend are global
// to the process: windows or a backend left behind would change what the next test is allowed to
// choose.
class HeadlessScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLibraryState();
    plat::set_backend(nullptr);
  }
  void TearDown() override {
    ResetLibraryState();
    plat::set_backend(nullptr);
  }
  // A shown window of 3 x 20 at (2, 10), framed, with a text in it.
  HWND ShowWindow() {
    HWND w = vcreate(3, 20, 9, 1);
    vlocate(w, 2, 10);
    // The frame has to be set while the window is hidden, since vframe refuses a shown one. It
    // lies outside the 3 x 20 interior: interior rows 2..4 and columns 10..29 give a frame on rows
    // 1 and 5 and columns 9 and 30. The text at window cell (1, 2) therefore lands on screen row
    // 3, column 12, and the tests below count from these numbers.
    vframe(w, 9, DOUBLEFRAME);
    vputs(w, 1, 2, 10, "Hello");
    vshow(w, 1, 1);
    return w;
  }
};

TEST_F(HeadlessScreenTest, EveryCallWaitsForTheChoiceAndStartsNoTerminal) {
  char row[HEADLESS_ROW_BYTES];
  int r = 0, c = 0;
  EXPECT_EQ(HeadlessKey('a'), KZ_BADSTATE);
  EXPECT_EQ(HeadlessType("a"), KZ_BADSTATE);
  EXPECT_EQ(HeadlessMouse(0, 0, 1, 0), KZ_BADSTATE);
  EXPECT_EQ(HeadlessRow(0, row, sizeof row), KZ_BADSTATE);
  EXPECT_EQ(HeadlessColour(0, 0), KZ_BADSTATE);
  EXPECT_EQ(HeadlessFind("a", &r, &c), KZ_BADSTATE);
  EXPECT_EQ(HeadlessCursor(&r, &c), KZ_BADSTATE);
  EXPECT_EQ(HeadlessKeysLeft(), KZ_BADSTATE);
  EXPECT_EQ(HeadlessBeeps(), KZ_BADSTATE);
  EXPECT_EQ(_kzerror, KZ_BADSTATE);
  // The refused calls must not have installed a backend on the way, or a later UseHeadlessScreen
  // would no longer be the program's own first choice.
  EXPECT_FALSE(plat::has_backend());
}

TEST_F(HeadlessScreenTest, IsChosenBeforeTheFirstWindowOnly) {
  EXPECT_EQ(UseHeadlessScreen(24, 1), KZ_BADARG);
  // A refused row count leaves no backend either, so the good call that follows starts from the
  // same state as a first one.
  EXPECT_FALSE(plat::has_backend());
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  ShowWindow();
  // The arguments are the ones accepted above; only the window created in between makes them fail.
  EXPECT_EQ(UseHeadlessScreen(25, 1), KZ_BADSTATE);
}

TEST_F(HeadlessScreenTest, GivesTheRowsAndColoursAsked) {
  const struct {
    int rows, colour;
  } cases[] = {{25, 1}, {43, 1}, {50, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rows);
    // Needed in each pass: the pass before has created a window, and UseHeadlessScreen answers
    // KZ_BADSTATE once the window system has started.
    ResetLibraryState();
    ASSERT_EQ(UseHeadlessScreen(k.rows, k.colour), KZSUCCESS);
    ShowWindow();
    EXPECT_EQ(vrows(), k.rows);
    EXPECT_EQ(kzscreen.colour, k.colour);
    char row[HEADLESS_ROW_BYTES];
    // The result is the row's length in bytes. The last row lies below the window and holds only
    // one-byte blanks, so 80 cells give 80. Rows count from 0, which makes k.rows the first one
    // out of range.
    EXPECT_EQ(HeadlessRow(k.rows - 1, row, sizeof row), 80);
    EXPECT_EQ(HeadlessRow(k.rows, row, sizeof row), KZ_BADARG);
    vshutdown();
  }
}

TEST_F(HeadlessScreenTest, TerminalBytesBecomeTheKeysATerminalsWould) {
  const struct {
    const char* bytes;
    std::vector<int> keys;
  } cases[] = {
      {"Ab1", {'A', 'b', '1'}},
      {"\t\r\n\x7f", {KEY_TAB, KEY_ENTER, KEY_CTRL_ENTER, KEY_BACKSPACE}},
      {"\x1b[A\x1b[B\x1b[1;5C", {KEY_UP, KEY_DOWN, KEY_CTRL_RIGHT}},
      {"\x1bOP\x1b[15~", {KEY_F1, KEY_F5}},
      {"\x1bx\x1bq", {KEY_ALT_X, KEY_ALT_Q}},
      {"\x1b", {KEY_ESC}},                  // alone at the end: Esc
      {"\xc3\xa9\xe2\x95\x90", {0x82, 0xCD}},  // UTF-8: the CP437 characters
  };
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  ShowWindow();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.bytes);
    ASSERT_EQ(HeadlessType(k.bytes), KZSUCCESS);
    // Keys are counted, not bytes: the three cursor sequences of the third case are 12 bytes but 3
    // keys. The loop below reads them all, so the next case's count starts from an empty queue
    // again.
    EXPECT_EQ(HeadlessKeysLeft(), static_cast<int>(k.keys.size()));
    for (int key : k.keys) EXPECT_EQ(vgetkey(), key);
  }
  // Codes, and bytes with a NUL among them.
  const uint16_t codes[] = {KEY_F10, 'z', 0};
  // HeadlessKeys takes no length: the 0 at the end of the array stops it, and only F10 and 'z' are
  // queued. That is also why 0 cannot be queued as a code through HeadlessKey below.
  ASSERT_EQ(HeadlessKeys(codes), KZSUCCESS);
  ASSERT_EQ(HeadlessKey(KEY_PGDN), KZSUCCESS);
  EXPECT_EQ(vgetkey(), KEY_F10);
  EXPECT_EQ(vgetkey(), 'z');
  EXPECT_EQ(vgetkey(), KEY_PGDN);
  EXPECT_EQ(HeadlessKey(0), KZ_BADARG);
  // The explicit length carries the NUL through as a key of its own, giving 3; a plain C string
  // would end after the 'a'.
  EXPECT_EQ(HeadlessTypeBytes("a\0b", 3), KZSUCCESS);
  EXPECT_EQ(HeadlessKeysLeft(), 3);
}

TEST_F(HeadlessScreenTest, MouseReportsAndReadingsReachTheEventRecord) {
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  ShowWindow();
  EventRecord ev;
  vinitevent(EM_MOUSE | EM_CELLS, &ev);
  // An SGR mouse report counts from 1 and gives the column first, so 11;6 is column 10, row 5.
  // HeadlessMouse below takes the row first and counts from 0.
  ASSERT_EQ(HeadlessType("\x1b[<0;11;6M"), KZSUCCESS);  // left button at row 5, column 10
  ASSERT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_row, 5);
  EXPECT_EQ(ev.mouse_col, 10);
  EXPECT_EQ(ev.mouse_buttons, MB_LEFT);
  ASSERT_EQ(HeadlessMouse(7, 30, 0, 0), KZSUCCESS);
  ASSERT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_row, 7);
  EXPECT_EQ(ev.mouse_col, 30);
  EXPECT_EQ(ev.mouse_buttons, 0);
  // Row 25 is the first one past 0..24, and 8 is not an accepted button value.
  EXPECT_EQ(HeadlessMouse(25, 0, 0, 0), KZ_BADARG);
  EXPECT_EQ(HeadlessMouse(0, 0, 8, 0), KZ_BADARG);
}

TEST_F(HeadlessScreenTest, RowsAreUtf8AndNeverCutInsideACharacter) {
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  ShowWindow();
  std::string top = HeadlessRowText(1);
  std::string line;
  for (int i = 0; i < 20; ++i) line += "═";
  // 9 blanks, a corner, 20 line cells, a corner and 49 blanks make the 80 cells.
  EXPECT_EQ(top, std::string(9, ' ') + "╔" + line + "╗" + std::string(49, ' '));
  // substr counts bytes: 9 blanks, 3 for the frame character, 2 blanks and 5 letters make 19.
  EXPECT_EQ(HeadlessRowText(3).substr(0, 19), std::string(9, ' ') + "║  Hello");
  // 9 blanks and the corner take 12 bytes: a buffer of 12 keeps the
  // blanks alone, and the result tells how long the whole row is.
  char small[12];
  // The ending NUL needs a byte too, so the corner would only fit from 13 bytes on. The sum is
  // 124, the length a null buffer of size 0 also reports below.
  EXPECT_EQ(HeadlessRow(1, small, sizeof small), 9 + 3 + 20 * 3 + 3 + 49);
  EXPECT_EQ(std::string(small), std::string(9, ' '));
  EXPECT_EQ(HeadlessRow(1, nullptr, 0), 124);
}

TEST_F(HeadlessScreenTest, ColoursAreTheAttributeMapsAndTheCursorIsWhereTheWindowPutsIt) {
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  HWND w = ShowWindow();
  // What is read back is the screen colour the attribute number maps to, not the number given to
  // vputs.
  EXPECT_EQ(HeadlessColour(3, 12), kzscreen.attr_map[10]);  // "Hello"
  EXPECT_EQ(HeadlessColour(3, 20), kzscreen.attr_map[9]);   // the window's blank
  EXPECT_EQ(HeadlessColour(0, 80), KZ_BADARG);
  vusecursor(w, 1);
  // Window cell (1, 4) plus the window's place (2, 10) is screen cell (3, 14).
  vgoto(w, 1, 4);
  int row = -1, col = -1;
  EXPECT_EQ(HeadlessCursor(&row, &col), 1);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 14);
  EXPECT_EQ(HeadlessBeeps(), 0);
  vbeep();
  EXPECT_EQ(HeadlessBeeps(), 1);
}

TEST_F(HeadlessScreenTest, FindGivesTheCellOfEachShowingInReadingOrder) {
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  HWND w = ShowWindow();
  // Window cell (2, 10) is screen cell (4, 20), the second showing.
  vputs(w, 2, 10, 10, "Hello");
  int row = 0, col = 0;
  ASSERT_EQ(HeadlessFind("Hello", &row, &col), 1);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 12);  // a cell, after the frame's three bytes
  // The search begins at the cell in row and col itself, so without this step the same showing
  // would be found again.
  ++col;
  ASSERT_EQ(HeadlessFind("Hello", &row, &col), 1);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, 20);
  ++col;
  EXPECT_EQ(HeadlessFind("Hello", &row, &col), 0);
  // A search that finds nothing leaves the position as the caller set it.
  EXPECT_EQ(row, 4);
  row = col = 0;
  ASSERT_EQ(HeadlessFind("═╗", &row, &col), 1);
  EXPECT_EQ(row, 1);
  // The last line cell is in column 29, the corner in 30; the match gives the first of the two.
  EXPECT_EQ(col, 29);
  // The middle byte of "═" starts nothing.
  row = col = 0;
  EXPECT_EQ(HeadlessFind("\x95\x90", &row, &col), 0);
  EXPECT_EQ(HeadlessFind("", &row, &col), KZ_BADARG);
}

TEST_F(HeadlessScreenTest, TheFeederIsAskedWhenTheKeysRunOut) {
  ASSERT_EQ(UseHeadlessScreen(25, 1), KZSUCCESS);
  ShowWindow();
  struct Feed {
    int calls = 0;
    std::string seen;
  } feed;
  auto feeder = [](void* context) {
    Feed& f = *static_cast<Feed*>(context);
    ++f.calls;
    // The feeder runs inside vgetkey and may read the screen there.
    f.seen = HeadlessRowText(3).substr(14, 5);  // after 9 blanks, the frame's 3 bytes and 2 blanks
    HeadlessType(f.calls == 1 ? "x" : "y");
    return 1;
  };
  ASSERT_EQ(HeadlessSetFeeder(feeder, &feed), KZSUCCESS);
  EXPECT_EQ(vgetkey(), 'x');
  EXPECT_EQ(vgetkey(), 'y');
  // Each call queues one key, and two keys were read: the feeder is not asked while a key is
  // waiting.
  EXPECT_EQ(feed.calls, 2);
  EXPECT_EQ(feed.seen, "Hello");
  // The feeder holds a pointer to feed, a local that is gone before TearDown runs, so it is taken
  // out here.
  ASSERT_EQ(HeadlessSetFeeder(nullptr, nullptr), KZSUCCESS);
}

}  // namespace
