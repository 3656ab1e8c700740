// The cursor rules of the attribute grid and the colour picker as tables:
// keys from every edge, CANCEL, the first column in mode 0, and where the
// pointer puts the cursor.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "designer/dialogs/attribute_grid.h"
#include "designer/dialogs/colour_picker.h"
#include "casement/input.h"

namespace {

constexpr int C = kGridCancel;

struct KeyCase {
  int mode, from;
  uint16_t key;
  int to;
};

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeys, MoveTheCursor) {
  const KeyCase& k = GetParam();
  EXPECT_EQ(GridKeyMove(k.mode, k.from, k.key), k.to)
      << "mode " << k.mode << " from " << k.from << " key " << std::hex << k.key;
}

INSTANTIATE_TEST_SUITE_P(
    AllEntries, GridKeys,
    ::testing::Values(
        // Up: within a column, from row 1 to the previous column's row 16,
        // from the first column's row 1 to CANCEL, from CANCEL to 64.
        KeyCase{1, 5, KEY_UP, 4}, KeyCase{1, 1, KEY_UP, C}, KeyCase{1, 17, KEY_UP, 16},
        KeyCase{1, 49, KEY_UP, 48}, KeyCase{1, C, KEY_UP, 64},
        // Down: within a column, row 16 to the next column's row 1, the
        // last column's row 16 to CANCEL, CANCEL to the first entry.
        KeyCase{1, 4, KEY_DOWN, 5}, KeyCase{1, 16, KEY_DOWN, 17}, KeyCase{1, 48, KEY_DOWN, 49},
        KeyCase{1, 64, KEY_DOWN, C}, KeyCase{1, C, KEY_DOWN, 1},
        // Left: same row of the previous column; from the first column to
        // the last one a row higher; row 1 of the first column to CANCEL.
        KeyCase{1, 20, KEY_LEFT, 4}, KeyCase{1, 5, KEY_LEFT, 52}, KeyCase{1, 1, KEY_LEFT, C},
        KeyCase{1, 16, KEY_LEFT, 63}, KeyCase{1, C, KEY_LEFT, 64},
        // Right: same row of the next column; from the last column to the
        // first one a row lower; row 16 of the last column to CANCEL.
        KeyCase{1, 4, KEY_RIGHT, 20}, KeyCase{1, 52, KEY_RIGHT, 5}, KeyCase{1, 64, KEY_RIGHT, C},
        KeyCase{1, 49, KEY_RIGHT, 2}, KeyCase{1, C, KEY_RIGHT, 1},
        // Keys without a meaning here, Esc among them, leave the cursor.
        KeyCase{1, 7, KEY_ESC, 7}, KeyCase{1, C, KEY_ESC, C}, KeyCase{1, 30, 'a', 30},
        KeyCase{1, 30, KEY_PGDN, 30},
        // Mode 0: the second column plays the first.
        KeyCase{0, 17, KEY_UP, C}, KeyCase{0, 33, KEY_UP, 32}, KeyCase{0, C, KEY_DOWN, 17},
        KeyCase{0, C, KEY_RIGHT, 17}, KeyCase{0, C, KEY_UP, 64}, KeyCase{0, C, KEY_LEFT, 64},
        KeyCase{0, 20, KEY_LEFT, 51}, KeyCase{0, 17, KEY_LEFT, C}, KeyCase{0, 36, KEY_LEFT, 20},
        KeyCase{0, 51, KEY_RIGHT, 20}, KeyCase{0, 64, KEY_RIGHT, C}, KeyCase{0, 32, KEY_DOWN, 33},
        KeyCase{0, 64, KEY_DOWN, C}));

// Every position reachable by keys from the start in mode 0, searched
// exhaustively: the standard entries are never among them.
TEST(GridKeysMode0, NeverReachTheStandardEntries) {
  std::set<int> seen{GridFirstEntry(0)};
  std::vector<int> todo{GridFirstEntry(0)};
  while (!todo.empty()) {
    int p = todo.back();
    todo.pop_back();
    for (uint16_t k : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) {
      int q = GridKeyMove(0, p, k);
      if (seen.insert(q).second) todo.push_back(q);
    }
  }
  EXPECT_EQ(seen.size(), 49u);  // 17..64 and CANCEL
  for (int p : seen) EXPECT_TRUE(p == C || (p >= 17 && p <= 64)) << p;
}

