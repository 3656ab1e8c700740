// Moving between fields: rows, pages, columns, first and last, jump marks,
// the view's top and bottom, and hook keys.
#include "casement/input.h"
#include "tests/entry/entry_fixture.h"

namespace {

class Movement : public EntryTest {
 protected:
  // Integer fields at (row, column); the variables live in the fixture.
  void Fields(std::initializer_list<std::pair<int, int>> places) {
    Make(static_cast<int>(places.size()));
    int i = 0;
    for (auto [row, col] : places) {
      DefineField(tr, i, INTEGER, row, col, nullptr, col, 3, nullptr, &vars[i], 0);
      ++i;
    }
  }
  int16_t vars[16] = {};
};

TEST_F(Movement, DownAndUpTakeTheNearestRowAndWrap) {
  Fields({{0, 0}, {0, 20}, {2, 18}, {2, 22}, {5, 0}});
  Keys({KEY_TAB, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP, KEY_UP, KEY_UP, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  // From 1: row 2 ties at distance 2, the later in the scan (3) wins; from
  // 4 Down wraps to the top row; from 0 Up wraps to the bottom row.
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 3, 4, 0, 4, 2, 1}));
}

TEST_F(Movement, DownStaysWhenEveryFieldSharesTheRow) {
  Fields({{1, 0}, {1, 10}});
  Keys({KEY_DOWN, KEY_UP, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 0, 0}));
}

TEST_F(Movement, FirstAndLastInReadingOrder) {
  Fields({{3, 5}, {0, 9}, {0, 2}, {7, 1}, {7, 4}});
  Keys({KEY_CTRL_PGDN, KEY_CTRL_PGUP, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 4, 2}));
}

TEST_F(Movement, NextAndPreviousPassSkipAndUndefinedFields) {
  Make(5);
  int16_t v[5] = {};
  for (int i : {0, 1, 3, 4}) DefineField(tr, i, INTEGER, i, 0, nullptr, 0, 3, nullptr, &v[i], 0);
  tr->fields[1].flags |= FF_SKIP;  // field 2 is never defined
  Keys({KEY_TAB, KEY_SHIFT_TAB, KEY_SHIFT_TAB, KEY_TAB, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 3, 0, 4, 0}));
}

