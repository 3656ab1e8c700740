// Windows: handles, placement, frames, titles, shadows and stacking.
#include <string>

#include "casement/screen.h"
#include "tests/support/headless_fixture.h"

using WindowsTest = HeadlessTest;

namespace {
// Fills a window with one character so that tests can see who owns a cell.
HWND filled(int rows, int cols, int row, int col, char ch) {
  // The window has neither frame nor shadow, so it owns exactly rows x cols cells on the screen.
  // It is returned hidden; the test shows it, and the order of showing decides the stacking.
  HWND w = vcreate(rows, cols, 2, 0);
  for (int r = 0; r < rows; ++r) vputs(w, r, 0, -1, std::string(cols, ch).c_str());
  vlocate(w, row, col);
  return w;
}
}  // namespace

TEST_F(WindowsTest, HandleErrors) {
  // Before the first vcreate the error is about the missing start, not about the handle.
  EXPECT_EQ(vshow(1, 1, 0), KZ_NOTSTARTED);
  // -1 for a size takes the screen's: 25 rows and 80 columns.
  HWND w = vcreate(-1, -1, 1, 1);
  ASSERT_EQ(w, 1);
  WindowRecord* r = vrecord(w);
  EXPECT_EQ(r->log_height, 25);
  EXPECT_EQ(r->log_width, 80);
  EXPECT_EQ(vcurrent(-1), w);
  EXPECT_EQ(vshow(2, 1, 0), KZ_BADHANDLE);
  EXPECT_EQ(vshow(0, 1, 0), KZ_BADHANDLE);
  EXPECT_EQ(vshow(254, 1, 0), KZ_BADHANDLE);
  // As a handle, -1 stands for the current window. Once that is deleted there is no current one,
  // so the same call fails with KZ_NOCURRENT, while the old number w is merely a bad handle.
  EXPECT_EQ(vdelete(-1, 0), KZSUCCESS);
  EXPECT_EQ(vdelete(-1, 0), KZ_NOCURRENT);
  EXPECT_EQ(vshow(w, 0, 0), KZ_BADHANDLE);
}

TEST_F(WindowsTest, CreateRefusesTooManyCellsAndTooManyWindows) {
  // 200 x 200 is 40,000 cells, above the limit; 127 x 258 stays under it.
  EXPECT_EQ(vcreate(200, 200, 1, 0), KZ_BADARG);
  EXPECT_EQ(vcreate(0, 10, 1, 0), KZ_BADARG);
  EXPECT_GT(vcreate(127, 258, 1, 0), 0);  // 32,766 cells
  // Handles are given out in order from 1, so the 254th window is the first that finds no place.
  for (int i = 2; i <= 253; ++i) ASSERT_EQ(vcreate(1, 1, 1, 0), i);
  EXPECT_EQ(vcreate(1, 1, 1, 0), KZ_TOOMANY);
  EXPECT_EQ(kzscreen.window_count, 253);
}

TEST_F(WindowsTest, HidingAHiddenWindowIsAnError) {
  HWND w = vcreate(2, 2, 1, 0);
  // A window starts out hidden, so nothing has to be done first to reach this error.
  EXPECT_EQ(vshow(w, 0, 0), KZ_NOTSHOWN);
}

TEST_F(WindowsTest, FramedWindowAtOriginMovesInward) {
  HWND w = vcreate(10, 40, 1, 0);
  ASSERT_EQ(vframe(w, 1, SINGLEFRAME), KZSUCCESS);
  // The window stands at (0, 0), where its frame would need row and column -1. Showing moves it to
  // (1, 1), and so does the vlocate below, which succeeds instead of refusing the place. The 10 x
  // 40 interior then ends at (10, 40) and the frame's last corner is (11, 41).
  ASSERT_EQ(vshow(w, 1, 0), KZSUCCESS);
  EXPECT_EQ(vrecord(w)->screen_row, 1);
  EXPECT_EQ(vrecord(w)->screen_col, 1);
  EXPECT_EQ(vlocate(w, 0, 0), KZSUCCESS);
  EXPECT_EQ(vrecord(w)->screen_row, 1);
  EXPECT_EQ(vrecord(w)->screen_col, 1);
  EXPECT_EQ(screen->char_at(0, 0), 0xDA);
  EXPECT_EQ(screen->char_at(11, 41), 0xD9);
}