// In mode 1 every entry is reached.
TEST(GridKeysMode1, ReachEveryEntry) {
  std::set<int> seen;
  int p = GridFirstEntry(1);
  for (int i = 0; i < 65; ++i, p = GridKeyMove(1, p, KEY_DOWN)) seen.insert(p);
  EXPECT_EQ(seen.size(), 65u);
}

struct MouseCase {
  int mode, from, row, col, to;
};

class GridMouse : public ::testing::TestWithParam<MouseCase> {};

TEST_P(GridMouse, PutTheCursor) {
  const MouseCase& m = GetParam();
  EXPECT_EQ(GridMouseMove(m.mode, m.from, m.row, m.col), m.to)
      << "mode " << m.mode << " at " << m.row << "," << m.col;
}

INSTANTIATE_TEST_SUITE_P(
    Screen, GridMouse,
    ::testing::Values(
        // Over the four columns: grid row = screen row - 4.
        MouseCase{1, 1, 5, 5, 1}, MouseCase{1, 1, 20, 19, 16}, MouseCase{1, 1, 5, 23, 17},
        MouseCase{1, 1, 12, 37, 24}, MouseCase{1, 1, 5, 41, 33}, MouseCase{1, 1, 20, 55, 48},
        MouseCase{1, 1, 5, 59, 49}, MouseCase{1, 1, 20, 73, 64},
        // Outside the rows, at or left of column 2, at 74 or beyond: CANCEL.
        MouseCase{1, 9, 4, 30, C}, MouseCase{1, 9, 21, 30, C}, MouseCase{1, 9, 10, 2, C},
        MouseCase{1, 9, 10, 74, C}, MouseCase{1, 9, 10, 79, C}, MouseCase{1, 9, 0, 0, C},
        // Between the columns: the cursor stays.
        MouseCase{1, 9, 10, 3, 9}, MouseCase{1, 9, 10, 4, 9}, MouseCase{1, 9, 10, 20, 9},
        MouseCase{1, 9, 10, 22, 9}, MouseCase{1, 9, 10, 38, 9}, MouseCase{1, 9, 10, 58, 9},
        MouseCase{1, C, 10, 40, C},
        // Mode 0: the first column is CANCEL, columns 21 and 22 keep it.
        MouseCase{0, 17, 5, 5, C}, MouseCase{0, 17, 12, 19, C}, MouseCase{0, 17, 12, 20, C},
        MouseCase{0, 18, 12, 21, 18}, MouseCase{0, 18, 12, 22, 18}, MouseCase{0, 18, 12, 23, 24},
        MouseCase{0, 18, 20, 73, 64}));

// Every cell of the screen in mode 0 leaves the cursor off entries 1..16.
TEST(GridMouseMode0, NoCellReachesTheStandardEntries) {
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      int p = GridMouseMove(0, 17, r, c);
      EXPECT_TRUE(p == C || p >= 17) << r << "," << c << " -> " << p;
    }
}

struct PickerCase {
  int count, from;
  uint16_t key;
  int to;
};

class PickerKeys : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerKeys, GoRoundThroughCancel) {
  const PickerCase& k = GetParam();
  EXPECT_EQ(PickerKeyMove(k.count, k.from, k.key), k.to);
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, PickerKeys,
    ::testing::Values(PickerCase{8, 0, KEY_DOWN, 1}, PickerCase{8, 7, KEY_DOWN, 8}, PickerCase{8, 8, KEY_DOWN, 0},
                      PickerCase{8, 0, KEY_UP, 8}, PickerCase{8, 8, KEY_UP, 7}, PickerCase{16, 15, KEY_DOWN, 16},
                      PickerCase{16, 16, KEY_UP, 15}, PickerCase{16, 3, KEY_LEFT, 3},
                      PickerCase{16, 3, KEY_ESC, 3}, PickerCase{8, 8, KEY_RIGHT, 8}));

TEST(PickerMouse, RowsOfTheChoicesElseCancel) {
  EXPECT_EQ(PickerMouseMove(8, 5), 0);
  EXPECT_EQ(PickerMouseMove(8, 12), 7);
  EXPECT_EQ(PickerMouseMove(8, 13), 8);  // the empty row
  EXPECT_EQ(PickerMouseMove(8, 4), 8);
  EXPECT_EQ(PickerMouseMove(16, 20), 15);
  EXPECT_EQ(PickerMouseMove(16, 21), 16);
  EXPECT_EQ(PickerMouseMove(16, 22), 16);
}

}  // namespace