TEST_F(Movement, F8CanLandOnASkipField) {
  Make(3);
  int16_t v[3] = {};
  for (int i = 0; i < 3; ++i) DefineField(tr, i, INTEGER, i, 0, nullptr, 0, 3, nullptr, &v[i], 0);
  tr->fields[1].flags |= FF_SKIP;
  tr->escape = nullptr;  // F8 leaves without validation and without abandoning
  tr->fields[0].flags |= FF_VALIDATED;
  Keys({0x4200, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  // Landing on the Skip field, the entry goes on at the next one.
  EXPECT_EQ(visits, (std::vector<int>{0, 2}));
}

TEST_F(Movement, PageDownAndUpMoveTheView) {
  MakeWindow(30, 60, 10, 60);
  Fields({{0, 0}, {5, 0}, {12, 0}, {15, 0}, {25, 0}, {28, 0}});
  Keys({KEY_PGDN, KEY_PGDN, KEY_PGUP});
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  EXPECT_EQ(visits, (std::vector<int>{0, 3, 5, 2}));
  EXPECT_EQ(vrecord(window)->view_row, 10);
}

TEST_F(Movement, PageUpOnTheFirstPageStays) {
  MakeWindow(30, 60, 10, 60);
  Fields({{0, 0}, {5, 0}});
  Keys({KEY_TAB, KEY_PGUP, KEY_PGUP, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(Movement, CtrlEndAndCtrlHomePageSideways) {
  MakeWindow(5, 200, 5, 40);
  Fields({{0, 0}, {1, 50}, {0, 90}, {1, 150}});
  Keys({KEY_CTRL_END, KEY_CTRL_END, KEY_CTRL_END, KEY_CTRL_HOME});
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 3, 2}));
  EXPECT_EQ(vrecord(window)->view_col, 80);
}

TEST_F(Movement, ScrollableViewFollowsTheField) {
  MakeWindow(40, 60, 10, 60);
  Fields({{0, 0}, {30, 0}});
  Keys({KEY_TAB});
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  EXPECT_EQ(vrecord(window)->view_row, 25);  // row 30 - 10 / 2
  EXPECT_EQ(Shown(30, 0, 3), "   ");
}

TEST_F(Movement, JumpMarksWithF3AndF4) {
  Fields({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  tr->fields[1].flags |= FF_JUMPMARK;
  tr->fields[3].flags |= FF_JUMPMARK;
  Keys({KEY_F4, KEY_F4, KEY_F4, KEY_F3, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 3, 1, 3}));
}

TEST_F(Movement, F5AndF6GoToTheViewsTopAndBottom) {
  MakeWindow(30, 60, 10, 60);
  Make(5);
  for (int i = 0; i < 4; ++i) {
    const int rows[] = {1, 3, 8, 12};
    DefineField(tr, i, INTEGER, rows[i], 0, nullptr, 0, 3, nullptr, &vars[i], 0);
  }
  tr->fields[4].row = 9;  // never defined: no variable, never a target
  Keys({KEY_TAB, KEY_F6, KEY_F5, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 0}));
}

int g_hook_calls = 0;
int FieldHook(TransactionRecord*, int) {
  ++g_hook_calls;
  return 0;
}

TEST_F(Movement, HookKeysSubstituteOrCallFieldRoutines) {
  Fields({{0, 0}, {1, 0}});
  kzentry.hooks[0].substitute = KEY_TAB;     // F3 acts as Tab
  kzentry.hooks[2].field_level = FieldHook;  // F5 stays in the field
  g_hook_calls = 0;
  Keys({KEY_F3, KEY_F5, KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
  EXPECT_EQ(g_hook_calls, 1);
}

}  // namespace

namespace {

TEST_F(Movement, ScrollableViewFollowsSideways) {
  MakeWindow(5, 200, 5, 40);
  Fields({{0, 0}, {1, 150}});
  Keys({KEY_TAB});
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  // (prompt column + field column + picture length - 1) / 2 - width / 2
  EXPECT_EQ(vrecord(window)->view_col, (150 + 150 + 3 - 1) / 2 - 20);
}

TEST_F(Movement, WithoutScrollableTheViewStays) {
  MakeWindow(40, 60, 10, 60);
  Fields({{0, 0}, {30, 0}});
  tr->options &= static_cast<uint16_t>(~TO_SCROLLABLE);
  Keys({KEY_TAB});
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  EXPECT_EQ(vrecord(window)->view_row, 0);
}

TEST_F(Movement, PrintOptionsChooseWhatIsDrawnFirst) {
  MakeWindow();
  vputs(window, 5, 0, 7, "old text");
  Make(1, 1);
  int16_t v = 7;
  SetLabel(tr, 0, 0, 0, 7, "Label");
  DefineField(tr, 0, INTEGER, 2, 0, "Prompt", -1, 3, nullptr, &v, 0);
  tr->fields[0].flags |= FF_EXTERNAL;
  tr->options |= TO_CLEARWINDOW;
  Keys({KEY_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(Shown(5, 0, 8), "        ");  // cleared first
  EXPECT_EQ(Shown(0, 0, 5), "Label");
  EXPECT_EQ(Shown(2, 0, 10), "Prompt 7  ");

  vclear(window);
  tr->options &= static_cast<uint16_t>(~(TO_PRINTFIXED | TO_CLEARWINDOW));
  tr->input = [](void*, TransactionRecord*) -> int { throw plat::Headless::InputExhausted(); };
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  EXPECT_EQ(Shown(0, 0, 5), "     ");  // no labels, but the field is shown
  EXPECT_EQ(Shown(2, 7, 3), "7  ");
}

}  // namespace