// One call that must fail. The function pointer accepts only lambdas that capture nothing, so each
// case works on the window it is handed and no other state.
struct BadArg {
  const char* name;
  int (*call)(HWND);
  int expected;
};

class BadArguments : public WindowsTest, public ::testing::WithParamInterface<BadArg> {};

TEST_P(BadArguments, ReturnTheirCodeAndChangeNothing) {
  HWND w = vcreate(5, 20, 1, 0);
  vputs(w, 0, 0, 1, "hello");
  vlocate(w, 3, 4);
  // The window is shown for all cases because two of them, frame_shown and shadow_shown, expect
  // KZ_BADSTATE for just that reason. The other frame and shadow cases expect KZ_BADARG on the
  // same shown window: arguments are checked before the state.
  vshow(w, 1, 0);
  std::string before = screen->row_text(3);
  // A copy taken before the call, as vrecord gives access to the live record and would only show
  // the later values.
  WindowRecord saved = *vrecord(w);
  EXPECT_EQ(GetParam().call(w), GetParam().expected);
  WindowRecord* now = vrecord(w);
  EXPECT_EQ(now->screen_row, saved.screen_row);
  EXPECT_EQ(now->screen_col, saved.screen_col);
  EXPECT_EQ(now->view_row, saved.view_row);
  EXPECT_EQ(now->phys_height, saved.phys_height);
  EXPECT_EQ(now->options, saved.options);
  EXPECT_EQ(now->buffer, saved.buffer);
  EXPECT_EQ(screen->row_text(3), before);
}

// The limits follow from a 5 x 20 window on a 25 x 80 screen. At row 21 its last row would be 25,
// one past the end; a full-size view starting at row 1 would need a sixth row; row 5 and column 20
// are the first outside the window.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(
        BadArg{"locate_row", [](HWND w) { return vlocate(w, 25, 0); }, KZ_BADARG},
        BadArg{"locate_col", [](HWND w) { return vlocate(w, 0, 80); }, KZ_BADARG},
        BadArg{"locate_negative", [](HWND w) { return vlocate(w, -1, 0); }, KZ_BADARG},
        BadArg{"locate_does_not_fit", [](HWND w) { return vlocate(w, 21, 0); }, KZ_BADARG},
        BadArg{"view_zero_rows", [](HWND w) { return vview(w, 0, 10, 0, 0); }, KZ_BADARG},
        BadArg{"view_past_logical", [](HWND w) { return vview(w, 5, 20, 1, 0); }, KZ_BADARG},
        BadArg{"view_negative", [](HWND w) { return vview(w, 2, 2, -1, 0); }, KZ_BADARG},
        BadArg{"view_wider_than_screen", [](HWND w) { return vview(w, 2, 81, 0, 0); }, KZ_BADARG},
        BadArg{"frame_attr", [](HWND w) { return vframe(w, 65, SINGLEFRAME); }, KZ_BADARG},
        BadArg{"frame_short", [](HWND w) { return vframe(w, 1, "abc"); }, KZ_BADARG},
        BadArg{"frame_shown", [](HWND w) { return vframe(w, 1, SINGLEFRAME); }, KZ_BADSTATE},
        BadArg{"title_side", [](HWND w) { return vtitle(w, 3, 0, 1, "x"); }, KZ_BADARG},
        BadArg{"title_attr", [](HWND w) { return vtitle(w, 1, 0, 99, "x"); }, KZ_BADARG},
        BadArg{"shadow_direction", [](HWND w) { return vshadow(w, 1, 0xB1, 7); }, KZ_BADARG},
        BadArg{"shadow_attr", [](HWND w) { return vshadow(w, 70, 0xB1, 6); }, KZ_BADARG},
        BadArg{"shadow_shown", [](HWND w) { return vshadow(w, 1, 0xB1, 6); }, KZ_BADSTATE},
        BadArg{"puts_outside", [](HWND w) { return vputs(w, 5, 0, 1, "x"); }, KZ_BADARG},
        BadArg{"puts_far_outside", [](HWND w) { return vputs(w, 0, 3000, 1, "x"); }, KZ_BADARG},
        BadArg{"putc_outside", [](HWND w) { return vputc(w, -2, 0, 1, 'x'); }, KZ_BADARG},
        BadArg{"goto_outside", [](HWND w) { return vgoto(w, 0, 20); }, KZ_BADARG},
        BadArg{"recolor_outside", [](HWND w) { return vrecolor(w, 9, 0, 1, "xx"); }, KZ_BADARG}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsTest, ShadowThatWouldLeaveTheScreenIsRefused) {
  HWND w = vcreate(3, 10, 1, 0);
  // The window covers columns 70..79. Direction 6 puts a strip on its right, in column 80, which
  // does not exist; direction 10 puts it on the left, where there is room.
  vlocate(w, 2, 70);
  EXPECT_EQ(vshadow(w, 1, 0xB1, 6), KZ_OFFSCREEN);
  EXPECT_EQ(vshadow(w, 1, 0xB1, 10), KZSUCCESS);
}

