// The Alt-key graphic mapping as a table, and the key-code table shown by
// Display Graphic agreeing with it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "designer/core/graphic_map.h"
#include "casement/input.h"

namespace {

// Checks GraphicCharOf on a table of sample keys, then runs the listing from GraphicKeyTable
// through the same function. The two must agree, since the listing holds keys and names while the
// character comes from GraphicCharOf. A key without a character gives -1.
struct MapCase {
  uint16_t key;
  // An int rather than a byte, so that -1 for no character stays distinct from codes as high as
  // 0xFE.
  int ch;
};

class GraphicMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(GraphicMap, KeyTypesItsCharacter) { EXPECT_EQ(GraphicCharOf(GetParam().key), GetParam().ch); }

// The letters run in sequence, from 0xC1 for Alt-A to 0xC1 + 25 = 0xDA for Alt-Z. Alt-0 comes
// before Alt-1, at 0xB0.
INSTANTIATE_TEST_SUITE_P(
    Table, GraphicMap,
    ::testing::Values(MapCase{KEY_ALT_A, 0xC1}, MapCase{KEY_ALT_F, 0xC6}, MapCase{KEY_ALT_Q, 0xD1},
                      MapCase{KEY_ALT_Z, 0xDA}, MapCase{KEY_ALT_M, 0xCD}, MapCase{KEY_ALT_0, 0xB0},
                      MapCase{KEY_ALT_1, 0xB1}, MapCase{KEY_ALT_9, 0xB9}, MapCase{KEY_ALT_MINUS, 0xBD},
                      MapCase{KEY_ALT_EQUALS, 0xBE}, MapCase{KEY_CTRL_PGUP, 0xBA}, MapCase{KEY_CTRL_RIGHT, 0xBB},
                      MapCase{KEY_CTRL_PGDN, 0xBC}, MapCase{KEY_CTRL_HOME, 0xBF}, MapCase{KEY_CTRL_LEFT, 0xC0},
                      // Ctrl letters and the plain keys keep their codes.
                      MapCase{0x01, 0x01}, MapCase{0x1A, 0x1A}, MapCase{KEY_ENTER, 0x0D},
                      MapCase{KEY_BACKSPACE, 0x08}, MapCase{KEY_TAB, 0x09}, MapCase{KEY_ESC, 0x1B},
                      MapCase{'a', 'a'}, MapCase{0xFE, 0xFE},
                      // Untranslated extended keys type nothing.
                      MapCase{KEY_F3, -1}, MapCase{KEY_DEL, -1}, MapCase{KEY_CTRL_END, -1},
                      MapCase{KEY_ALT_F1, -1}, MapCase{KEY_HOME, -1}));

TEST(GraphicKeyTable, EveryListedKeyEachTypingADistinctCharacter) {
  const GraphicKeyEntry* t = GraphicKeyTable();
  std::set<uint16_t> keys;
  std::set<int> chars;
  for (int i = 0; i < kGraphicKeyCount; ++i) {
    keys.insert(t[i].key);
    int ch = GraphicCharOf(t[i].key);
    EXPECT_GE(ch, 1) << t[i].name;
    EXPECT_LT(ch, 0xFF) << t[i].name;
    chars.insert(ch);
  }
  // 26 Alt letters, 10 digits, 2 signs, 26 Ctrl letters and 5 cursor keys make 69. A repeated key
  // or character would make its set smaller.
  EXPECT_EQ(keys.size(), 69u);
  EXPECT_EQ(chars.size(), 69u);
}

// The groups start at 0, 26, 36, 38 and 64. The digits are listed from 1 to 9 with 0 last, unlike
// the order of their characters.
TEST(GraphicKeyTable, OrderAndNamesOfTheGroups) {
  const GraphicKeyEntry* t = GraphicKeyTable();
  EXPECT_EQ(std::string(t[0].name), "Alt-A");
  EXPECT_EQ(std::string(t[25].name), "Alt-Z");
  EXPECT_EQ(std::string(t[26].name), "Alt-1");
  EXPECT_EQ(std::string(t[35].name), "Alt-0");
  EXPECT_EQ(std::string(t[36].name), "Alt--");
  EXPECT_EQ(std::string(t[37].name), "Alt-=");
  EXPECT_EQ(std::string(t[38].name), "Ctr-A");
  EXPECT_EQ(std::string(t[63].name), "Ctr-Z");
  EXPECT_EQ(t[64].key, KEY_CTRL_PGUP);
  EXPECT_EQ(t[68].key, KEY_CTRL_LEFT);
}

}  // namespace
