// KEY BINDINGS, the full edition's "  Set Key Bindings  " in CUSTOMIZE
// SCRIVO: the commands listed with their keys page by page, a chosen
// command taking the next key, the keys refused, OK giving the designer the
// new keys (the pulldowns show them), CANCEL and Esc leaving every key.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/key_bindings_dialog.h"
#include "designer/shell/dispatcher.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameters_fixture.h"

namespace {

// CUSTOMIZE SCRIVO's Set Key Bindings button, pressed.
const std::vector<uint16_t> kOpen = Join({Tabs(0, 54), {KEY_ENTER}});
// Screen rows of the list: the window's row 2 at screen row 4.
constexpr int kListRow = 4, kListCol = 11;

class KeyBindings : public ParametersTest {
 protected:
  void SetUp() override {
    ParametersTest::SetUp();
    gLoop.full_edition = true;
  }
  void Customize() { DispatchKey(KEY_CTRL_F2); }
  // The list row `i` of the page in snapshot `n`, blanks squeezed.
  std::string Row(size_t n, int i) { return Squeeze(snapshots.at(n)[kListRow + i].substr(kListCol, 56)); }
  Settings& s() { return settings(); }
};

TEST_F(KeyBindings, ListTheCommandsInMenuOrderWithTheirKeys) {
  Script({kOpen, {KEY_ESC}, {KEY_ESC}});
  Customize();
  ASSERT_GE(snapshots.size(), 2u);
  EXPECT_NE(snapshots[1][1].find("KEY BINDINGS"), std::string::npos);
  EXPECT_EQ(Row(1, 0), "( ) File menu Alt F");
  EXPECT_EQ(Row(1, 1), "( ) File > New Alt N");
  EXPECT_EQ(Row(1, 2), "( ) File > Load Alt O");
  EXPECT_EQ(Row(1, 6), "( ) File > Read Window");
  EXPECT_EQ(Row(1, 10), "( ) Edit menu Alt E");
  EXPECT_NE(snapshots[1][23].find(" Page 1 of 6 "), std::string::npos);
}

// PREV from the first page wraps to the last, NEXT from the last to the
// first; the last page ends with Misc. and Help.
TEST_F(KeyBindings, PrevAndNextTurnThePages) {
  Script({kOpen,
          {KEY_TAB, KEY_RIGHT, KEY_RIGHT, KEY_ENTER},
          {KEY_TAB, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_ENTER},
          {KEY_ESC},
          {KEY_ESC}});
  Customize();
  ASSERT_GE(snapshots.size(), 3u);
  EXPECT_NE(snapshots[2][23].find(" Page 6 of 6 "), std::string::npos);
  EXPECT_EQ(Row(2, 0), "( ) Misc. > LineDraw Attr > Set Current");
  EXPECT_EQ(Row(2, 1), "( ) Misc. > Test Form Alt T");
  EXPECT_EQ(Row(2, 2), "( ) Help menu Alt H");
  EXPECT_EQ(Row(2, 3), "( ) Help > About Scrivo 2.0...");
  EXPECT_EQ(Row(2, 4), "");
  ASSERT_GE(snapshots.size(), 4u);
  EXPECT_NE(snapshots[3][23].find(" Page 1 of 6 "), std::string::npos);
}

// A command takes the next key: OK makes it the designer's, and the
// pulldown shows it; the old key runs nothing any more.
TEST_F(KeyBindings, OkGivesTheCommandItsNewKeyAndThePulldownShowsIt) {
  Script({kOpen, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, {KEY_F11}, {KEY_CTRL_ENTER}, {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_EQ(groups_left(), 0);
  EXPECT_EQ(s().key(CommandId::FileLoad), KEY_F11);
  MenuItem* load = CommandItem(CommandId::FileLoad);
  EXPECT_EQ(load->key, KEY_F11);
  ASSERT_NE(load->key_name, nullptr);
  EXPECT_STREQ(load->key_name, "F11");
  EXPECT_EQ(CommandForKey(KEY_F11), static_cast<int>(CommandId::FileLoad));
  EXPECT_EQ(CommandForKey(KEY_ALT_O), -1);
  // The row showed the new key at once.
  EXPECT_EQ(Row(3, 2), "( ) File > Load F11");
  // The File pulldown names it.
  Script({{KEY_ESC, KEY_ESC}});
  DispatchKey(KEY_ALT_F);
  bool shown = false;
  for (const std::string& row : snapshots.back())
    if (row.find("Load") != std::string::npos && row.find("F11") != std::string::npos) shown = true;
  EXPECT_TRUE(shown);
}

// The new keys of one page wait for OK on another.
TEST_F(KeyBindings, KeysChangedOnAnyPageAreKeptUntilOk) {
  Script({kOpen,
          {KEY_DOWN, KEY_ENTER},
          {KEY_F11},
          {KEY_TAB, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_ENTER},
          {KEY_UP, KEY_ENTER},
          {KEY_F12},
          {KEY_CTRL_ENTER},
          {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_EQ(groups_left(), 0);
  EXPECT_EQ(s().key(CommandId::FileNew), KEY_F11);
  EXPECT_EQ(s().key(CommandId::EditDeleteLine), KEY_F12);
}

TEST_F(KeyBindings, CancelAndEscLeaveEveryKeyAsItWas) {
  uint16_t before[kCommandCount];
  std::memcpy(before, s().keys, sizeof before);
  for (bool leave : {true, false}) {
    std::vector<uint16_t> cancel =
        leave ? std::vector<uint16_t>{KEY_ESC} : std::vector<uint16_t>{KEY_TAB, KEY_RIGHT, KEY_ENTER};
    Script({kOpen, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, {KEY_F11}, cancel, {KEY_CTRL_ENTER}});
    Customize();
    EXPECT_EQ(groups_left(), 0);
    EXPECT_EQ(std::memcmp(before, s().keys, sizeof before), 0);
    EXPECT_EQ(CommandItem(CommandId::FileLoad)->key, KEY_ALT_O);
  }
}

// Keys set with OK in KEY BINDINGS wait for CUSTOMIZE SCRIVO's OK: its
// CANCEL, or Esc, leaves every key as it was, the pulldowns' too.
TEST_F(KeyBindings, CustomizesCancelDropsTheNewKeys) {
  uint16_t before[kCommandCount];
  std::memcpy(before, s().keys, sizeof before);
  for (bool leave : {true, false}) {
    std::vector<uint16_t> cancel =
        leave ? std::vector<uint16_t>{KEY_ESC} : std::vector<uint16_t>{KEY_TAB, KEY_RIGHT, KEY_ENTER};
    Script({kOpen, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, {KEY_F11}, {KEY_CTRL_ENTER}, cancel});
    Customize();
    EXPECT_EQ(groups_left(), 0);
    EXPECT_EQ(std::memcmp(before, s().keys, sizeof before), 0) << (leave ? "Esc" : "CANCEL");
    EXPECT_EQ(CommandItem(CommandId::FileLoad)->key, KEY_ALT_O);
    EXPECT_EQ(CommandForKey(KEY_F11), -1);
    EXPECT_EQ(CommandForKey(KEY_ALT_O), static_cast<int>(CommandId::FileLoad));
  }
}

// Keys refused with a message, and Esc, which leaves the key as it was.
struct RefusedCase {
  const char* name;
  uint16_t key;
  const char* message;  // "" for none
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class Refused : public KeyBindings, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, LeavesTheKeyAsItWas) {
  const RefusedCase& c = GetParam();
  Script({kOpen, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, {c.key}, {KEY_CTRL_ENTER}, {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_EQ(s().key(CommandId::FileLoad), KEY_ALT_O);
  if (c.message[0]) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Squeeze(c.message));
  } else {
    EXPECT_TRUE(messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Refused,
    ::testing::Values(RefusedCase{"AnotherCommandsKey", KEY_ALT_Z, "Alt Z is already the key of File > Close"},
                      RefusedCase{"AMenuTitlesKey", KEY_ALT_E, "Alt E is already the key of Edit menu"},
                      RefusedCase{"Help", KEY_F1, "F1 is one of Scrivo's own keys and cannot be given to a command"},
                      RefusedCase{"Menu", KEY_F2, "F2 is one of Scrivo's own keys and cannot be given to a command"},
                      RefusedCase{"Arrow", KEY_UP, "\x18 is one of Scrivo's own keys and cannot be given to a command"},
                      RefusedCase{"Letter", 'q', "q is one of Scrivo's own keys and cannot be given to a command"},
                      RefusedCase{"Enter", KEY_ENTER,
                                  "Enter is one of Scrivo's own keys and cannot be given to a command"},
                      RefusedCase{"ControlLetter", 0x13,
                                  "Ctrl S is one of Scrivo's own keys and cannot be given to a command"},
                      RefusedCase{"Esc", KEY_ESC, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Its own key again is no refusal.
TEST_F(KeyBindings, ACommandMayKeepItsOwnKey) {
  Script({kOpen, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, {KEY_ALT_O}, {KEY_CTRL_ENTER}, {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().key(CommandId::FileLoad), KEY_ALT_O);
}

// Titles carry their key on the bar, with no name beside it.
TEST_F(KeyBindings, AMenuTitleTakesItsNewKey) {
  Script({kOpen, {KEY_ENTER}, {KEY_CTRL_F11}, {KEY_CTRL_ENTER}, {KEY_CTRL_ENTER}});
  Customize();
  MenuItem* file = CommandItem(CommandId::TitleFile);
  EXPECT_EQ(file->key, KEY_CTRL_F11);
  EXPECT_EQ(file->key_name, nullptr);
  Script({{KEY_ESC, KEY_ESC}});
  DispatchKey(KEY_CTRL_F11);
  EXPECT_NE(snapshots.back()[24].find("Create New Form"), std::string::npos);
}

// The demonstration edition keeps its message (customize_test.cpp); the
// rule for the designer's own keys, on its own.
TEST(DesignerOwnKeys, AreTheEditorsAndTheCharacters) {
  for (uint16_t k :
       std::initializer_list<uint16_t>{KEY_F1, KEY_F2, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_DEL, KEY_ENTER,
                                       KEY_ESC, KEY_TAB, KEY_BACKSPACE, uint16_t('a'), uint16_t(0x01)})
    EXPECT_TRUE(DesignerOwnKey(k)) << k;
  for (uint16_t k : std::initializer_list<uint16_t>{KEY_F11, KEY_ALT_O, KEY_CTRL_F2, KEY_F10, KEY_CTRL_DEL, KEY_HOME})
    EXPECT_FALSE(DesignerOwnKey(k)) << k;
}

}  // namespace