TEST_F(WindowsTest, FrameThatCannotFitIsRefused) {
  // The interior already fills the screen, so unlike the window at the origin this one cannot be
  // moved to make room.
  HWND w = vcreate(25, 80, 1, 0);
  EXPECT_EQ(vframe(w, 1, DOUBLEFRAME), KZ_OFFSCREEN);
}

TEST_F(WindowsTest, HidingTheMiddleOfThreeRepaintsFromBelow) {
  HWND a = filled(6, 20, 2, 2, 'A');
  HWND b = filled(6, 20, 4, 6, 'B');
  HWND c = filled(6, 20, 6, 10, 'C');
  for (HWND w : {a, b, c}) vshow(w, 1, 0);
  // A covers rows 2..7 and columns 2..21, B rows 4..9 and columns 6..25, C rows 6..11 and columns
  // 10..29. Row 5 is above C, so it shows 4 columns of A, then 20 of B.
  ASSERT_EQ(screen->text(5, 2, 30), std::string(4, 'A') + std::string(20, 'B') + std::string(6, ' '));
  ASSERT_EQ(vshow(b, 0, 0), KZSUCCESS);
  EXPECT_EQ(screen->text(5, 2, 30), std::string(20, 'A') + std::string(10, ' '));
  EXPECT_EQ(screen->text(8, 2, 30), std::string(8, ' ') + std::string(20, 'C') + std::string(2, ' '));
  EXPECT_EQ(screen->text(9, 6, 4), "    ");  // background where only B was
  // Row 7 crosses all three windows. With B gone, A shows again in columns 2..9, and C, which is
  // still above, keeps the rest.
  EXPECT_EQ(screen->text(7, 2, 20), std::string(8, 'A') + std::string(12, 'C'));
  EXPECT_EQ(screen->text(6, 10, 20), std::string(20, 'C'));
}

TEST_F(WindowsTest, ShowingAgainBringsToFront) {
  HWND a = filled(3, 10, 2, 2, 'A');
  HWND b = filled(3, 10, 3, 5, 'B');
  vshow(a, 1, 0);
  vshow(b, 1, 0);
  EXPECT_EQ(screen->char_at(3, 6), 'B');
  // Showing a window that is already shown is no error; it only raises it.
  vshow(a, 1, 0);
  EXPECT_EQ(screen->char_at(3, 6), 'A');
  // Row 0 of B is screen row 3. Column 6 is under A and keeps its 'A'; column 14 is beyond A's
  // last column, 11, and takes the new text.
  vputs(b, 0, 0, -1, "zzzzzzzzzz");
  EXPECT_EQ(screen->char_at(3, 6), 'A');  // covered cells are not written
  EXPECT_EQ(screen->char_at(3, 14), 'z');
}

TEST_F(WindowsTest, StackingStaysRightAfterManyShows) {
  HWND a = filled(3, 10, 2, 2, 'A');
  HWND b = filled(3, 10, 3, 5, 'B');
  for (int i = 0; i < 600; ++i) {
    vshow(i % 2 ? a : b, 1, 0);
    // 600 shows are more than 256 numbers can count, so the stacking numbers have to be reused on
    // the way, and the order must survive that.
    ASSERT_LT(kzscreen.next_z, 256);
  }
  // The last pass has i = 599, which is odd, so A was shown last and is on top.
  EXPECT_EQ(screen->char_at(3, 6), 'A');
  vshow(a, 0, 0);
  EXPECT_EQ(screen->char_at(3, 6), 'B');
  EXPECT_EQ(screen->char_at(2, 2), ' ');
  vshow(a, 1, 0);
  vshow(b, 1, 0);
  EXPECT_EQ(screen->char_at(3, 6), 'B');
}

// A title's place in the top edge of a 10 column window whose interior begins at screen column 20.
struct TitleCase {
  int just;
  const char* text;
  int first_col;  // screen column of the title's first character
  const char* shown;
};

class Titles : public WindowsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, PlacedAndCut) {
  const TitleCase& c = GetParam();
  HWND w = vcreate(2, 10, 1, 0);
  vlocate(w, 5, 20);  // interior columns 20..29
  vframe(w, 1, DOUBLEFRAME);
  vtitle(w, TITLE_TOP, c.just, 3, c.text);
  vshow(w, 1, 0);
  EXPECT_EQ(screen->text(4, c.first_col, static_cast<int>(std::string(c.shown).size())), c.shown);
  // The corners must stay even when a title takes the full width between them.
  EXPECT_EQ(screen->char_at(4, 19), 0xC9);  // corners stay
  EXPECT_EQ(screen->char_at(4, 30), 0xBB);
}

// Centring "Abcd" leaves (10 - 4) / 2 = 3 columns before it, so it begins at 23. A text of 12 is
// cut to its first 10. The numbers 4 and 8 are offsets: at 8 only columns 28 and 29 remain, so
// "Ab" is left of "Abcdef". The negative -7 begins at the edge.
INSTANTIATE_TEST_SUITE_P(Table, Titles,
                         ::testing::Values(TitleCase{LEFTJUST, "Abc", 20, "Abc"},
                                           TitleCase{RIGHTJUST, "Abc", 27, "Abc"},
                                           TitleCase{CENTERJUST, "Abcd", 23, "Abcd"},
                                           TitleCase{CENTERJUST, "ABCDEFGHIJKL", 20, "ABCDEFGHIJ"},
                                           TitleCase{4, "Ab", 24, "Ab"},
                                           TitleCase{8, "Abcdef", 28, "Ab"},
                                           TitleCase{-7, "Ab", 20, "Ab"}));

TEST_F(WindowsTest, SideTitlesRunDownwards) {
  HWND w = vcreate(5, 10, 1, 0);
  vlocate(w, 5, 20);
  vframe(w, 1, SINGLEFRAME);
  // On a side, the offset counts rows: 1 starts the title at row 5 + 1 = 6. The bottom edge is row
  // 10, where three letters set to the right take columns 27..29.
  vtitle(w, TITLE_LEFT, 1, 1, "LR");
  vtitle(w, TITLE_BOTTOM, RIGHTJUST, 1, "bot");
  vshow(w, 1, 0);
  EXPECT_EQ(screen->char_at(6, 19), 'L');
  EXPECT_EQ(screen->char_at(7, 19), 'R');
  EXPECT_EQ(screen->text(10, 27, 3), "bot");
}

struct ShadowCase {
  int direction;
  // One cell of each strip, and one corner that no strip reaches.
  int vrow, vcol, hrow, hcol, free_row, free_col;
};

class Shadows : public WindowsTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(Shadows, StripsLieTowardTheShadowSides) {
  const ShadowCase& c = GetParam();
  HWND w = vcreate(3, 10, 1, 0);
  vlocate(w, 10, 30);  // frame rows 9..13, columns 29..40
  vframe(w, 1, SINGLEFRAME);
  // The shadow must be set before the window is shown; vshadow refuses a shown one.
  ASSERT_EQ(vshadow(w, 2, 0xB1, c.direction), KZSUCCESS);
  vshow(w, 1, 0);
  EXPECT_EQ(screen->char_at(c.vrow, c.vcol), 0xB1);
  EXPECT_EQ(screen->char_at(c.hrow, c.hcol), 0xB1);
  EXPECT_EQ(screen->char_at(c.free_row, c.free_col), ' ');
  vshow(w, 0, 0);
  EXPECT_EQ(screen->char_at(c.vrow, c.vcol), ' ');
  // owner keeps one entry per screen cell, 80 to a row; 0 means that no window holds the cell.
  EXPECT_EQ(kzscreen.owner[c.free_row * 80 + c.free_col], 0);
}

// The directions act as sums: 4 right or 8 left, plus 2 below or 1 above. So 6 has its strips in
// column 41 and row 14, and 9 in column 28 and row 8. The free cell is at the end of the vertical
// strip's column away from the horizontal one: the strip does not reach level with that frame row.
INSTANTIATE_TEST_SUITE_P(Table, Shadows,
                         ::testing::Values(ShadowCase{6, 14, 41, 14, 30, 9, 41},
                                           ShadowCase{10, 14, 28, 14, 28, 9, 28},
                                           ShadowCase{5, 8, 41, 8, 30, 13, 41},
                                           ShadowCase{9, 8, 28, 8, 28, 13, 28}));

TEST_F(WindowsTest, ViewGrowingPastTheEdgeMovesTheWindow) {
  HWND w = vcreate(20, 60, 1, 0);
  vview(w, 5, 10, 0, 0);
  vlocate(w, 20, 70);
  // At (20, 70) a 10 x 20 view would run off both edges. It is not refused: the window moves back
  // to 25 - 10 = 15 and 80 - 20 = 60.
  ASSERT_EQ(vview(w, 10, 20, 0, 0), KZSUCCESS);
  EXPECT_EQ(vrecord(w)->screen_row, 15);
  EXPECT_EQ(vrecord(w)->screen_col, 60);
}

TEST_F(WindowsTest, ScrollingTheViewShowsOtherCells) {
  HWND w = vcreate(10, 10, 1, 0);
  vview(w, 3, 5, 0, 0);
  vlocate(w, 1, 1);
  vputs(w, 5, 5, -1, "XY");
  vshow(w, 1, 0);
  // With the view's corner at (4, 5), logical cell (5, 5) is its second row and first column,
  // which is screen cell (2, 1).
  EXPECT_EQ(vscroll(w, 4, 5), KZSUCCESS);
  EXPECT_EQ(screen->text(2, 1, 2), "XY");
  // A view of 3 rows from row 8 would need row 10, and the window ends at 9.
  EXPECT_EQ(vviewat(w, 8, 0), KZ_BADARG);
}

TEST_F(WindowsTest, WriteAtLastColumnWithoutWrapOverwrites) {
  HWND w = vcreate(2, 5, 1, 0);
  // 'a' goes to column 3 and 'b' to 4. The cursor then stays on the last column, so 'c' and 'd'
  // overwrite each other there, and row 1 keeps its unwritten 0.
  vputs(w, 0, 3, -1, "abcd");
  WindowRecord* r = vrecord(w);
  EXPECT_EQ(r->cursor_col, 4);
  EXPECT_EQ(r->cell(0, 4)[0], 'd');
  EXPECT_EQ(r->cell(1, 0)[0], 0);
}

TEST_F(WindowsTest, CursorFollowsTheTopmostWindowThatWantsIt) {
  HWND a = vcreate(5, 10, 1, 0);
  vlocate(a, 3, 3);
  vusecursor(a, 1);
  vshow(a, 1, 0);
  // The window stands at (3, 3), so its cell (2, 4) is screen cell (5, 7).
  vgoto(a, 2, 4);
  EXPECT_TRUE(screen->cursor_visible());
  EXPECT_EQ(screen->cursor_row(), 5);
  EXPECT_EQ(screen->cursor_col(), 7);
  HWND b = vcreate(2, 2, 1, 0);
  // b never asked for the cursor. It hides it by being on top, though its 2 x 2 cells do not cover
  // the cursor's place.
  vshow(b, 1, 0);
  EXPECT_FALSE(screen->cursor_visible());
  vshow(b, 0, 0);
  EXPECT_TRUE(screen->cursor_visible());
}

TEST_F(WindowsTest, RecolorKeepsCharacters) {
  HWND w = vcreate(1, 10, 1, 0);
  vputs(w, 0, 0, 1, "abc");
  vshow(w, 1, 0);
  // The text passed here is not written; the cells take attribute 5 and keep "abc". Column 0 lies
  // before the start and keeps its old colour.
  vrecolor(w, 0, 1, 5, "xx");
  EXPECT_EQ(screen->text(0, 0, 3), "abc");
  EXPECT_EQ(screen->colour_at(0, 1), kzscreen.attr_map[5]);
  EXPECT_EQ(screen->colour_at(0, 0), kzscreen.attr_map[1]);
}
